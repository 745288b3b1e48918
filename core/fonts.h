#pragma once
// The non-standard fonts a project's settings.dat names, for the
// distribution builder to ship.
#include <string_view>

#include "core/text.h"

namespace zel {

// Lower-case names; a settings line containing any of them adds nothing.
inline constexpr std::string_view kStandardFonts[] = {"verdana",     "times new roman", "arial",
                                                      "courier new", "georgia",         "fixedsys"};

// Font names, each followed by CR LF, in the order the lines name them; a
// name used twice is listed twice. Empty when the project has no settings.dat.
Text RequiredFontsList(std::string_view projectName);
// The same, from settings text already read.
Text RequiredFontsFromSettings(std::string_view settingsText);

}  // namespace zel
