#pragma once
// What the main menu hands over to the other parts of the game: the menu
// dialogs and the animated decorations of the menu screen. Each default does
// nothing, so the menu runs before those parts are attached.
#include <cstdint>
#include <functional>
#include <string_view>

namespace zel {

class GameSession;
class MainMenuScreen;

// The hand-over from the menu to the play screen, which is built on the
// menu and filled in from above. One play screen at a time.
class PlayScreenHost {
 public:
  virtual ~PlayScreenHost() = default;
  // Shows the play screen for the session's player; a play screen still
  // shown goes first, saving nothing. backToMenu shows the menu again with
  // its music when the player leaves. False when no play screen was shown.
  virtual bool ShowPlayScreen(GameSession& session, std::function<void()> backToMenu) { return false; }
  // Removes the play screen from outside (the menu closing, Run Simulation):
  // nothing is saved and the menu is not called.
  virtual void UnloadPlayScreen() {}
};

// The modal dialogs behind the menu entries. Each call shows its dialog
// modally and returns when it has closed.
class MenuDialogs {
 public:
  virtual ~MenuDialogs() = default;
  // New Game (loadMode false) or Load Game (true); the menu has set its
  // ProfileDialogLoadMode to the same value before the call.
  virtual void ShowProfileDialog(MainMenuScreen& menu, bool loadMode) {}
  virtual void ShowOptions(MainMenuScreen& menu) {}
  virtual void ShowHighScores(MainMenuScreen& menu) {}
};

// The menu screen's dynamics and text flows. The menu picks the records and
// lock entries (MainMenuScreen::StartMenuDynamics); these build and place them.
class MenuDynamics {
 public:
  virtual ~MenuDynamics() = default;
  // Builds the "menudynamic" record of DynamicTable slot `index` and starts
  // its timer; adds one to menu.MenuDynamicCount.
  virtual void LoadDynamics(MainMenuScreen& menu, int16_t index) {}
  // Places the items of the dynamic built from slot `index` as `spec` says.
  virtual void LockPosition(MainMenuScreen& menu, std::string_view spec, int16_t index,
                            std::string_view type) {}
  // Stops and removes every running text flow; safe at any time.
  virtual void ClearTextFlows(MainMenuScreen& menu) {}
};

}  // namespace zel
