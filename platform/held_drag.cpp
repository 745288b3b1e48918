#include "platform/held_drag.h"

#include <QMouseEvent>

namespace zel {

bool HeldDrag::Begin(QWidget* w, const QMouseEvent& press) {
  if (widget_) return false;
  widget_ = w;
  start_ = PlaceOf(w);
  // The press may have gone to a part of w: its place in w from the screen.
  grab_ = w->mapFromGlobal(press.globalPosition().toPoint());
  button_ = press.button();
  return true;
}

QPoint HeldDrag::FollowTo(const QMouseEvent& move) const {
  const QPoint pointer = move.globalPosition().toPoint();
  QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
  if (!widget_ || widget_->isWindow() || !parent) return pointer - grab_;
  return parent->mapFromGlobal(pointer) - grab_;
}

bool HeldDrag::GiveUpIfLost(const QEvent& event) {
  if (!widget_) return false;
  switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // It goes on while its button is held and not pressed anew (a new
      // press of it means its release went elsewhere); another button may
      // come and go meanwhile.
      const auto& mouse = static_cast<const QMouseEvent&>(event);
      const bool again = event.type() != QEvent::MouseMove && mouse.button() == button_;
      if ((mouse.buttons() & button_) && !again) return false;
      break;
    }
    case QEvent::WindowBlocked: break;
    default: return false;
  }
  GiveUp();
  return true;
}

QWidget* HeldDrag::End(const QMouseEvent& release) {
  if (!widget_ || release.button() != button_) return nullptr;
  QWidget* w = widget_;
  widget_ = nullptr;
  return w;
}

void HeldDrag::GiveUp() {
  if (widget_ && lost_ == LostDrag::GoesBack) PutBack(widget_, start_);
  widget_ = nullptr;
}

}  // namespace zel
