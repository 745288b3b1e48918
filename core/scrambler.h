#pragma once
// The line scrambler of distributed settings files and player profiles.
// Its substitution table is part of the file format: never change it.
#include <string_view>

#include "core/text.h"

namespace zel {

Text ScrambleLine(std::string_view line);
Text UnscrambleLine(std::string_view line);

// The line that opens a scrambled file; every line after it is scrambled.
inline constexpr std::string_view kScrambledMarker = "[revise]";
// Whether a line is that marker: any case, blanks around it (spaces only, as
// Trim takes them) allowed, nothing else on the line.
bool IsScrambledMarker(std::string_view line);

}  // namespace zel
