#pragma once
// What the script engine needs of the screen that is view work only. The
// Qt play screen implements it; tests and benchmarks use the doubles.
#include <cstdint>
#include <string_view>

#include "core/text.h"
#include "script/playstate.h"

namespace zel {

class ScriptView {
 public:
  virtual ~ScriptView() = default;
  // Lets pending events (timer ticks, clicks, keys) run.
  virtual void DoEvents() {}
  // Gives the keyboard focus to member `index` of a family.
  virtual void SetFocus(Family family, int index) {}
  // Raises a tool window above the others.
  virtual void BringToolToFront(int windowIndex) {}
  // Redraws a qonsole from its screen buffer.
  virtual void RedrawQonsole(int qonsoleIndex, int slot) {}
  // Repaints the background from PlayState::BackgroundPicture (ResetPic).
  virtual void ResetPic() {}
  // Redraws whatever the state changed outside the calls above.
  virtual void Repaint() {}
  // The modal two-button question; returns the clicked button's caption.
  virtual Text AskQuestion(std::string_view question, std::string_view button1, std::string_view button2) {
    return {};
  }
  // An information box with an OK button.
  virtual void ShowInfo(std::string_view title, std::string_view text) {}
  // Width in twips of a caption in a look's font on a control of that
  // template (the hidden measuring label).
  virtual int32_t TextWidth(const FontLook& look, const FontTemplate& design, std::string_view caption) {
    return static_cast<int32_t>(caption.size()) * 120;
  }
  // Blocks the whole program for that many milliseconds.
  virtual void Sleep(int64_t milliseconds) {}
  virtual void ShowDebugPanel(bool visible) {}
  // The play screen goes away (EXIT_GAME).
  virtual void UnloadPlayScreen() {}
};

// Does nothing and answers nothing: the headless default.
class NullScriptView : public ScriptView {};

}  // namespace zel
