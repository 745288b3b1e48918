#pragma once
// What the display driver's files share: the clock its waits go by, the
// look at a state again and again, names made fit for files, and the
// driver's connection to its X server.
#include <xcb/xcb.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "tests/display/driver.h"

namespace zel::display {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The driver's connection to its X server. Screenshots and looks at the
// windows go over it, a few requests each, so a look costs no program
// started, and a window gone between two requests is left out of the answer
// (a search program would end on the server's error).
struct ServerLink {
  xcb_connection_t* Connection = nullptr;
  xcb_window_t Root = 0;
  xcb_atom_t NetName = 0, Utf8 = 0, Protocols = 0, Ping = 0;
  uint32_t LastPing = 0;
  ~ServerLink() { xcb_disconnect(Connection); }
};

inline namespace driver_parts {

// The moment between two looks at a scenario's state.
inline constexpr auto kLookAgain = std::chrono::milliseconds(100);

inline Clock::duration Seconds(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

// Looks at `state` every `look` until it holds (true) or `end` comes.
inline bool LookUntil(const std::function<bool()>& state, Clock::time_point end, Clock::duration look) {
  while (!state()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(look);
  }
  return true;
}

// A test's or a step's name as a part of a file name.
inline std::string Safe(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '-';
  return s;
}

}  // namespace driver_parts
}  // namespace zel::display
