#pragma once
// The drawn pieces of the play screen's windows: a border outline, a framed
// window with its title-bar pieces, and the stretched background picture.
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace zel {

// A window's border shape: an outline only, letting the mouse through.
class BorderShape : public QWidget {
 public:
  explicit BorderShape(QWidget* parent);
  int32_t Color = 0;
  int LineWidth = 1;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A framed window: a back-coloured box with the title-bar pieces that
// framing gives it (ToolWindows members, the side menu).
class FramedBox : public QWidget {
 public:
  explicit FramedBox(QWidget* parent);
  QLabel *leftPiece, *middlePiece, *rightPiece, *captionLabel, *exitMark;
  BorderShape* borderShape;
  // Presses on the title pieces (which take the pieces' other mouse events,
  // a drag's included) and clicks on the close mark.
  std::function<void(QMouseEvent*)> TitlePressed;
  std::function<void()> CloseClicked;
  std::function<void()> Pressed, Moved;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

// The stretched background picture (bgim).
class BackgroundBox : public QWidget {
 public:
  // It covers the screen: what lies under it is never painted.
  explicit BackgroundBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QPixmap Picture;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The picture stretched to the box once, not on every paint.
  QPixmap stretched_;
  qint64 stretchedFrom_ = 0;
};

}  // namespace zel
