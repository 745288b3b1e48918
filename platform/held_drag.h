#pragma once
// A widget dragged with the mouse: a designer's mover, handle or placement
// box, a panel or dialog of the game. It follows the mouse only while the
// button that took it is held. A drag whose release never reaches it (a
// question that came up meanwhile blocked its window, the release went to
// another window) is lost: nothing follows the pointer after, and no later
// click drops it. What a lost drag leaves is the owner's choice of LostDrag.
#include <QPoint>
#include <QPointer>
#include <QWidget>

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

class HeldDrag {
 public:
  explicit HeldDrag(LostDrag lost = LostDrag::GoesBack) : lost_(lost) {}
  // A press on `w` or on a part of it takes `w` where the pointer stands,
  // with the button pressed. While a drag runs a press takes nothing and
  // Begin says false: another button may come and go meanwhile (its own
  // button pressed anew has ended the drag in GiveUpIfLost).
  bool Begin(QWidget* w, const QMouseEvent& press);
  // The widget dragged; null while no drag runs.
  QWidget* Widget() const { return widget_; }
  // Where the widget's top-left goes for the pointer of `move`: in its
  // parent's pixels, on the screen for a window.
  QPoint FollowTo(const QMouseEvent& move) const;
  // To be shown every mouse press and move and every event of the window
  // the surface gets, before the surface's own handling: ends the drag as
  // lost when the event says its release will not come (a move or press
  // without the button held, the button pressed anew, the window blocked by
  // a modal one). True when it ended one.
  bool GiveUpIfLost(const QEvent& event);
  // A release of the drag's button ends the drag: the widget it held, to
  // drop where it stands; null for any other release.
  QWidget* End(const QMouseEvent& release);
  // Ends the drag as lost, the widget left as LostDrag says.
  void GiveUp();

 private:
  LostDrag lost_;
  QPointer<QWidget> widget_;
  WidgetPlace start_;
  QPoint grab_;
  Qt::MouseButton button_ = Qt::NoButton;
};

}  // namespace zel
