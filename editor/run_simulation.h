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
struct ProjectModel;

// What the algorithm asks of its dialog.
class RunSimulationView {
 public:
  virtual ~RunSimulationView() = default;
  virtual void DisableStart() = 0;
  // Adds a progress line as the list's last, selected entry.
  virtual void ShowProgress(const Text& text) = 0;
  virtual void YieldEvents() = 0;
};

inline constexpr char kNoProjectOpen[] = "Please create or load a project first.";
inline constexpr char kSimulationNotSaved[] =
    "The project could not be saved, so the simulation was not started.";
inline constexpr char kWordListsMissing[] =
    "names.dat or words.dat is missing: no random servers were generated";
// The player's world keeps this many servers per first octet; more would
// only cost time and disk.
inline constexpr int16_t kMaxServersPerOctet = 200;
inline constexpr char kServersCapped[] = "RANDOM SERVER COUNT TOO HIGH - LIMITED TO 200 SERVERS PER OCTET";

// Whether the game may start; otherwise the message for a box titled
// "Error" (none: nothing to say).
struct SimulationVerdict {
  bool Start = false;
  Text Message;
  bool Critical = false;
};

// The random-server world of a project generated under `base` (its Data/S):
// the count per octet capped, nothing generated without the word lists, one
// progress line and one pause for events per octet.
void GenerateServerWorld(std::string_view base, const ProjectModel& project,
                         const std::function<void(const Text&)>& say, const std::function<void()>& yield);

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
