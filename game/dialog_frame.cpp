/*
 * Builds the shared frame for the game's small borderless dialogs, and the helpers they use: the
 * game font, the game button and FrameShape, a mouse-transparent outline or rounded fill. A menu
 * dialog gets two title pictures, a title label and a white outline, laid out by LayoutFrame in a
 * fixed order. The question box gets only an outline in the project's border colour. Widgets
 * registered as drag surfaces move the window, either through the window system or by HeldDrag. In
 * menu dialogs, an event filter put on every child at first show lets Esc reject and Enter press
 * the Ok button wherever the focus is.
 */
#include "game/dialog_frame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include "core/files.h"
#include "platform/resource_files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace zel {

QFont GameFont(double points, bool bold) {
  QFont font(QStringLiteral("Verdana"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QPushButton* MakeGameButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setFont(GameFont(9.75, true));
  QString buttonFace = ToQColor(kSystemButtonFace).name();
  QString buttonText = ToQColor(kSystemButtonText).name();
  // The face stays light grey; only hover takes the button-face colour, and %1 is the text colour.
  button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(224, 224, 224); color: %1;"
                                       " border: 1px solid black; }"
                                       "QPushButton:hover { background-color: %2; }")
                            .arg(buttonText, buttonFace));
  // Without auto-default, a focused button does not take Enter by itself; menu dialogs send Enter
  // through PressOk.
  button->setAutoDefault(false);
  return button;
}

FrameShape::FrameShape(QWidget* parent) : QWidget(parent) {
  // Clicks pass through the shape to the widgets it covers.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void FrameShape::SetBorder(const QColor& color, int widthPixels) {
  border_ = color;
  borderWidth_ = widthPixels;
  // Calling SetBorder after SetRoundedFill switches back to an outline; the last call decides what
  // is painted.
  filled_ = false;
  update();
}

void FrameShape::SetRoundedFill(const QColor& color) {
  fill_ = color;
  filled_ = true;
  update();
}

void FrameShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (filled_) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    // The corner radius is a quarter of the shorter side: a 200x80 shape gets 20.
    int radius = std::min(width(), height()) / 4;
    painter.drawRoundedRect(rect(), radius, radius);
    return;
  }
  // A width of zero or less paints nothing in outline mode.
  if (borderWidth_ <= 0) return;
  QPen pen(border_, borderWidth_);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the line: inset by half its width so all of it shows.
  double half = borderWidth_ / 2.0;
  // A 3-pixel pen is inset 1.5 on each side.
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

QPixmap ToolStylePicture(const Text& name) { return ResourcePicture("toolstyle", name); }

GameDialogFrame::GameDialogFrame(const ProjectModel& project, double widthTwips, double heightTwips,
                                 bool menuDialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      project_(project),
      menuDialog_(menuDialog),
      widthTwips_(widthTwips),
      heightTwips_(heightTwips) {
  setModal(true);
  setWindowTitle(QStringLiteral("Form1"));
  // The size is fixed in pixels, converted from the twips the caller gives.
  setFixedSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
  setAutoFillBackground(true);
  setFont(GameFont(9.75));
  if (menuDialog_) {
    titleLeftPicture = new QLabel(this);
    titleLeftPicture->setObjectName(QStringLiteral("imleft"));
    titleMiddlePicture = new QLabel(this);
    titleMiddlePicture->setObjectName(QStringLiteral("immid"));
    titleMiddlePicture->setScaledContents(true);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("l"));
    titleLabel->setFont(GameFont(9.75, true));
    titleLabel->setAttribute(Qt::WA_TranslucentBackground);
    titleLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    for (QWidget* surface : {static_cast<QWidget*>(titleLeftPicture),
                             static_cast<QWidget*>(titleMiddlePicture), static_cast<QWidget*>(titleLabel)})
      MakeDragSurface(surface);
  }
  outline = new FrameShape(this);
  outline->setObjectName(QStringLiteral("Shape1"));
  // The outline is 3 pixels wide: white in menu dialogs, the tool-window border colour otherwise.
  outline->SetBorder(menuDialog_ ? QColor(Qt::white) : ToQColor(project_.ToolsBorderColor), 3);
}

void GameDialogFrame::ApplyBackColor() { SetBackColor(this, project_.ToolsBackColor); }

void GameDialogFrame::LoadTitlePictures() {
  // Only menu dialogs have title labels; the question box has none to fill.
  if (!menuDialog_) return;
  // A missing picture leaves its piece empty: the window still opens, so
  // the menu stays usable.
  QPixmap left = ToolStylePicture(project_.ToolsImageBg);
  QPixmap mid = ToolStylePicture(project_.ToolsImageStretcher);
  picturesLoaded_ = !left.isNull() && !mid.isNull();
  titleLeftPicture->setPixmap(left);
  // A missing left piece is sized 0x0, so the middle piece then starts 600 twips left of the
  // window edge.
  titleLeftPicture->resize(left.isNull() ? QSize(0, 0) : left.size());
  titleMiddlePicture->setPixmap(mid);
  // The middle piece overlaps the left piece by 600 twips: a 1500-twip left piece puts it at 900.
  // Running the window's full width, its excess past the right edge is clipped.
  double midLeft = PixelsToTwipsX(titleLeftPicture->width()) - 600;
  titleMiddlePicture->setGeometry(TwipsToPixelsX(midLeft), 0, TwipsToPixelsX(widthTwips_),
                                  mid.isNull() ? 0 : mid.height());
  // The middle piece is raised so it covers the overlapping end of the left piece.
  titleMiddlePicture->raise();
}

void GameDialogFrame::SetTitle(const QString& title) {
  // This returns when there is no title label, as in the question box.
  if (!titleLabel) return;
  titleLabel->setText(title);
  titleLabel->adjustSize();
}

void GameDialogFrame::PlaceTitle() {
  if (!titleLabel) return;
  PlaceTwips(titleLabel, project_.ToolsTitleLeft, project_.ToolsTitleTop);
  titleLabel->raise();
}

void GameDialogFrame::PlaceLeftPicture() {
  if (titleLeftPicture) titleLeftPicture->move(0, 0);
}

void GameDialogFrame::PlaceOutline() {
  // The border width is taken off as twips, so the outline ends up just
  // under one pixel smaller than the window.
  outline->setGeometry(0, 0, TwipsToPixelsX(widthTwips_ - 3), TwipsToPixelsY(heightTwips_ - 3));
  outline->raise();
  // The outline has just been raised over everything, so the windowed controls are raised again to
  // stay above it.
  RaiseWindowedControls();
}

void GameDialogFrame::LayoutFrame(const QString& title) {
  LoadTitlePictures();
  SetTitle(title);
  PlaceTitle();
  PlaceLeftPicture();
  PlaceOutline();
}

void GameDialogFrame::RaiseWindowedControls() {
  const QObjectList kids = children();  // raising reorders the live list
  for (QObject* child : kids) {
    auto* w = qobject_cast<QWidget*>(child);
    // Only graphic pieces are skipped: the outline, labels and shapes. Each other child widget is
    // raised, in child order.
    if (!w || w == outline || qobject_cast<QLabel*>(w) || dynamic_cast<FrameShape*>(w)) continue;
    w->raise();
  }
}

void GameDialogFrame::MakeDragSurface(QWidget* surface) {
  // The window cannot filter its own events here, so a flag sends its background presses through
  // mousePressEvent instead.
  if (surface == this) {
    backgroundDrags_ = true;
    return;
  }
  dragSurfaces_.append(surface);
  surface->installEventFilter(this);
}

void GameDialogFrame::mousePressEvent(QMouseEvent* event) {
  if (backgroundDrags_) StartDrag(*event);
  else QDialog::mousePressEvent(event);
}

void GameDialogFrame::keyPressEvent(QKeyEvent* event) {
  // Outside menu dialogs, or when no button takes Enter, the key falls through to QDialog's own
  // handling.
  if (menuDialog_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && PressOk(this))
    return;
  QDialog::keyPressEvent(event);
}

bool GameDialogFrame::PressOk(QObject* target) {
  auto* button = qobject_cast<QPushButton*>(target);
  // When the target is not a visible button, the Ok button set by SetOkButton is pressed instead.
  if (!button || !button->isVisible()) button = okButton_;
  // A hidden Ok (a game already starting) takes nothing.
  if (!button || !button->isVisible() || !button->isEnabled()) return false;
  button->click();
  return true;
}

void GameDialogFrame::StartDrag(const QMouseEvent& press) {
  // The window system moves the window where it can; elsewhere (and
  // offscreen) the window follows the mouse itself.
  if (QWindow* w = windowHandle(); w && w->startSystemMove()) return;
  // HeldDrag moves the window along with the mouse until the drag ends.
  drag_.Begin(this, press, {[this](QPoint to) { move(to); }, {}, {}});
}

bool GameDialogFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Children get this filter only in menu dialogs, so Esc rejects before the focused control
      // sees it.
      if (menuDialog_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
      }
      if (menuDialog_ &&
          (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter) &&
          PressOk(watched))
        return true;
      break;
    case QEvent::MouseButtonPress:
      // A press on a drag surface is consumed, so the surface itself never receives it.
      if (dragSurfaces_.contains(watched)) {
        StartDrag(*static_cast<QMouseEvent*>(event));
        return true;
      }
      break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void GameDialogFrame::showEvent(QShowEvent* event) {
  // This runs only on the first show: the window is centred once, and only children that exist at
  // that moment get the key filter.
  if (!centred_) {
    centred_ = true;
    CentreOnScreen(this);
    // Key preview: Esc reaches the window before any control can take it.
    if (menuDialog_)
      for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  }
  QDialog::showEvent(event);
}

}  // namespace zel
