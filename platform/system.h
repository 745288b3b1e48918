#pragma once
// Display mode, font registration and the web page: what this platform can
// do of them. The display is never switched persistently and the computer
// is never restarted; fonts are registered for the running process only.
#include <cstdint>
#include <string_view>

namespace zel {

// The page the main menu's website entry opens.
inline constexpr const char* kWebsiteAddress = "https://www.example.com/zelvorn/";

// True when the display already runs at width x height pixels. This
// platform cannot switch the display, so any other size gives False and
// the caller carries on at the current size.
bool SetDisplayMode(int32_t width, int32_t height);

// Registers the fonts of a file for this process; true when at least one
// font was added.
bool InstallFontFile(std::string_view path);

// Opens the address in the user's browser; false when nothing could be
// started to show it.
bool OpenUrl(std::string_view address);

}  // namespace zel
