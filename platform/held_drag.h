#pragma once
// A widget the author drags across a designer's surface with the mouse: a
// mover, a handle, a placement box. It follows the mouse only while the
// button that took it is held. A drag whose release never reaches it (a
// question that came up meanwhile took the mouse, or the release went to
// another window) is given up, and the widget goes back to where it began:
// nothing follows the pointer after, and no later click drops it.
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "platform/twip_geometry.h"

class QEvent;
class QMouseEvent;

namespace zel {

class HeldDrag {
 public:
  // A press of `button` takes `w`, `grab` pixels inside it.
  void Begin(QWidget* w, QPoint grab, Qt::MouseButton button = Qt::LeftButton);
  // The widget dragged; null while no drag runs.
  QWidget* Widget() const { return widget_; }
  // Where the pointer took the widget, in its own pixels.
  QPoint Grab() const { return grab_; }
  // To be shown every mouse press and move and every event of the window
  // the surface gets, before the surface's own handling: gives the drag up
  // when the event says its release will not come (a move or press without
  // the button held, the button pressed anew, the window blocked by a modal
  // one). True when it gave one up.
  bool GiveUpIfLost(const QEvent& event);
  // A release of the drag's button ends the drag: the widget it held, to
  // drop where it stands; null for any other release.
  QWidget* End(const QMouseEvent& release);
  // Puts the widget back where the drag began; no drag runs after.
  void GiveUp();

 private:
  QPointer<QWidget> widget_;
  WidgetPlace start_;
  QPoint grab_;
  Qt::MouseButton button_ = Qt::NoButton;
};

}  // namespace zel
