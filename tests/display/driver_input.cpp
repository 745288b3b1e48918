// The display driver's input: xdotool's mouse and keys, and the input
// given again while its effect does not show.
#include <signal.h>

#include <algorithm>
#include <iostream>

#include "tests/display/driver.h"
#include "tests/display/driver_parts.h"

namespace zel::display {

// ---------------------------------------------------------------- waiting with input

bool Display::GiveAtOnce(const std::function<void()>& input) {
  if (programPid_ <= 0 || !HandledInput(Clock::now() + Seconds(kPatience))) return false;
  kill(programPid_, SIGSTOP);
  input();
  kill(programPid_, SIGCONT);
  return true;
}

bool Display::Repeat(const std::function<void()>& input, const std::function<bool()>& state, double seconds,
                     double every) {
  if (!input) return Until(state, seconds);
  const auto stopRepeating = Clock::now() + Seconds(seconds);
  for (int tries = 0;; ++tries) {
    if (tries > 0) std::cout << "input given again (" << tries << ")" << std::endl;
    const std::vector<TopWindow> met = ShownWindows();
    input();
    const auto end = Clock::now() + Seconds(seconds);
    if (LookUntil(state, std::min(end, Clock::now() + Seconds(every)), kLookAgain)) return true;
    if (Clock::now() >= stopRepeating) return Told(LookUntil(state, end, kLookAgain));
    // Missed, or still on its way: given again only once the program has
    // handled it without the effect, and while the windows say it did not land.
    if (!HandledInput(end)) return Told(state());
    if (state()) return true;
    if (ShownWindows() != met) {
      std::cout << "the input opened, closed or renamed a window: not given again" << std::endl;
      return Told(LookUntil(state, end, kLookAgain));
    }
  }
}

// ---------------------------------------------------------------- input

void Display::Move(QPoint p) {
  Xdotool({"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y())});
}

// The server queues input in order: what a click or a key does is waited
// for by the step that needs it, never by a pause here.
void Display::Click(QPoint p, int button) {
  Move(p);
  Xdotool({"click", std::to_string(button)});
}

void Display::Drag(QPoint from, QPoint to) {
  Move(from);
  Xdotool({"mousedown", "1"});
  // A few steps between, so the program sees the mouse travel with the button down.
  for (int i = 1; i <= 4; ++i)
    Move(QPoint(from.x() + (to.x() - from.x()) * i / 4, from.y() + (to.y() - from.y()) * i / 4));
  Xdotool({"mouseup", "1"});
}

void Display::DragWithClickMidway(QPoint from, QPoint to, int button, const std::function<void()>& midway) {
  const QPoint midpoint = from + (to - from) / 3;
  Move(from);
  Xdotool({"mousedown", "1"});
  Move(from + (midpoint - from) / 2);
  Move(midpoint);
  Xdotool({"mousedown", std::to_string(button)});
  Xdotool({"mouseup", std::to_string(button)});
  if (midway) {
    HandledInput(Clock::now() + Seconds(kPatience));
    midway();
  }
  for (int i = 1; i <= 3; ++i) Move(midpoint + (to - midpoint) * i / 3);
  Xdotool({"mouseup", "1"});
}

void Display::DoubleClick(QPoint p) {
  Move(p);
  Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void Display::Key(const std::string& keys) { Xdotool({"key", "--delay", "40", keys}); }

void Display::Type(const std::string& text) { Xdotool({"type", "--delay", "40", text}); }

}  // namespace zel::display
