#pragma once
// A widget dragged with the mouse: a designer's mover, handle or placement
// box, a panel or dialog of the game. Its owner begins the drag from a press;
// from then on the drag alone has the mouse of the widget's window until the
// button that took it is let go. It follows that button only: another
// button's presses and releases reach nothing meanwhile (no popup, no
// question, no click). A drag whose release never reaches it (a question
// that came up meanwhile blocked its window, the release went to another
// window) is lost: nothing follows the pointer after, and no later click
// drops it. What a lost drag leaves is the owner's choice of LostDrag.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/twip_geometry.h"

class QEvent;
class QMouseEvent;

namespace zel {

enum class LostDrag {
  // A designer's: the widget goes back where the drag began, nothing stored.
  GoesBack,
  // The game's: the widget stays where the last move put it, which the
  // game has stored with each move.
  EndsWhereItStands,
};

// What the owner does as its drag goes. A step left empty does nothing.
struct DragSteps {
  // The pointer moved: where the widget's top-left goes, in its parent's
  // pixels (on the screen for a window). The owner puts it there, or near.
  std::function<void(QPoint topLeft)> Moved;
  // The button was let go: the widget stands where the last move put it.
  std::function<void()> Dropped;
  // The drag was lost, and the widget left as LostDrag says.
  std::function<void()> Lost;
};

class HeldDrag : public QObject {
 public:
  explicit HeldDrag(LostDrag lost = LostDrag::GoesBack) : lost_(lost) {}
  ~HeldDrag() override;
  HeldDrag(const HeldDrag&) = delete;
  HeldDrag& operator=(const HeldDrag&) = delete;

  // A press on `w` or on a part of it takes `w` where the pointer stands,
  // with the button pressed, and the drag's steps go to `steps`. False while
  // a drag runs.
  bool Begin(QWidget* w, const QMouseEvent& press, DragSteps steps);
  // The widget dragged; null while no drag runs.
  QWidget* Widget() const { return widget_; }
  // Ends the drag as lost without telling the owner, which asked for it;
  // the widget left as LostDrag says.
  void GiveUp();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MouseEvent(QWidget* receiver, const QMouseEvent& mouse);
  QPoint FollowTo(const QMouseEvent& move) const;
  // Ends the drag, its steps handed back to be run.
  DragSteps Finish();
  void EndLost();

  LostDrag lost_;
  bool running_ = false;  // the filter stands, whether or not the widget does
  QPointer<QWidget> widget_;
  DragSteps steps_;
  WidgetPlace start_;
  QPoint grab_;
  Qt::MouseButton button_ = Qt::NoButton;
  quint64 pressStamp_ = 0;
};

}  // namespace zel
