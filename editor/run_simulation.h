#pragma once
// Run Simulation without its window: the server world generated into the
// application's Data/S, the project saved, and the game run that the editor
// holds (one at a time, each on a fresh session read from disk).
#include <QObject>
#include <functional>
#include <memory>

#include "core/text.h"
#include "game/game_host.h"

namespace zel {

class EditorSession;
class GameRuntime;

// What the algorithm asks of its dialog.
class RunSimulationView {
 public:
  virtual ~RunSimulationView() = default;
  virtual void DisableStart() = 0;
  // Adds a progress line as the list's last, selected entry.
  virtual void ShowProgress(const Text& text) = 0;
  virtual void YieldEvents() = 0;
};

inline constexpr char kSimulationNotSaved[] =
    "The project could not be saved, so the simulation was not started.";

// Whether the game may start; otherwise the message for a box titled
// "Error" (none: nothing to say).
struct SimulationVerdict {
  bool Start = false;
  Text Message;
  bool Critical = false;
};

// "Start Simulation" up to the game's start: disables the button,
// generates the world into the application folder, saves the project.
SimulationVerdict PrepareSimulation(EditorSession& session, RunSimulationView& view);

// A game's host inside the editor: the game's end lets this run go and the
// editor goes on.
class EditorGameHost : public GameHost {
 public:
  std::function<void()> Ended;
  void EndProgram() override {
    if (Ended) Ended();
  }
};

// One run: its host and its runtime, deleted together once the handlers on
// the stack have returned.
class GameRun : public QObject {
  Q_OBJECT
 public:
  GameRun() = default;
  ~GameRun() override;
  EditorGameHost Host;
  std::unique_ptr<GameRuntime> Runtime;
  bool Released = false;
};

}  // namespace zel
