#pragma once
// The game's text main menu on the project settings, shared by the game's
// menu screen and the menu designer's preview: the entries' captions and the
// correction of their font. No widget here.
#include <vector>

#include "core/font_look.h"
#include "core/settings_keys.h"
#include "core/text.h"

namespace zel {

// A menu string the project leaves blank shows its standard caption, so a
// project that names no entries still has a menu to start and leave by.
inline constexpr const char* kMenuNewGame = "New Game";
inline constexpr const char* kMenuLoadGame = "Load Game";
inline constexpr const char* kMenuOptions = "Options";
inline constexpr const char* kMenuExitGame = "Exit Game";
Text ShownMenuString(const Text& setting, const char* standard);

// Font size 0 becomes 14 and the font "0" becomes "Verdana"; the corrected
// values stay in the settings. The entries are drawn in TextMenuLook on
// kTextMenuTemplate, whose Verdana also stands in for a blank name.
void CorrectMenuFont(ProjectSettings& s);
// The entry captions in menu order, as the game's main menu shows them: a
// blank name shows its standard caption; never a high-scores entry.
std::vector<Text> TextMenuCaptions(const ProjectSettings& s);

}  // namespace zel
