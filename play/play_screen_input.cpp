// The play screen's input: keys and mouse seen by its event filter, the side
// menu's entries, and dragging its framed windows by their title bars.
#include "play/play_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/guarded.h"
#include "platform/screen.h"
#include "play/help_panel.h"
#include "play/keys.h"
#include "play/panels_model.h"
#include "play/play_screen_parts.h"
#include "play/top_menu.h"
#include "script/commands.h"

namespace zel {

// ---------------------------------------------------------------- events

bool PlayScreen::SideMenuEvent(QLabel* entry, QMouseEvent* event) {
  const int i = entry->property("zelEntry").toInt();
  if (event->type() == QEvent::MouseMove) {
    Handle([&] { SideMenuHover(session_, i); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) return true;
  if (event->type() == QEvent::MouseButtonRelease) {
    if (entry->rect().contains(event->position().toPoint())) Handle([&] { SideMenuClick(session_, i); });
    return true;
  }
  return false;
}

bool PlayScreen::eventFilter(QObject* watched, QEvent* event) {
  if (unloaded_) return false;
  const auto type = event->type();
  if (type == QEvent::KeyPress) return KeyFilter(watched, static_cast<QKeyEvent*>(event));
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
    return false;
  auto* e = static_cast<QMouseEvent*>(event);
  if (sideMenuFrame_ && watched->parent() == sideMenuFrame_ && watched->property("zelEntry").isValid())
    return SideMenuEvent(static_cast<QLabel*>(watched), e);
  if (type == QEvent::MouseMove && watched == background_ && topMenu_->DropDownOpen())
    Guarded([&] { topMenu_->SelMenu(999); });
  if (type == QEvent::MouseButtonRelease && watched == debugBonusLabel_) {
    Handle([&] { DebugBonusClick(session_); });
    return true;
  }
  // The help panel is dragged by any button on its surface and its text.
  if (helpFrame_ && (watched == helpFrame_ || (helpPanel_ && watched == helpPanel_->topicText))) {
    if (type == QEvent::MouseButtonPress && helpFrame_->TitlePressed) helpFrame_->TitlePressed(e);
    return true;
  }
  return false;
}

bool PlayScreen::KeyFilter(QObject* watched, QKeyEvent* key) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (w != this && !isAncestorOf(w))) return false;
  // A key goes first to the focus widget (to the window when none has the
  // focus) and then on to the parents of a control that leaves it. It is
  // handled where it enters, so once, whatever event object carries it.
  QWidget* focus = QApplication::focusWidget();
  if (w != focus && focus && w->isAncestorOf(focus)) return false;
  const int code = KeyCodeOf(key->key(), key->modifiers() & Qt::KeypadModifier);
  const int shift = ShiftStateOf(key->modifiers());
  bool consumed = false;
  Handle([&] { consumed = PlayScreenKey(code, shift); });
  // A key whose handling moved the focus (a qonsole command's script, the
  // game left) is not typed into the control it left.
  return consumed || unloaded_ || QApplication::focusWidget() != focus;
}

bool PlayScreen::PlayScreenKey(int code, int shift) {
  const bool boxShown = session_.Screen.Message.Visible;
  if (PreviewPlayKey(session_, code, shift) == KeyResult::Exit) {
    ExitGame();
    return true;
  }
  return boxShown;
}

void PlayScreen::mouseMoveEvent(QMouseEvent* event) {
  session_.Screen.QonsoleFocusIndex = 0;
  if (topMenu_->DropDownOpen()) Guarded([&] { topMenu_->SelMenu(999); });
  QWidget::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- dragging

ToolWindow* PlayScreen::ModelOf(FramedBox* box) {
  if (box == sideMenuFrame_) return &session_.Screen.SideMenuPanel;
  if (box == helpFrame_) return &session_.Screen.HelpPanel;
  for (size_t k = 1; k < toolFrames_.size(); ++k)
    if (toolFrames_[k] == box) return session_.Screen.Window(static_cast<int64_t>(k));
  return nullptr;
}

void PlayScreen::StartDrag(FramedBox* box, const ToolWindow& w, const QMouseEvent& press) {
  PlayState& ps = session_.Screen;
  ps.SelectionFrameVisible = false;
  if (ps.PositionLocked(w.Tag)) return;
  // The drag has the mouse to the release; lost, it ends where the window
  // stands, framed there.
  drag_.Begin(box, press,
              {[this, box](QPoint to) { DragTo(box, to); },
               [this, box] {
                 Handle([&] {
                   zel::DoEvents();
                   FrameDropped(box);
                 });
               },
               [this, box] { Handle([&] { FrameDropped(box); }); }});
}

void PlayScreen::DragTo(FramedBox* box, QPoint to) {
  if (ToolWindow* w = ModelOf(box)) {
    w->Left = static_cast<int32_t>(PixelsToTwipsX(to.x()));
    w->Top = static_cast<int32_t>(PixelsToTwipsY(to.y()));
    SyncFrame(box, *w);
  }
}

void PlayScreen::FrameDropped(FramedBox* box) {
  for (size_t k = 1; k < toolFrames_.size(); ++k)
    if (toolFrames_[k] == box) return SelectToolWindow(session_, static_cast<int>(k), true);
  session_.Screen.SelectionFrameVisible = false;  // the side menu and help panel are no tools
}

}  // namespace zel
