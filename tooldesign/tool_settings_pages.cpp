/*
 * Adds buttons to the style, menu, quick list, options, help and tool creator tabs of the tool
 * designer window, wires them to the settings model in pages_, and repaints previews from that
 * model and the session's ProjectModel. Button handlers pass through one helper that wraps them in
 * Guarded. Each handler calls a model operation and then repaints the preview it affects; several
 * of them repaint only when the model reports a choice. An event filter turns a left press on one
 * of the three template handles into a drag, and the drop stores the handle's twip position. A
 * click on the back colour swatch opens a colour pick.
 */
#include "tooldesign/tool_settings_pages.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/files.h"
#include "editor/session.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/picture_files.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "tooldesign/default_styles_dialog.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {

namespace {

// Only the Window role also turns on auto-fill, because a widget paints its background from the
// palette only when auto-fill is on.
void Paint(QWidget* w, QPalette::ColorRole role, int32_t color) {
  QPalette p = w->palette();
  p.setColor(role, ToQColor(color));
  w->setPalette(p);
  if (role == QPalette::Window) w->setAutoFillBackground(true);
}

// A frame's box border in the model colour, `width` pixels wide.
void Outline(QFrame* f, int width, int32_t color) {
  // The selector names the frame by object name, so child widgets do not inherit the border. For a
  // frame named Shape1 and width 3, the sheet reads QFrame#Shape1 { border: 3px solid #rrggbb; }.
  f->setStyleSheet(QStringLiteral("QFrame#%1 { border: %2px solid %3; }")
                       .arg(f->objectName())
                       .arg(width)
                       .arg(ToQColor(color).name()));
}

QWidget* Page(ToolDesignerWindow& w, int index) { return w.pageTabs->widget(index); }

}  // namespace

ToolSettingsPages::ToolSettingsPages(ToolDesignerWindow& window)
    : window_(window), pages_(window.Session().Project, *this) {
  BuildButtons();
  Connect();
}

void ToolSettingsPages::BuildButtons() {
  QWidget* style = Page(window_, 0);
  // Twip rectangles give left, top, width and height.
  updateTemplateButton = MakeTwips<QPushButton>(style, "Command1", "Update", {3360, 360, 1200, 375});
  updateStretchButton = MakeTwips<QPushButton>(style, "Command5", "Update", {3360, 2640, 1200, 375});
  narrowBorderButton = MakeTwips<QPushButton>(style, "Command2", "< Width", {5040, 3960, 1200, 375});
  widenBorderButton = MakeTwips<QPushButton>(style, "Command3", "Width >", {6360, 3960, 1200, 375});
  borderColorButton = MakeTwips<QPushButton>(style, "Command4", "Set Border Color", {7680, 3960, 1800, 375});

  QWidget* menu = Page(window_, 2);
  // Both frames are looked up by object name. The side-menu and top-menu buttons are placed inside
  // them, so their twips are measured from those frames.
  auto* side = menu->findChild<QFrame*>(QStringLiteral("Frame1"));
  auto* top = menu->findChild<QFrame*>(QStringLiteral("Frame2"));
  sideMenuFontButton = MakeTwips<QPushButton>(side, "Command11", "Set Font...", {120, 1140, 1500, 375});
  // The example is reparented into this label, so painting the label's background shows around the
  // example.
  sideMenuBack = MakeTwips<QLabel>(side, "Label8", {120, 1620, 3900, 1080});
  window_.sideMenuExample->setParent(sideMenuBack);
  SetTwips(window_.sideMenuExample, {120, 120, 3660, 495});
  window_.sideMenuExample->setText(QStringLiteral("Example"));
  saveTopMenuButton = MakeTwips<QPushButton>(top, "Command9", "Save", {3240, 1020, 1080, 375});
  topForeButton = MakeTwips<QPushButton>(top, "Command23", "Forecolor", {120, 3720, 2040, 375});
  topBackButton = MakeTwips<QPushButton>(top, "Command24", "Backcolor", {2280, 3720, 2040, 375});
  topForeSelButton = MakeTwips<QPushButton>(top, "Command25", "Forecolor Sel", {120, 4140, 2040, 375});
  topBackSelButton = MakeTwips<QPushButton>(top, "Command12", "Backcolor Sel", {2280, 4140, 2040, 375});
  // The three labels are reparented into this preview and stacked: the top strip at 0, the tools
  // column at 300, and the start strip at 300 + 2280 = 2580 twips, which fills the 2880-twip
  // height.
  menuPreview = MakeTwips<QFrame>(menu, "Picture5", {9240, 360, 3840, 2880});
  menuPreview->setFrameStyle(QFrame::Box);
  Paint(menuPreview, QPalette::Window, 0x804000);
  window_.topMenuPreview->setParent(menuPreview);
  SetTwips(window_.topMenuPreview, {0, 0, 3840, 300});
  window_.toolsPreview->setParent(menuPreview);
  SetTwips(window_.toolsPreview, {0, 300, 960, 2280});
  window_.startPreview->setParent(menuPreview);
  SetTwips(window_.startPreview, {0, 2580, 960, 300});
  for (QLabel* i : {window_.startPreview, window_.toolsPreview, window_.topMenuPreview})
    Paint(i, QPalette::Window, 0xC0C0C0);

  QWidget* quick = Page(window_, 5);
  quickBackButton = MakeTwips<QPushButton>(quick, "Command26", "Change Back Color", {3360, 600, 3000, 375});
  quickBorderButton = MakeTwips<QPushButton>(quick, "Command27", "Change Border Color",
                                             {3360, 1080, 3000, 375});
  quickSelButton = MakeTwips<QPushButton>(quick, "Command29", "Change Sel Back Color",
                                          {3360, 1560, 3000, 375});
  quickFontButton = MakeTwips<QPushButton>(
      quick, "Command28", "Change Font... (only forecolor can be changed)", {3360, 2040, 4800, 375});

  QWidget* options = Page(window_, 6);
  startupButton = MakeTwips<QPushButton>(options, "Command19", "Assign Startup Commands and Properties",
                                         {120, 1800, 4200, 375});
  lockedImageButton = MakeTwips<QPushButton>(options, "Command18", "Set Tool Locked Image",
                                             {120, 2640, 2400, 375});

  saveHelpButton = MakeTwips<QPushButton>(Page(window_, 7), "Command30", "Save", {120, 8160, 1200, 375});

  QWidget* creator = Page(window_, 1);
  setIconButton = MakeTwips<QPushButton>(creator, "Command15", "Set Icon", {3000, 3060, 1460, 255});
  removeIconButton = MakeTwips<QPushButton>(creator, "Command17", "Remove Icon", {3000, 3330, 1460, 255});
  stylesButton = MakeTwips<QPushButton>(creator, "Command10", "Styles", {2460, 4380, 2000, 375});
  stylesButton->setToolTip(QString());

  // The handles get this filter and a move cursor for dragging; the swatch gets the filter for
  // clicks.
  for (QLabel* h : {window_.templateCaption, window_.templateDivider, window_.templateClose}) {
    h->installEventFilter(this);
    h->setCursor(Qt::SizeAllCursor);
  }
  window_.backColorBox->installEventFilter(this);
}

void ToolSettingsPages::Connect() {
  // Copies each handler into a clicked slot that runs it under Guarded.
  auto on = [this](QPushButton* b, auto handler) {
    connect(b, &QPushButton::clicked, this, [handler] { Guarded(handler); });
  };
  on(updateTemplateButton, [this] { UpdatePicture(PicturePick::Template); });
  on(updateStretchButton, [this] { UpdatePicture(PicturePick::Stretcher); });
  on(narrowBorderButton, [this] { BorderWidthStep(false); });
  on(widenBorderButton, [this] { BorderWidthStep(true); });
  on(borderColorButton, [this] { SetBorderColor(); });
  on(sideMenuFontButton, [this] { SideMenuFont(); });
  on(saveTopMenuButton, [this] { SaveTopMenu(); });
  on(topForeButton, [this] { ColorClick(ColorButton::TopFore); });
  on(topBackButton, [this] { ColorClick(ColorButton::TopBack); });
  on(topForeSelButton, [this] { ColorClick(ColorButton::TopForeSel); });
  on(topBackSelButton, [this] { ColorClick(ColorButton::TopBackSel); });
  on(quickBackButton, [this] { ColorClick(ColorButton::QuickBack); });
  on(quickBorderButton, [this] { ColorClick(ColorButton::QuickBorder); });
  on(quickSelButton, [this] { ColorClick(ColorButton::QuickSel); });
  on(quickFontButton, [this] { QuickListFont(); });
  on(startupButton, [this] { AssignStartup(); });
  on(lockedImageButton, [this] { UpdatePicture(PicturePick::Lock); });
  on(saveHelpButton, [] {});  // the help table is stored as the box changes
  on(setIconButton, [this] { UpdatePicture(PicturePick::Icon); });
  on(removeIconButton, [this] { RemoveIcon(); });
  on(stylesButton, [this] { OpenStyles(); });

  // Both checks send their states together, so clicking either one applies both.
  for (QCheckBox* c : {window_.actualPositionCheck, window_.borderCheck})
    connect(c, &QCheckBox::clicked, this, [this] { Guarded([&] { ApplyStyleChecks(); }); });
  for (QCheckBox* c : {window_.startMenuCheck, window_.sideMenuCheck, window_.topMenuCheck})
    connect(c, &QCheckBox::clicked, this, [this] { Guarded([&] { ApplyMenuChecks(); }); });
  // These checks pass their new checked state straight to the model.
  connect(window_.clockCheck, &QCheckBox::clicked, this, [this](bool on) { pages_.SetClock(on); });
  connect(window_.quickListCheck, &QCheckBox::clicked, this, [this](bool on) { pages_.SetQuickList(on); });
  connect(window_.helpCheck, &QCheckBox::clicked, this, [this](bool on) { pages_.SetHelpOn(on); });
  connect(window_.sideMenuCaption, &QLineEdit::textChanged, this,
          [this](const QString& text) { Guarded([&] { pages_.SetCaption(FromQt(text)); }); });
  connect(window_.hiddenTools, &QPlainTextEdit::textChanged, this, [this] {
    // Each text change sends the whole box to the model, together with window_.FormLoading.
    Guarded([&] { pages_.SetHiddenTools(FromQt(window_.hiddenTools->toPlainText()), window_.FormLoading); });
  });
  connect(window_.helpText, &QPlainTextEdit::textChanged, this, [this] {
    Guarded([&] { pages_.SaveNewHelp(FromQt(window_.helpText->toPlainText()), window_.FormLoading); });
  });
}

void ToolSettingsPages::Loaded() {
  // The template picture's current pixel size, in twips, seeds the frame. HandlesVisible then
  // follows the position check before the first ShowFrame.
  pages_.LoadFrame(static_cast<float>(PixelsToTwipsX(window_.templatePicture->width())),
                   static_cast<float>(PixelsToTwipsY(window_.templatePicture->height())));
  pages_.Frame.HandlesVisible = window_.actualPositionCheck->isChecked();
  FitTwipsToPixels(window_.templatePicture, window_.templatePicture->size());
  ShowFrame();
  ShowColors();
  ShowSideMenuExample();
  Paint(sideMenuBack, QPalette::Window, window_.Session().Project.ToolsBackColor);
}

// ---------------------------------------------------------------- Tool Style

void ToolSettingsPages::ShowFrame() {
  const FramePreview& f = pages_.Frame;
  // The divider is always placed at top 0. Caption and close follow HandlesVisible, while the
  // divider stays shown.
  MoveTwips(window_.templateCaption, f.CapLeft, f.CapTop);
  MoveTwips(window_.templateDivider, f.DivLeft, 0);
  MoveTwips(window_.templateClose, f.XLeft, f.XTop);
  window_.templateCaption->setVisible(f.HandlesVisible);
  window_.templateClose->setVisible(f.HandlesVisible);
  // Model widths outside 1 to 50 are clamped, so 0 draws 1 pixel and 80 draws 50.
  const int border = std::clamp<int>(f.BorderWidth, 1, 50);  // pixels the preview can show
  Outline(window_.templateBorder, border, f.BorderColor);
  SetTwips(window_.templateBorder, {0, 0, f.BorderW, f.BorderH});
  window_.templateBorder->setVisible(f.BorderVisible);
  window_.templateBorder->raise();
  // Raising the border first and the handles last keeps the handles on top, where they can still
  // be grabbed.
  for (QLabel* h : {window_.templateCaption, window_.templateDivider, window_.templateClose}) h->raise();
}

void ToolSettingsPages::ApplyStyleChecks() {
  pages_.ApplyStyleChecks(window_.actualPositionCheck->isChecked(), window_.borderCheck->isChecked());
  ShowFrame();
}

void ToolSettingsPages::UpdatePicture(PicturePick which) {
  // A failed pick changes nothing. Otherwise the picture just stored in the project is reloaded
  // from its resource folder. Only the template resizes its label to a non-null picture and
  // redraws the frame preview.
  if (!pages_.PickPictureFile(which)) return;
  const ProjectModel& p = window_.Session().Project;
  switch (which) {
    case PicturePick::Template: {
      QPixmap pic = ResourcePicture("toolstyle", p.ToolsImageBg);
      window_.templatePicture->setPixmap(pic);
      if (!pic.isNull()) {
        window_.templatePicture->resize(pic.size());
        FitTwipsToPixels(window_.templatePicture, pic.size());
      }
      ShowFrame();
      break;
    }
    case PicturePick::Stretcher:
      window_.stretchPicture->setPixmap(ResourcePicture("toolstyle", p.ToolsImageStretcher));
      break;
    case PicturePick::Icon: window_.toolIcon->setPixmap(ResourcePicture("uimages", p.ToolsIconFile)); break;
    case PicturePick::Lock: window_.lockedIcon->setPixmap(ResourcePicture("uimages", p.ToolsLockFile)); break;
  }
}

void ToolSettingsPages::BorderWidthStep(bool more) {
  // The conditional expression is used only to pick which model step runs.
  more ? pages_.MoreWidth() : pages_.LessWidth();
  ShowFrame();
}

void ToolSettingsPages::SetBorderColor() {
  pages_.SetBorderColor();
  ShowFrame();
}

void ToolSettingsPages::BackColorClick() {
  pages_.BackColorClick();
  // Swatch, the side-menu example's background and the canvas repaint even
  // after Cancel; the example itself keeps its colour until the next opening.
  const int32_t color = window_.Session().Project.ToolsBackColor;
  Paint(window_.backColorBox, QPalette::Window, color);
  Paint(sideMenuBack, QPalette::Window, color);
  Paint(window_.canvasView, QPalette::Window, color);
}

void ToolSettingsPages::HandleDropped(QLabel* handle) {
  FramePreview& f = pages_.Frame;
  // The handle's rectangle is read after the drag, and its position is stored in the matching
  // FramePreview fields. Any handle other than the caption or divider counts as the close handle,
  // and the divider keeps only its left.
  const TwipRect r = Twips(handle);
  if (handle == window_.templateCaption) {
    f.CapLeft = static_cast<float>(r.Left);
    f.CapTop = static_cast<float>(r.Top);
  } else if (handle == window_.templateDivider) {
    f.DivLeft = static_cast<float>(r.Left);
  } else {
    f.XLeft = static_cast<float>(r.Left);
    f.XTop = static_cast<float>(r.Top);
  }
  // The fields are set before this call, and the preview is then redrawn from the stored values.
  pages_.SaveHandlePositions();
  ShowFrame();
}

bool ToolSettingsPages::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_.backColorBox) {
    // The swatch's release starts a pick but returns false, so the swatch still receives the
    // event.
    if (event->type() == QEvent::MouseButtonRelease) Guarded([&] { BackColorClick(); });
    return false;
  }
  auto* handle = qobject_cast<QLabel*>(watched);
  // Only a left press on one of the three handles starts a drag and is consumed; everything else
  // passes through.
  if (!handle || (handle != window_.templateCaption && handle != window_.templateDivider &&
                  handle != window_.templateClose))
    return false;
  if (event->type() != QEvent::MouseButtonPress) return false;
  auto* press = static_cast<QMouseEvent*>(event);
  if (press->button() != Qt::LeftButton) return false;
  // The drag has the mouse from here to the release.
  drag_.Begin(handle, *press,
              {[this, handle](QPoint at) {
                 // The divider moves only sideways, with its top pinned to 0 as in ShowFrame. The
                 // caption and close handle follow both axes.
                 double top = handle == window_.templateDivider ? 0 : PixelsToTwipsY(at.y());
                 MoveTwips(handle, PixelsToTwipsX(at.x()), top);
               },
               [this, handle] { HandleDropped(handle); },
               {}});
  return true;
}

// ---------------------------------------------------------------- Menu Config, Quicklist

void ToolSettingsPages::ApplyMenuChecks() { window_.ApplyMenuChecks(); }

void ToolSettingsPages::ShowColors() {
  const ProjectModel& p = window_.Session().Project;
  // Each swatch takes its colour from the project, except the quick list caption, whose fore
  // colour comes from the model's QuickListSample.
  Paint(window_.topItemText, QPalette::WindowText, p.TopMenuForeColor);
  Paint(window_.topItem, QPalette::Window, p.TopMenuBackColor);
  Paint(window_.topItemSelText, QPalette::WindowText, p.TopMenuForeColorSel);
  Paint(window_.topItemSel, QPalette::Window, p.TopMenuBackColorSel);
  Paint(window_.quickList, QPalette::Window, p.QuickListLook.BackColor);
  Outline(window_.quickListBorder, 1, p.QuickListBorderColor);
  Paint(window_.quickListSelection, QPalette::Window, p.QuickListSelColor);
  Paint(window_.quickListCaption, QPalette::WindowText, pages_.QuickListSample.ForeColor);
}

void ToolSettingsPages::ShowSideMenuExample() {
  const FontLook& look = pages_.SideMenuExample;
  // Font, both colours and horizontal alignment come from SideMenuExample; vertical centring is
  // always applied.
  window_.sideMenuExample->setFont(LookFont(look));
  Paint(window_.sideMenuExample, QPalette::WindowText, look.ForeColor);
  Paint(window_.sideMenuExample, QPalette::Window, look.BackColor);
  window_.sideMenuExample->setAlignment(HorizontalAlignment(look.Alignment) | Qt::AlignVCenter);
}

void ToolSettingsPages::ColorClick(ColorButton which) {
  // Repaints only when the model reports that a colour was chosen.
  if (pages_.PickDialogColor(which)) ShowColors();
}

void ToolSettingsPages::SideMenuFont() {
  if (pages_.SideMenuFont()) ShowSideMenuExample();
}

void ToolSettingsPages::QuickListFont() {
  if (pages_.QuickListFont()) ShowColors();
}

void ToolSettingsPages::SaveTopMenu() { pages_.SaveTopMenu(FromQt(window_.topMenuText->toPlainText())); }

// ---------------------------------------------------------------- Options, icon, styles

void ToolSettingsPages::AssignStartup() { pages_.AssignStartup(); }

void ToolSettingsPages::RemoveIcon() {
  pages_.RemoveIcon();
  window_.toolIcon->clear();
}

void ToolSettingsPages::OpenStyles() {
  // The dialog lives on the stack, so it is destroyed when OpenStyles returns.
  DefaultStylesDialog dialog(window_.Session().Project, *this, &window_);
  RunModal(dialog);
}

// ---------------------------------------------------------------- host

std::optional<int32_t> ToolSettingsPages::PickColor(int32_t current) {
  return window_.Setup().Colors(current, &window_);
}

int16_t ToolSettingsPages::PickFont(FontLook& choice) { return window_.PickFont(choice); }

Text ToolSettingsPages::PickPictureFile() {
  // A chooser set in the window's Setup takes precedence over the Qt one. No path gives an empty
  // Text, and a chosen path is converted with the local file-name encoding.
  OpenFileChooser chooser = window_.Setup().OpenFile ? window_.Setup().OpenFile : QtOpenFileChooser();
  std::optional<QString> path = chooser(PictureFileFilter(), &window_);
  if (!path) return {};
  return QFile::encodeName(*path).toStdString();
}

bool ToolSettingsPages::DecodesAsPicture(std::string_view path) { return PictureReadsWhole(path); }

std::optional<std::pair<int32_t, int32_t>> ToolSettingsPages::PictureSize(std::string_view path) {
  // QImageReader reads only the header size without decoding the picture; an unreadable size gives
  // nullopt, and a readable one is converted from pixels to twips.
  QImageReader reader(ToQtPath(path));
  const QSize size = reader.size();
  if (!size.isValid()) return std::nullopt;
  return std::pair<int32_t, int32_t>(static_cast<int32_t>(PixelsToTwipsX(size.width())),
                                     static_cast<int32_t>(PixelsToTwipsY(size.height())));
}

void ToolSettingsPages::Inform(std::string_view title, std::string_view text) { window_.Inform(title, text); }

void ToolSettingsPages::EditAction(ActionEditorCall& call) { window_.EditAction(call); }

void ToolSettingsPages::DoEvents() { zel::DoEvents(); }

}  // namespace zel
