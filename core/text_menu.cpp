/*
 * Builds the text main menu's captions from the project settings and corrects its font in place.
 */
#include "core/text_menu.h"

namespace zel {

// A blank or spaces-only setting shows the standard caption; a non-blank setting is returned
// untrimmed.
Text ShownMenuString(const Text& setting, const char* standard) {
  return Trim(setting).empty() ? Text(standard) : setting;
}

void CorrectMenuFont(ProjectSettings& s) {
  if (s.TextMenuLook.Size == 0) s.TextMenuLook.Size = kTextMenuTemplate.Points;
  if (s.TextMenuLook.Name == "0") s.TextMenuLook.Name = Text(kTextMenuTemplate.Face);
}

std::vector<Text> TextMenuCaptions(const ProjectSettings& s) {
  std::vector<Text> c = {ShownMenuString(s.MenuStringNew, kMenuNewGame),
                         ShownMenuString(s.MenuStringLoad, kMenuLoadGame),
                         ShownMenuString(s.MenuStringOptions, kMenuOptions)};
  // The optional entries go between Options and the exit entry in this fixed order, so the menu
  // has four to seven captions.
  if (s.MenuWebsite) c.emplace_back("Open Website");
  if (s.MenuCredits) c.emplace_back("Credits");
  if (s.MenuHelp) c.emplace_back("Help");
  c.push_back(ShownMenuString(s.MenuStringExit, kMenuExitGame));
  return c;
}

}  // namespace zel
