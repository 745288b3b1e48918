#pragma once
// How a text looks: its font, colours and alignment. The font dialog
// exchanges one; the tool designer's elements, default styles and samples
// each keep one, so a look is copied whole.
#include <cstdint>

#include "core/text.h"

namespace zel {

struct FontLook {
  Text Name;
  float Size = 0;  // points; the font dialog deals in whole ones
  bool Bold = false, Italic = false, Underline = false;
  int32_t ForeColor = 0;  // red in the low byte; negative = system colour
  int32_t BackColor = 0;
  int32_t Alignment = 0;  // 0 left, 1 right, 2 centre
  bool operator==(const FontLook&) const = default;
};

}  // namespace zel
