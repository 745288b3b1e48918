#pragma once
// Everything one running game needs, in one object: its session (project,
// tables, state), its sound device, the player's options, its host and its
// windows. The trevix program makes one; the editor's Run Simulation makes
// one per run with a host of its own.
#include <functional>
#include <memory>
#include <optional>

#include "core/media.h"
#include "core/menu_store.h"
#include "core/options.h"
#include "game/game_host.h"
#include "game/menu_hooks.h"

namespace zel {

class GameMenuDialogs;
class GameSession;
class MessageBoxes;
class CreditsScreen;
class MainMenuScreen;
class SplashScreen;

struct GameRuntimeSetup {
  MediaCommandSink* Sound = nullptr;      // none: the SDL device
  OptionStore* Options = nullptr;         // none: the per-user option files
  const ScreenMetrics* Screen = nullptr;  // none: the primary screen
  MessageBoxes* Boxes = nullptr;          // none: real message boxes
  // The menu covers the screen as a full-screen window (off for tests and
  // for windows smaller than the screen).
  bool FullScreen = true;
  // This platform never switches the display, so the player is only asked
  // where a switch is possible.
  bool CanSwitchDisplay = false;
  // Opens the game's web page; false when it could not. None: the browser.
  std::function<bool(std::string_view)> OpenPage{};
  // The project to play; none: the one Data/pname.dat names.
  std::optional<Text> ProjectName{};
};

class GameRuntime {
 public:
  explicit GameRuntime(GameHost& host, GameRuntimeSetup setup = {});
  ~GameRuntime();
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;

  // Attach before Start to replace the game's own dialogs or to add the
  // menu-screen dynamics. The runtime does not own them.
  void SetDialogs(MenuDialogs* dialogs) { dialogs_ = dialogs; }
  void SetDynamics(MenuDynamics* dynamics) { dynamics_ = dynamics; }
  // The play screen the profile dialog hands over to; the runtime owns it.
  void AttachPlayScreen(std::unique_ptr<PlayScreenHost> playScreen);
  PlayScreenHost& PlayScreen() { return playScreen_ ? *playScreen_ : noPlayScreen_; }
  // Unloads the play screen when the game ends while it is loaded.
  std::function<void()> UnloadPlayScreen;

  // Shows the splash; its timer brings up the main menu.
  void Start();
  // What the splash timer does: loads and shows the main menu, then reads
  // its settings a second time. False when the player chose to leave.
  bool ShowMenu();
  // Ends the game from outside: the splash stops, the main menu closes as
  // on the player's Exit (the host is told) and nothing shows afterwards.
  void End();

  GameSession& Session() { return *session_; }
  Media& Sound() { return *media_; }
  OptionStore& Options() { return *options_; }
  const ScreenMetrics& Screen() const { return *screen_; }
  // The message boxes of this game: the setup's, or the real ones.
  MessageBoxes* MessageBoxesInUse() const { return setup_.Boxes; }
  SplashScreen* Splash() const { return splash_.get(); }
  MainMenuScreen* Menu() const { return menu_.get(); }

 private:
  void UnloadSplash();

  GameHost& host_;
  GameRuntimeSetup setup_;
  std::unique_ptr<MediaCommandSink> ownSink_;
  std::unique_ptr<OptionStore> ownOptions_;
  std::unique_ptr<ScreenMetrics> ownScreen_;
  std::unique_ptr<Media> media_;
  OptionStore* options_ = nullptr;
  const ScreenMetrics* screen_ = nullptr;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<PlayScreenHost> playScreen_;
  PlayScreenHost noPlayScreen_;
  std::unique_ptr<GameMenuDialogs> ownDialogs_;
  MenuDialogs* dialogs_ = nullptr;
  MenuDynamics* dynamics_ = nullptr;
  std::unique_ptr<SplashScreen> splash_;
  std::unique_ptr<MainMenuScreen> menu_;
  bool ended_ = false;
};

}  // namespace zel
