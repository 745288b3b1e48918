#pragma once
// The menu's dialogs as the game runs them: the profile dialog hands over to
// the play screen, options and high scores open over the menu.
#include "game/menu_hooks.h"

namespace zel {

class GameRuntime;

class GameMenuDialogs : public MenuDialogs {
 public:
  explicit GameMenuDialogs(GameRuntime& runtime) : runtime_(runtime) {}
  void ShowProfileDialog(MainMenuScreen& menu, bool loadMode) override;
  void ShowOptions(MainMenuScreen& menu) override;
  void ShowHighScores(MainMenuScreen& menu) override;
  // Removes the play screen without saving, as closing the menu does.
  void UnloadPlayScreen();

 private:
  GameRuntime& runtime_;
};

}  // namespace zel
