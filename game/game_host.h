#pragma once
// Who ends a game. Standalone, ending the game ends the program; inside the
// editor the host only closes the game's windows and the editor goes on.
namespace zel {

class GameHost {
 public:
  virtual ~GameHost() = default;
  // Called once when the game ends (the main menu closing). The runtime is
  // still on the call stack: a host must not destroy it synchronously.
  virtual void EndProgram() = 0;
  // Called instead when the game cannot start at all (the player has been
  // told why). A standalone program ends with a failure status.
  virtual void CannotStart() { EndProgram(); }
};

// The standalone program: leaves the event loop with exit code 0, or 1
// when the game could not start.
class QuitApplicationHost : public GameHost {
 public:
  void EndProgram() override;
  void CannotStart() override;
};

}  // namespace zel
