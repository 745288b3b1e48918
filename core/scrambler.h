#pragma once
// The line scrambler of distributed settings files and player profiles.
// Its substitution table is part of the file format: never change it.
#include <string_view>

#include "core/text.h"

namespace zel {

Text ScrambleLine(std::string_view line);
Text UnscrambleLine(std::string_view line);

}  // namespace zel
