/*
 * Draws and drives the play screen's message box. The constructor lays out a title, a text label,
 * an X mark, a Close button and a border outline at fixed twip places, and then hides the box.
 * Style applies the project's colours, and SyncFrom copies a MessageBox model's place, texts and
 * visibility onto the widgets. X and Close call Closed; pressing the box, its title or its text
 * starts a HeldDrag that moves the box and reports its new twip place through Moved.
 */
#include "play/message_box.h"

#include <QMouseEvent>

#include "game/dialog_frame.h"
#include "platform/guarded.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "play/frame_widgets.h"

namespace zel {

PlayMessageBox::PlayMessageBox(QWidget* form) : QWidget(form) {
  setObjectName(QStringLiteral("mbox"));
  setAutoFillBackground(true);
  mtitle = new QLabel(this);
  mtitle->setFont(GameFont(18, true));
  mtitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  mtitle->setWordWrap(true);
  SetTwips(mtitle, {120, 120, 5175, 975});
  mlabel = new QLabel(this);
  mlabel->setFont(GameFont(14.25, false));
  mlabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  mlabel->setWordWrap(true);
  SetTwips(mlabel, {120, 1200, 5175, 3015});
  // Plain text keeps script text from being read as markup; the filter turns presses on the labels
  // into the drag.
  for (QLabel* l : {mtitle, mlabel}) {
    l->setTextFormat(Qt::PlainText);
    l->installEventFilter(this);
  }
  mex = new QLabel(QStringLiteral("X"), this);
  mex->setFont(GameFont(14.25, true));
  // The X is sized to its text first, and its twip size is then taken from that pixel size.
  mex->adjustSize();
  MoveTwips(mex, 4920, 60);
  FitTwipsToPixels(mex, mex->size());
  mex->installEventFilter(this);
  closeButton = new QPushButton(QStringLiteral("Close"), this);
  SetTwips(closeButton, {3960, 3600, 1215, 495});
  // The button never takes keyboard focus, so no key can press it.
  closeButton->setFocusPolicy(Qt::NoFocus);
  connect(closeButton, &QPushButton::clicked, this, [this] {
    Guarded([&] {
      if (Closed) Closed();
    });
  });
  // Created last, so it stacks above the other children and its outline is drawn over them, while
  // its mouse events pass through.
  mshape = new BorderShape(this);
  hide();
}

void PlayMessageBox::Style(const ProjectModel& p) {
  SetBackColor(this, p.ToolsBackColor);
  for (QLabel* l : {mtitle, mlabel, mex}) SetForeColor(l, p.DefStyleLabel.ForeColor);
  // Styled like a tool window's border.
  mshape->Color = p.ToolsBorderColor;
  // BorderShape turns this twip width into pixels, so it is kept at 1 or more.
  mshape->LineWidth = std::max<int>(1, p.ToolsBorderWidth);
  mshape->setVisible(p.ToolsBorder);
}

void PlayMessageBox::SyncFrom(const MessageBox& box) {
  const bool show = box.Visible;
  if (show) {
    const TwipRect r = Twips(this);
    // Geometry is reset only when the model's rectangle differs, and the outline is resized with
    // it; a sync with nothing changed leaves both alone.
    if (r.Left != box.Left || r.Top != box.Top || r.Width != box.Width || r.Height != box.Height) {
      SetTwips(this, {double(box.Left), double(box.Top), double(box.Width), double(box.Height)});
      SetTwips(mshape, {0, 0, double(box.Width), double(box.Height)});
    }
    const QString title = ToQtLines(box.Title), text = ToQtLines(box.Text_);
    // Each text is set only when it changed, sparing a relayout on every sync.
    if (mtitle->text() != title) mtitle->setText(title);
    if (mlabel->text() != text) mlabel->setText(text);
  }
  // A hidden model leaves the old place and texts in place. Visibility is touched only when it
  // differs, and a newly shown box is raised above its siblings.
  if (isVisibleTo(parentWidget()) == show) return;
  setVisible(show);
  if (show) raise();
}

bool PlayMessageBox::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* e = static_cast<QMouseEvent*>(event);
  if (watched == mex) {
    // A close counts only when the release lands on the X.
    if (type == QEvent::MouseButtonRelease && mex->rect().contains(e->position().toPoint()) && Closed)
      Guarded([&] { Closed(); });
    return true;
  }
  // Title and text drag the box as its surface does.
  if (type == QEvent::MouseButtonPress) mousePressEvent(e);
  return true;
}

void PlayMessageBox::mousePressEvent(QMouseEvent* e) {
  // Only the move callback is given; the drag's other two callbacks stay empty.
  drag_.Begin(this, *e, {[this](QPoint to) { DragTo(to); }, {}, {}});
}

// The box's own moves and releases reach the screen behind it no more than
// its presses do.
void PlayMessageBox::mouseMoveEvent(QMouseEvent*) {}
void PlayMessageBox::mouseReleaseEvent(QMouseEvent*) {}

void PlayMessageBox::DragTo(QPoint to) {
  // The drag's pixel place is turned into twips, and Moved reports the place read back from the
  // widget.
  MoveTwips(this, PixelsToTwipsX(to.x()), PixelsToTwipsY(to.y()));
  if (Moved) Moved(static_cast<int32_t>(Twips(this).Left), static_cast<int32_t>(Twips(this).Top));
}

}  // namespace zel
