// The title-bar shape, framed box and background picture of the play screen's windows.
#include "play/frame_widgets.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/caption_layout.h"
#include "platform/screen.h"

namespace zel {

// The outline lies over the box's other pieces without taking their mouse events, so presses reach
// whatever lies beneath it.
BorderShape::BorderShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BorderShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // LineWidth is in twips, and the pixel width is never below 1, so a zero or tiny width still
  // draws a one-pixel line.
  const int line = std::max(1, TwipsToPixelsX(LineWidth));
  QPen pen(ToQColor(Color));
  pen.setWidth(line);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // A pen is centred on its path, so the rectangle is inset by half the width to keep the whole
  // stroke inside the widget; e.g. a 4-pixel line on a 100-wide widget is drawn along 2 to 98 and
  // covers 0 to 100.
  const double half = line / 2.0;
  painter.drawRect(QRectF(half, half, width() - line, height() - line));
}

FramedBox::FramedBox(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  rightPiece = new QLabel(this);
  leftPiece = new QLabel(this);
  middlePiece = new QLabel(this);
  middlePiece->setScaledContents(true);
  captionLabel = new QLabel(this);
  captionLabel->setFont(ToolTitleFont());
  QPalette pal = captionLabel->palette();
  pal.setColor(QPalette::WindowText, ToolTitleColor());
  captionLabel->setPalette(pal);
  borderShape = new BorderShape(this);
  exitMark = new QLabel(this);
  // The title pieces and the close mark report their mouse events through eventFilter instead of
  // handling them themselves.
  for (QLabel* l : {leftPiece, middlePiece, rightPiece, captionLabel, exitMark}) l->installEventFilter(this);
  // Mouse tracking makes mouseMoveEvent, and so Moved, fire on moves with no button held.
  setMouseTracking(true);
}

bool FramedBox::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* e = static_cast<QMouseEvent*>(event);
  // The close mark eats its presses and releases but lets moves through. A close counts only when
  // the release lands inside the mark, so pressing and sliding off cancels it.
  if (watched == exitMark) {
    if (type == QEvent::MouseButtonRelease && exitMark->rect().contains(e->position().toPoint()) &&
        CloseClicked)
      CloseClicked();
    return type != QEvent::MouseMove;
  }
  if (type == QEvent::MouseButtonPress && TitlePressed) TitlePressed(e);
  // Each mouse event on a title piece is consumed here, so none reaches the box's own press and
  // move handlers.
  return true;
}

void FramedBox::mousePressEvent(QMouseEvent*) {
  if (Pressed) Pressed();
}

void FramedBox::mouseMoveEvent(QMouseEvent*) {
  if (Moved) Moved();
}

void BackgroundBox::paintEvent(QPaintEvent* event) {
  if (Picture.isNull()) {
    QPainter(this).fillRect(event->rect(), Qt::black);  // the screen's own colour
    return;
  }
  // The stretched copy is rebuilt only when the box's size or the picture changes, since cacheKey
  // changes when the pixmap is replaced or altered.
  if (stretched_.size() != size() || stretchedFrom_ != Picture.cacheKey()) {
    stretched_ = Picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    stretchedFrom_ = Picture.cacheKey();
  }
  QPainter painter(this);
  // Only the damaged rectangle is copied, taken from the same place in the stretched picture.
  painter.drawPixmap(event->rect(), stretched_, event->rect());
}

}  // namespace zel
