// The play screen as the script engine's view: the calls a running script
// makes on the screen, and the quick list's popup-menu entries.
#include "play/play_screen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QThread>

#include "game/question_box.h"
#include "platform/guarded.h"
#include "platform/look_font.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "play/element_model.h"
#include "play/element_widgets.h"
#include "play/play_screen_parts.h"

namespace zel {

// Runs Sync under Guarded first, so the screen matches the model before Qt handles pending events.
// A script that calls this inside a long loop gets its changes drawn and its input handled on each
// call.
void PlayScreen::DoEvents() {
  Guarded([&] { Sync(); });
  QCoreApplication::processEvents();
}

void PlayScreen::SetFocus(Family family, int index) {
  // Slot 0 of elementWidgets_ is never used, so valid indices start at 1. An index outside the
  // built range returns without doing anything.
  if (index < 1 || index >= static_cast<int>(elementWidgets_.size())) return;
  // The element may have been built by the same handler: drawn first.
  if (!elementWidgets_[index]) Guarded([&] { Sync(); });
  if (QWidget* w = elementWidgets_[index]) w->setFocus();
}

void PlayScreen::BringToolToFront(int windowIndex) {
  // The window is only queued in raiseOrder_, and a sync is scheduled rather than run here.
  // Several calls before the event loop runs keep their call order in the queue.
  raiseOrder_.push_back(windowIndex);
  ScheduleSync();
}

void PlayScreen::Repaint() { ScheduleSync(); }

void PlayScreen::RedrawQonsole(int qonsoleIndex, int slot) { elements_->RedrawQonsole(qonsoleIndex); }

void PlayScreen::AddQuickListServer() {
  Handle([&] { zel::AddQuickListServer(session_, popups_->PopupText); });
}

void PlayScreen::AddQuickListText() {
  Handle([&] { zel::AddQuickListText(session_.Screen, popups_->PopupText); });
}

// Coalesces repaints: any number of calls before the event loop runs arm a single zero-delay
// timer. The timer runs an empty handler through Handle. If syncPending_ has been cleared by the
// time it fires, nothing runs. Nothing is scheduled after unload.
void PlayScreen::ScheduleSync() {
  if (syncPending_ || unloaded_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (syncPending_) Handle([] {});
  });
}

Text PlayScreen::AskQuestion(std::string_view question, std::string_view button1, std::string_view button2) {
  return RunQuestionBox(session_.Project, question, button1, button2, this);
}

void PlayScreen::ShowInfo(std::string_view title, std::string_view text) {
  boxes_->Inform(ToQt(text), ToQt(title), MsgIcon::Information, this);
}

int32_t PlayScreen::TextWidth(const FontLook& look, const FontTemplate& design, std::string_view caption) {
  const QFont f = LookFont(look, design);
  // The caption is measured in pixels with the look's font, then converted to twips along the x
  // axis.
  return static_cast<int32_t>(PixelsToTwipsX(QFontMetrics(f).horizontalAdvance(ToQt(caption))));
}

// Blocks the GUI thread for the whole span, so no events are processed or painted while it sleeps.
void PlayScreen::Sleep(int64_t milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

void PlayScreen::ShowDebugPanel(bool visible) { ScheduleSync(); }

}  // namespace zel
