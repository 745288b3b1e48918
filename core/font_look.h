#pragma once
// How a text looks: its font, colours and alignment. The project's font
// groups, the menu screen's labels, the play screen's elements and the tool
// designer's elements, styles and samples each hold one; the font dialog
// exchanges one, so a look is copied whole.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/text.h"

namespace zel {

struct FontLook {
  Text Name;
  double Size = 0;  // points; the font dialog deals in whole ones
  bool Bold = false, Italic = false, Underline = false;
  int32_t ForeColor = 0;  // red in the low byte; negative = system colour
  int32_t BackColor = 0;
  int32_t Alignment = 0;  // 0 left, 1 right, 2 centre
  bool operator==(const FontLook&) const = default;
};

// A point size read as a number, held as a look holds it: one far beyond any
// font (or not a number) is 0, which a control's template replaces.
inline float LookPoints(double points) {
  return points > -1e6 && points < 1e6 ? static_cast<float>(points) : 0.0f;
}

// Whether a font takes the size: from 1 to 1,000 points.
inline bool UsablePoints(double points) { return std::isfinite(points) && points >= 1 && points <= 1000; }

// A control's design-time face and size, which a look's blank face or a size
// the control cannot take leave in place. A blank face is the platform's.
struct FontTemplate {
  std::string_view Face;
  double Points = 8.25;
};
inline constexpr FontTemplate kPlainTemplate{"", 8.25};           // side menu, quick list, styles
inline constexpr FontTemplate kMenuLabelTemplate{"Verdana", 18};  // the menu screen's free labels
inline constexpr FontTemplate kTextMenuTemplate{"Verdana", 14};   // the text menu, as a 0 is corrected
inline constexpr FontTemplate kCreditsTemplate{"Verdana", 28};    // the credits, as a 0 is corrected

}  // namespace zel
