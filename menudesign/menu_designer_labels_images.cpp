// The menu designer's free labels and images: shown on the canvas, added,
// edited and removed, and their places stored after a drag.
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <optional>

#include "core/files.h"
#include "core/model.h"
#include "menudesign/label_editor.h"
#include "menudesign/menu_designer.h"
#include "menudesign/menu_designer_parts.h"
#include "platform/look_font.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {

namespace {

constexpr double kHandleSize = 135;
constexpr double kMissingPictureBox = 480;

// The design position of a canvas place, or the old one when the project's
// design screen size gives none.
void SetDesignPosition(Text& dataField, const ProjectModel& p, double left, double top) {
  Text d = MenuStore::DesignDataField(static_cast<float>(RoundHalfEven(left)),
                                      static_cast<float>(RoundHalfEven(top)), p.OriginWidth, p.OriginHeight);
  if (!d.empty()) dataField = d;
}

}  // namespace

void MenuDesignerWindow::ShowLabel(int16_t n) {
  const MenuLabelControl* src = Project().MenuDesigner.Label(n);
  if (!src) return;
  QLabel*& label = labels[n];
  QFrame*& handle = labelHandles[n];
  if (!label) {
    label = new QLabel(canvas);
    label->setObjectName(QStringLiteral("l"));
    label->setTextFormat(Qt::PlainText);
    label->setProperty(kRole, kLabel);
    label->setProperty(kIndex, static_cast<int>(n));
    label->installEventFilter(this);
    handle = new QFrame(canvas);
    handle->setObjectName(QStringLiteral("mbox"));
    handle->setFrameShape(QFrame::Box);
    SetBackColor(handle, kSystemButtonFace);
    handle->setAutoFillBackground(true);
    handle->setProperty(kRole, kHandle);
    handle->setProperty(kIndex, static_cast<int>(n));
    handle->installEventFilter(this);
  }
  // With the blank on each side that the game's menu screen adds.
  label->setText(ToQt(" " + Trim(src->Caption) + " "));
  // The game's menu screen gives its labels their font with the same call.
  label->setFont(LookFont(src->Look, kMenuLabelTemplate));
  SetForeColor(label, src->Look.ForeColor);
  SetBackColor(label, src->Look.BackColor);
  label->setAutoFillBackground(src->BackStyle != 0);
  SetTwips(label, {src->Left, src->Top, 0, 0});
  FitTwipsToPixels(label, label->sizeHint());
  SetTwips(handle, {src->HandleLeft, src->HandleTop, kHandleSize, kHandleSize});
  label->setVisible(src->Visible);
  handle->setVisible(src->Visible);
  Restack();
}

void MenuDesignerWindow::ShowImage(int16_t n) {
  const MenuImage* img = Project().MenuDesigner.Image(n);
  if (!img) return;
  QLabel*& box = freeImages[n];
  if (!box) {
    box = new QLabel(canvas);
    box->setObjectName(QStringLiteral("zim"));
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setProperty(kRole, kImage);
    box->setProperty(kIndex, static_cast<int>(n));
    box->installEventFilter(this);
  }
  QPixmap pm = img->HasPicture ? PictureOf(img->Tag) : QPixmap();
  box->setPixmap(pm);
  // The whole picture, shrunk as the canvas shrinks the screen.
  box->setScaledContents(!pm.isNull());
  // A picture that could not be loaded shows as an empty box.
  box->setFrameShape(pm.isNull() ? QFrame::Box : QFrame::NoFrame);
  double w = pm.isNull() ? std::max<double>(img->Width, kMissingPictureBox) : img->Width;
  double h = pm.isNull() ? std::max<double>(img->Height, kMissingPictureBox) : img->Height;
  SetTwips(box, {img->Left, img->Top, w, h});
  box->setVisible(img->Visible);
  Restack();
}

void MenuDesignerWindow::NewLabel() {
  ProjectModel& p = Project();
  std::optional<int16_t> n = p.MenuDesigner.NewLabel(p.MenuLabelTable);
  if (!n) {
    boxes_->Inform(QString::fromLatin1(kNoMoreLabels), QStringLiteral("New Label"), MsgIcon::Information,
                   this);
    return;
  }
  // Placed from the start, so the game shows it where the canvas does, also
  // in a slot that still holds an earlier label's place.
  MenuLabelControl* label = p.MenuDesigner.Label(*n);
  MenuLabel& record = p.MenuLabelTable[*n];
  record.DataField.clear();
  SetDesignPosition(record.DataField, p, label->Left, label->Top);
  label->DataField = record.DataField;
  ShowLabel(*n);
}

void MenuDesignerWindow::KillLabel(int16_t n) {
  ProjectModel& p = Project();
  p.MenuDesigner.KillLabel(p.MenuLabelTable, n);
  // The label's own click may be what opened the editor that deletes it.
  for (QWidget* w : {static_cast<QWidget*>(labels[n]), static_cast<QWidget*>(labelHandles[n])})
    if (w) {
      w->hide();
      w->deleteLater();
    }
  labels.erase(n);
  labelHandles.erase(n);
}

void MenuDesignerWindow::OpenLabelEditor(int16_t n) {
  LabelEditorDialog dialog(*this, n, this);
  RunModal(dialog);
}

void MenuDesignerWindow::NewImage() {
  MenuStore& store = Project().MenuDesigner;
  // Only images 1 to 99 are saved: a later one would be lost.
  if (store.LastImageIndex() >= MenuStore::kWrittenItems) {
    boxes_->Inform(QString::fromLatin1(kNoMoreImages), QStringLiteral("New Image"), MsgIcon::Information,
                   this);
    return;
  }
  std::optional<QString> picked = openFile_(PictureFileFilter(), this);
  if (!picked) return;
  Text title = TakePicture(*picked, true);
  if (title.empty()) return;
  std::optional<int16_t> n = store.NewImage();
  if (!n) return;
  store.Image(*n)->Tag = title;
  SetDesignPosition(store.Image(*n)->DataField, Project(), store.Image(*n)->Left, store.Image(*n)->Top);
  store.LoadPicture(*n, JoinPath(JoinPath(ResPath(), "uimages"), title), *screen_);
  store.TemplateLeft += 120;
  store.TemplateTop += 120;
  ShowImage(*n);
  Restack();
  // The new picture can be chosen as the background at once.
  RefreshBackgrounds();
}

void MenuDesignerWindow::RemoveImage(int16_t n) {
  MenuImage* img = Project().MenuDesigner.Image(n);
  if (!img) return;
  if (!boxes_->AskYesNo(QString::fromLatin1(kRemoveImage), QStringLiteral("Remove?"), MsgIcon::Information,
                        this))
    return;
  img->Tag.clear();
  img->Visible = false;
  if (QLabel* box = freeImages[n]) box->hide();
}

void MenuDesignerWindow::LabelMoved(int16_t n) {
  ProjectModel& p = Project();
  MenuLabelControl* label = p.MenuDesigner.Label(n);
  QFrame* handle = labelHandles[n];
  if (!label || !handle) return;
  DoEvents();
  TwipRect h = Twips(handle);
  label->HandleLeft = label->Left = static_cast<float>(h.Left);
  label->HandleTop = label->Top = static_cast<float>(h.Top);
  MoveTwips(labels[n], h.Left, h.Top);
  MenuLabel& record = p.MenuLabelTable[n];
  record.Left = ToInt32(h.Left);
  record.Top = ToInt32(h.Top);
  SetDesignPosition(record.DataField, p, h.Left, h.Top);
  label->DataField = record.DataField;
}

void MenuDesignerWindow::ImageMoved(int16_t n) {
  ProjectModel& p = Project();
  MenuImage* img = p.MenuDesigner.Image(n);
  QLabel* box = freeImages[n];
  if (!img || !box) return;
  TwipRect r = Twips(box);
  img->Left = static_cast<float>(r.Left);
  img->Top = static_cast<float>(r.Top);
  Restack();
  SetDesignPosition(img->DataField, p, r.Left, r.Top);
  DoEvents();
}

void MenuDesignerWindow::MenuBoxMoved() {
  ProjectModel& p = Project();
  TwipRect r = Twips(menuBox);
  p.MenuBoxLeft = ToInt16(r.Left);
  p.MenuBoxTop = ToInt16(r.Top);
  SetMenuBorder();
}

}  // namespace zel
