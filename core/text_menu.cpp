#include "core/text_menu.h"

namespace zel {

Text ShownMenuString(const Text& setting, const char* standard) {
  return Trim(setting).empty() ? Text(standard) : setting;
}

void CorrectMenuFont(ProjectSettings& s) {
  if (s.MenuFontSize == 0) s.MenuFontSize = 14;
  if (s.MenuFontName == "0") s.MenuFontName = "Verdana";
}

Text MenuFace(const ProjectSettings& s) {
  return Trim(s.MenuFontName).empty() ? Text("Verdana") : s.MenuFontName;
}

FontLook TextMenuLook(const ProjectSettings& s) {
  FontLook look;
  look.Name = s.MenuFontName == "0" ? Text(kTextMenuTemplate.Face) : MenuFace(s);
  look.Size = s.MenuFontSize == 0 ? static_cast<float>(kTextMenuTemplate.Points)
                                  : static_cast<float>(s.MenuFontSize);
  look.Bold = s.MenuBold;
  look.Italic = s.MenuItalic;
  look.ForeColor = s.MenuForeColor;
  return look;
}

std::vector<Text> TextMenuCaptions(const ProjectSettings& s) {
  std::vector<Text> c = {ShownMenuString(s.MenuStringNew, kMenuNewGame),
                         ShownMenuString(s.MenuStringLoad, kMenuLoadGame),
                         ShownMenuString(s.MenuStringOptions, kMenuOptions)};
  if (s.MenuWebsite) c.emplace_back("Open Website");
  if (s.MenuCredits) c.emplace_back("Credits");
  if (s.MenuHelp) c.emplace_back("Help");
  c.push_back(ShownMenuString(s.MenuStringExit, kMenuExitGame));
  return c;
}

}  // namespace zel
