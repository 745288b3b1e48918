/*
 * Pure rules on the project settings for the text menu's outline, border width and four item
 * names. Only BorderWidthForOutline and RenameItem write to the settings.
 */
#include "menudesign/text_menu.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {
constexpr const char* kDefaultNames[4] = {kMenuNewGame, kMenuLoadGame, kMenuOptions, kMenuExitGame};
}  // namespace

MenuOutline OutlineAround(double boxLeft, double boxTop, double boxWidth, double boxHeight, int w) {
  // A width w of 2 around (120, 120, 1000, 500) gives (100, 100, 1050, 550).
  return {boxLeft - 10.0 * w, boxTop - 10.0 * w, boxWidth + 25.0 * w, boxHeight + 25.0 * w};
}

int16_t BorderWidthForOutline(ProjectSettings& s) {
  if (s.MenuBorderWidth == 0) s.MenuBorderWidth = 1;
  return std::clamp<int16_t>(s.MenuBorderWidth, 1, kMaxMenuBorderWidth);
}

std::optional<int16_t> BorderWidthAnswer(std::string_view answer) {
  Text t = Trim(answer);
  if (t.empty() || !IsNumeric(t)) return std::nullopt;
  double v = NumberAtStart(t);
  // Written as a negation so that NaN is rejected too.
  if (!(v >= 1)) return std::nullopt;
  // "2.5" gives 2 and "3.5" gives 4; the range check comes after rounding.
  int64_t w = RoundHalfEven(v);
  if (w > kMaxMenuBorderWidth) return std::nullopt;
  return static_cast<int16_t>(w);
}

std::array<Text, 4> ItemNames(const ProjectSettings& s) {
  const Text* strings[4] = {&s.MenuStringNew, &s.MenuStringLoad, &s.MenuStringOptions, &s.MenuStringExit};
  std::array<Text, 4> names;
  for (int i = 0; i < 4; ++i) {
    names[i] = Trim(*strings[i]);
    if (names[i].empty()) names[i] = kDefaultNames[i];
  }
  return names;
}

bool RenameItem(ProjectSettings& s, std::array<Text, 4>& names, int index, std::string_view answer) {
  Text t = Trim(answer);
  if (t.empty() || index < 0 || index > 3) return false;
  names[index] = t;
  // All four strings are rewritten from names, so settings that were blank take whatever names
  // holds, such as ItemNames' defaults.
  s.MenuStringNew = names[0];
  s.MenuStringLoad = names[1];
  s.MenuStringOptions = names[2];
  s.MenuStringExit = names[3];
  return true;
}

}  // namespace zel
