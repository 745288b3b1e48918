// The menu designer's image menu: the panel on "Main Menu" and the box on
// the canvas of "Main Menu Editor".
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/files.h"
#include "core/model.h"
#include "editor/session.h"
#include "menudesign/menu_designer.h"
#include "platform/guarded.h"
#include "platform/held_drag.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

// Property that marks a panel image as an image-menu item and holds its 1-based number. The event
// filter tells item images from the canvas box by whether this property is set.
const char* const kItem = "zelImageMenuItem";

// Twip geometry of the picker column. Each item takes two rows of kPickerHeight, its normal picker
// and then its "(sel)" picker, starting at kPickerTop.
constexpr double kPickerLeft = 7080;
constexpr double kPickerWidth = 2760;
constexpr double kPickerHeight = 300;
constexpr double kPickerTop = 120;

// Turns a picture title stored in the project into its file under the "uimages" resources;
// SetImageMenu and HoverImageMenuItem both load through it.
Text PicturePath(const Text& title) { return ResourceFile("uimages", title); }

// Mouse moves over the panel's images and the drag of the canvas box.
class ImageMenuEvents : public QObject {
 public:
  // Parented to the designer so Qt deletes the filter with the window; the reference is used to
  // call back into the designer.
  explicit ImageMenuEvents(MenuDesignerWindow& designer) : QObject(&designer), d_(designer) {}

 protected:
  // Only press, release and move go past this point; any other event returns false so the watched
  // widget handles it as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
      return false;
    // A valid kItem property means a panel image. A move reports the hovered item, and returning
    // false still lets the label see its own events. Without the property, the watched object is
    // the canvas box or its caption.
    QVariant item = watched->property(kItem);
    if (item.isValid()) {
      if (type == QEvent::MouseMove)
        Guarded([&] { d_.HoverImageMenuItem(static_cast<int16_t>(item.toInt())); });
      return false;
    }
    // The canvas box or its caption: any button moves the box.
    QWidget* box = d_.imageMenuBox;
    // A press hands the box to the HeldDrag: the first callback follows the mouse, and the second
    // runs at the drop.
    if (type == QEvent::MouseButtonPress) {
      drag_.Begin(box, static_cast<QMouseEvent&>(*event),
                  {[box](QPoint to) { box->move(to); },
                   [this, box] {
                     // Setting the box again from its own pixel position converted to twips keeps
                     // the widget and its twip position in step before ImageMenuBoxMoved reads it
                     // into the project.
                     MoveTwips(box, PixelsToTwipsX(box->x()), PixelsToTwipsY(box->y()));
                     d_.ImageMenuBoxMoved();
                   },
                   {}});
    }
    // Presses, moves and releases on the box or its caption stop here, so neither widget acts on
    // them itself.
    return true;
  }

 private:
  MenuDesignerWindow& d_;
  HeldDrag drag_;  // the canvas box being dragged
};

}  // namespace

// Must run before BuildEditorPage, which installs imageMenuEvents_ on the canvas box and its
// caption. BuildMainMenuPage calls it at its end, after imageMenuPanel and both radio buttons
// exist.
void MenuDesignerWindow::BuildImageMenuPanel() {
  imageMenuEvents_ = new ImageMenuEvents(*this);
  imageMenuPanel->setAutoFillBackground(true);
  imageMenuPanel->setFrameShape(QFrame::Box);
  auto button = [this](const char* name, const char* caption, TwipRect where) {
    auto* b = new QPushButton(QString::fromLatin1(caption), imageMenuPanel);
    b->setObjectName(QString::fromLatin1(name));
    SetTwips(b, where);
    return b;
  };
  spacingLessButton = button("Command16", "<", {120, 120, 375, 315});
  spacingLabel = new QLabel(QStringLiteral("Spacing"), imageMenuPanel);
  spacingLabel->setObjectName(QStringLiteral("Label5"));
  spacingLabel->setAlignment(Qt::AlignCenter);
  SetTwips(spacingLabel, {495, 150, 900, 255});
  spacingMoreButton = button("Command23", ">", {1395, 120, 375, 315});
  imageMenuColorButton = button("Command26", "Menu BG Color", {1920, 120, 1695, 315});
  // Each click shifts the spacing by 30 twips; SpacingAfter decides the value that results, and
  // MoveSpacing re-lays the menu.
  connect(spacingLessButton, &QPushButton::clicked, this, [this] { Guarded([this] { MoveSpacing(-30); }); });
  connect(spacingMoreButton, &QPushButton::clicked, this, [this] { Guarded([this] { MoveSpacing(30); }); });
  connect(imageMenuColorButton, &QPushButton::clicked, this,
          [this] { Guarded([this] { ChangeImageMenuColor(); }); });

  const auto& items = ImageMenuItems();
  for (int i = 0; i < kImageMenuItems; ++i) {
    const ImageMenuItem& item = items[i];
    // Worked: with top 120 and height 300, item 0's picker sits at 120 and its "(sel)" at 420,
    // item 1 at 720 and 1020, and item 2 at 1320.
    double top = kPickerTop + kPickerHeight * 2 * i;
    picker[i] = button(item.Button, item.Caption, {kPickerLeft, top, kPickerWidth, kPickerHeight});
    hoverPicker[i] = button(item.HoverButton, "(sel)",
                            {kPickerLeft, top + kPickerHeight, kPickerWidth, kPickerHeight});
    // Pickers pass i + 1 because PickImageMenuPicture takes items numbered 1 to kImageMenuItems.
    connect(picker[i], &QPushButton::clicked, this,
            [this, i] { Guarded([&] { PickImageMenuPicture(i + 1, false); }); });
    connect(hoverPicker[i], &QPushButton::clicked, this,
            [this, i] { Guarded([&] { PickImageMenuPicture(i + 1, true); }); });

    auto* image = new QLabel(imageMenuPanel);
    image->setObjectName(QString::fromLatin1(item.Control));
    // Stores i + 1, so HoverImageMenuItem receives 1-based items and indexes ImageMenuItems() with
    // item - 1.
    image->setProperty(kItem, i + 1);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tracking makes MouseMove arrive without a held button, which hovering needs.
    image->setMouseTracking(true);
    image->installEventFilter(imageMenuEvents_);
    // Every image starts at left 0 and the same top; SetImageMenu later stacks them down from
    // images[0]'s top.
    SetTwips(image, {0, kImageMenuFirstTop, kImagePlaceholderWidth, kImagePlaceholderHeight});
    images[i] = image;
  }
  // The stack lies under the pickers' column where it is wide.
  for (int i = 0; i < kImageMenuItems; ++i) {
    // Each QLabel made in the loop above lands over earlier siblings, so the pickers are raised
    // only after all the images exist.
    picker[i]->raise();
    hoverPicker[i]->raise();
  }
  // Both radio buttons run ApplyMenuKind, which reads which button is checked, not which one was
  // clicked.
  connect(textMenuOption, &QRadioButton::clicked, this, [this] { Guarded([this] { ApplyMenuKind(); }); });
  connect(imageMenuOption, &QRadioButton::clicked, this, [this] { Guarded([this] { ApplyMenuKind(); }); });
}

// Rebuilds the whole layout from the project after any change to spacing, pictures or hover. It
// loads each normal picture, collects the image sizes, stacks them and stores the result.
void MenuDesignerWindow::SetImageMenu() {
  ProjectModel& s = Project();
  ImageMenuSizes sizes;
  const auto& items = ImageMenuItems();
  for (int i = 0; i < kImageMenuItems; ++i) {
    QLabel* image = images[i];
    // A picture that cannot be loaded leaves the image as it was.
    QPixmap pm = pictures_.Get(PicturePath(s.*(items[i].Normal)));
    if (!pm.isNull()) {
      image->setPixmap(pm);
      // The label's twip size follows the picture, so the collected sizes are the pictures' sizes;
      // a failed load keeps the previous size.
      FitTwipsToPixels(image, pm.size());
    }
    TwipRect r = Twips(image);
    sizes[i] = {r.Width, r.Height};
  }
  // The first image's current top anchors the stack; each image is then placed at left 0 and its
  // computed top.
  ImageMenuLayout layout = StackImageMenu(sizes, s.ImageMenuSpacing, Twips(images[0]).Top);
  for (int i = 0; i < kImageMenuItems; ++i) MoveTwips(images[i], 0, layout.Top[i]);
  StoreImageMenuSize(s, layout);
  // preview_ scales the real menu size to the canvas and screen; LoadAnImageMenu sizes the canvas
  // box from it.
  preview_ = ImageMenuPreviewSize(layout.RealMenuWidth, layout.RealMenuHeight,
                                  {MenuStore::kCanvasWidth, MenuStore::kCanvasHeight},
                                  screen_->ScreenTwips());
}

void MenuDesignerWindow::HoverImageMenuItem(int16_t item) {
  // When hover_.Hover reports false, nothing is redrawn. Otherwise SetImageMenu first puts each
  // loadable normal picture back, undoing an earlier hover picture.
  if (!hover_.Hover(item)) return;
  SetImageMenu();
  // An out-of-range item, such as 0, still gets the reset above and stops here.
  if (item < 1 || item > kImageMenuItems) return;
  const ImageMenuItem& entry = ImageMenuItems()[item - 1];
  // The hover picture takes the normal picture's place, whatever its size.
  QPixmap pm = pictures_.Get(PicturePath(Project().*(entry.Hover)));
  if (!pm.isNull()) images[item - 1]->setPixmap(pm);
}

// When neither button is checked, neither branch runs, and the model and the panel stay as they
// were.
void MenuDesignerWindow::ApplyMenuKind() {
  ProjectModel& s = Project();
  if (textMenuOption->isChecked()) {
    s.ImageMenuOn = false;
    imageMenuPanel->hide();
  } else if (imageMenuOption->isChecked()) {
    s.ImageMenuOn = true;
    imageMenuPanel->show();
  }
}

void MenuDesignerWindow::LoadAnImageMenu() {
  // Hides the text menu box and its border so that only the image menu box stands for the menu on
  // the canvas.
  menuBox->hide();
  menuBorder->hide();
  imageMenuBox->show();
  // The game's box colour, with a frame and caption that read on it; the box
  // is never smaller than its caption needs (a menu without pictures yet is
  // a few twips wide).
  const int32_t back = Project().ImageMenuBackColor;
  SetBackColor(imageMenuBox, back);
  SetForeColor(imageMenuBox, ContrastingColor(back));
  SetForeColor(imageMenuBoxLabel, ContrastingColor(back));
  // Worked: a preview 900 twips wide still gets a 2400-twip box. The caption's wrapped height at
  // that width becomes the minimum height.
  const double width = std::max<double>(preview_.Width, 2400);
  const double captionHeight = PixelsToTwipsY(imageMenuBoxLabel->heightForWidth(TwipsToPixelsX(width)));
  const double height = std::max<double>(preview_.Height, captionHeight);
  ResizeTwips(imageMenuBox, width, height);
  SetTwips(imageMenuBoxLabel, {0, 0, width, height});
  // The box was just shown, so it is put back into its layer among the canvas items.
  Restack();
}

void MenuDesignerWindow::PickImageMenuPicture(int item, bool hover) {
  if (item < 1 || item > kImageMenuItems) return;
  // A cancelled dialog ends here. So does an empty title from TakePicture, which is called with
  // report false and so shows no message.
  std::optional<QString> picked = openFile_(PictureFileFilter(), this);
  if (!picked) return;
  Text title = TakePicture(*picked, false);
  if (title.empty()) return;
  const ImageMenuItem& entry = ImageMenuItems()[item - 1];
  // The pointer to member selects the item's Hover or Normal field of the project.
  Project().*(hover ? entry.Hover : entry.Normal) = title;
  SetImageMenu();
}

void MenuDesignerWindow::MoveSpacing(int delta) {
  ProjectModel& s = Project();
  // SpacingAfter computes the new spacing from the current value and the delta; the re-layout then
  // uses it.
  s.ImageMenuSpacing = SpacingAfter(s.ImageMenuSpacing, delta);
  SetImageMenu();
}

void MenuDesignerWindow::ChangeImageMenuColor() {
  ProjectModel& s = Project();
  // A cancelled chooser returns nothing and leaves the colour unchanged.
  if (std::optional<int32_t> c = ChooseColor(s.ImageMenuBackColor)) {
    s.ImageMenuBackColor = *c;
    SetBackColor(imageMenuPanel, *c);
  }
}

// Stores the box's twip position in the project as text rounded by RoundHalfEven; Load reads it
// back with NumberAtStart.
void MenuDesignerWindow::ImageMenuBoxMoved() {
  ProjectModel& s = Project();
  TwipRect r = Twips(imageMenuBox);
  s.ImageMenuLeft = NumberText(RoundHalfEven(r.Left));
  s.ImageMenuTop = NumberText(RoundHalfEven(r.Top));
}

}  // namespace zel
