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

std::vector<Text> TextMenuCaptions(const ProjectSettings& s) {
  std::vector<Text> c = {s.MenuStringNew, s.MenuStringLoad, s.MenuStringOptions};
  if (s.MenuWebsite) c.emplace_back("Open Website");
  if (s.MenuCredits) c.emplace_back("Credits");
  if (s.MenuHelp) c.emplace_back("Help");
  c.push_back(s.MenuStringExit);
  return c;
}

TextMenuPreview LayOutTextMenu(const ProjectSettings& s, const TextMenuMeasurer& measure) {
  TextMenuPreview p;
  std::vector<Text> captions = TextMenuCaptions(s);
  double h = measure.LineHeight();
  double top = kMenuTemplateTop, widest = 0;
  for (size_t i = 0; i < captions.size(); ++i) {
    TextMenuItem item{captions[i], kMenuTemplateLeft, top, measure.CaptionWidth(captions[i]), h};
    bool exit = i + 1 == captions.size();
    if (!exit) widest = std::max(widest, item.Width);
    p.Items.push_back(item);
    top += h;
  }
  const TextMenuItem& last = p.Items.back();
  p.BoxHeight = last.Top + last.Height + 120;
  p.BoxWidth = widest + 480;
  for (TextMenuItem& item : p.Items) {
    item.Left += 120;
    if (s.MenuCenter) item.Left = CentredLeft(p.BoxWidth, item.Width);
  }
  return p;
}

float CentredLeft(double boxWidth, double itemWidth) {
  return static_cast<float>(boxWidth) / 2 - static_cast<float>(itemWidth) / 2;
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
