#include "platform/held_drag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <utility>

#include "platform/guarded.h"

namespace zel {

HeldDrag::~HeldDrag() { Finish(); }

bool HeldDrag::Begin(QWidget* w, const QMouseEvent& press, DragSteps steps) {
  if (running_ && !widget_) Finish();  // its widget went meanwhile
  if (running_ || !w) return false;
  widget_ = w;
  steps_ = std::move(steps);
  start_ = PlaceOf(w);
  // The press may have gone to a part of w: its place in w from the screen.
  grab_ = w->mapFromGlobal(press.globalPosition().toPoint());
  button_ = press.button();
  pressStamp_ = press.timestamp();
  running_ = true;
  // On the application: the mouse stays with whatever part took the press,
  // which need not be w, and a question blocks the window, not the part.
  QCoreApplication::instance()->installEventFilter(this);
  return true;
}

void HeldDrag::GiveUp() {
  if (widget_ && lost_ == LostDrag::GoesBack) PutBack(widget_, start_);
  Finish();
}

bool HeldDrag::eventFilter(QObject* watched, QEvent* event) {
  if (!running_) return false;
  if (!widget_) {
    Finish();  // the widget went, and its drag with it
    return false;
  }
  // The window system's windows pass each event on to the widgets.
  if (!watched->isWidgetType()) return false;
  auto* receiver = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: return MouseEvent(receiver, static_cast<const QMouseEvent&>(*event));
    case QEvent::ContextMenu: return receiver->window() == widget_->window();
    case QEvent::WindowBlocked:
      if (receiver->window() == widget_->window()) EndLost();
      return false;
    default: return false;
  }
}

bool HeldDrag::MouseEvent(QWidget* receiver, const QMouseEvent& mouse) {
  const QEvent::Type type = mouse.type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool ownButton = mouse.button() == button_;
  // The press that began the drag, on its way up to the parents.
  if (press && ownButton && mouse.timestamp() == pressStamp_) return false;
  const bool inWindow = receiver->window() == widget_->window();
  if (inWindow && type == QEvent::MouseButtonRelease && ownButton) {
    const DragSteps steps = Finish();
    if (steps.Dropped) Guarded(steps.Dropped);
    return true;
  }
  // Without its button held, or with the button pressed anew, the release
  // went elsewhere: the event is no longer the drag's.
  if (!(mouse.buttons() & button_) || (press && ownButton)) {
    EndLost();
    return false;
  }
  if (!inWindow) return false;
  if (type == QEvent::MouseMove && steps_.Moved) {
    // A copy: the step may end this drag (a question it asks, a GiveUp),
    // which takes the steps away.
    const auto moved = steps_.Moved;
    const QPoint to = FollowTo(mouse);
    Guarded([&] { moved(to); });
  }
  return true;  // another button's press or release takes nothing
}

QPoint HeldDrag::FollowTo(const QMouseEvent& move) const {
  const QPoint pointer = move.globalPosition().toPoint();
  QWidget* parent = widget_->parentWidget();
  if (widget_->isWindow() || !parent) return pointer - grab_;
  return parent->mapFromGlobal(pointer) - grab_;
}

DragSteps HeldDrag::Finish() {
  if (running_) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }
  running_ = false;
  widget_ = nullptr;
  return std::exchange(steps_, {});
}

void HeldDrag::EndLost() {
  if (widget_ && lost_ == LostDrag::GoesBack) PutBack(widget_, start_);
  const DragSteps steps = Finish();
  if (steps.Lost) Guarded(steps.Lost);
}

}  // namespace zel
