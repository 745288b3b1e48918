#include "menudesign/text_menu.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {
constexpr const char* kDefaultNames[4] = {"New Game", "Load Game", "Options", "Exit Game"};
}

void CorrectMenuFont(ProjectSettings& s) {
  if (s.MenuFontSize == 0) s.MenuFontSize = 14;
  if (s.MenuFontName == "0") s.MenuFontName = "Verdana";
}

Text MenuFace(const ProjectSettings& s) {
  return Trim(s.MenuFontName).empty() ? Text("Verdana") : s.MenuFontName;
}

namespace {
Text Shown(const Text& setting, const char* standard) { return Trim(setting).empty() ? Text(standard) : setting; }
}  // namespace

std::vector<Text> TextMenuCaptions(const ProjectSettings& s) {
  std::vector<Text> c = {Shown(s.MenuStringNew, kDefaultNames[0]), Shown(s.MenuStringLoad, kDefaultNames[1]),
                         Shown(s.MenuStringOptions, kDefaultNames[2])};
  if (s.MenuWebsite) c.emplace_back("Open Website");
  if (s.MenuCredits) c.emplace_back("Credits");
  if (s.MenuHelp) c.emplace_back("Help");
  c.push_back(Shown(s.MenuStringExit, kDefaultNames[3]));
  return c;
}

MenuOutline OutlineAround(double boxLeft, double boxTop, double boxWidth, double boxHeight, int w) {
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
  if (!(v >= 1)) return std::nullopt;
  int64_t w = RoundHalfEven(v);
  if (w > kMaxMenuBorderWidth) return std::nullopt;
  return static_cast<int16_t>(w);
}

std::array<Text, 4> ItemNames(const ProjectSettings& s) {
  const Text* strings[4] = {&s.MenuStringNew, &s.MenuStringLoad, &s.MenuStringOptions,
                            &s.MenuStringExit};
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
  s.MenuStringNew = names[0];
  s.MenuStringLoad = names[1];
  s.MenuStringOptions = names[2];
  s.MenuStringExit = names[3];
  return true;
}

}  // namespace zel
