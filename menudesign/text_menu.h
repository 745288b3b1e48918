#pragma once
// The menu designer's rules for the game's text main menu on the project
// settings: no widget here. The captions and face are the game's own
// (core/text_menu.h), the box is laid out by the game's own function
// (platform/caption_layout.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/settings_keys.h"
#include "core/text.h"
#include "core/text_menu.h"

namespace zel {

inline constexpr double kMenuTemplateLeft = 120;
inline constexpr double kMenuTemplateTop = 120;

// The outline around a box for a border width w (pixels).
struct MenuOutline {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};
MenuOutline OutlineAround(double boxLeft, double boxTop, double boxWidth, double boxHeight, int w);
// The widest border whose outline the 16-bit layout can hold.
inline constexpr int16_t kMaxMenuBorderWidth = 1310;
// The width the outline is drawn with: a stored 0 becomes 1 in the settings;
// a negative or too wide stored width draws as 1 or the widest.
int16_t BorderWidthForOutline(ProjectSettings& s);
// The answer to "Enter Border Width": trimmed, a number from 1 to the widest,
// rounded half to even; nothing for blank, cancelled or out-of-range answers.
std::optional<int16_t> BorderWidthAnswer(std::string_view answer);

// The four fixed item names as the designer shows them: each menu string
// trimmed, or the default name when it is blank.
std::array<Text, 4> ItemNames(const ProjectSettings& s);
// A rename of name `index` (0 new, 1 load, 2 options, 3 exit) with the typed
// answer: false (nothing changes) when the answer is blank; otherwise the
// name becomes the trimmed answer and all four menu strings are taken from
// the names.
bool RenameItem(ProjectSettings& s, std::array<Text, 4>& names, int index, std::string_view answer);

// The highlighted item (SetSel): 0 none yet, 99 forgets.
class MenuHighlight {
 public:
  // False when the index is the one highlighted last (nothing to redraw).
  bool Select(int16_t index) {
    if (index == last_) return false;
    last_ = index;
    return true;
  }
  int16_t Last() const { return last_; }

 private:
  int16_t last_ = 0;
};

}  // namespace zel
