/*
 * Prepares a simulation run: disables Start, refuses when no project is open, generates the server
 * world while feeding progress lines to the view and pumping events, then saves the project and
 * turns the save result into a verdict.
 */
#include "editor/run_simulation.h"

#include "core/files.h"
#include "editor/session.h"
#include "editor/world_generation.h"
#include "game/game_app.h"

namespace zel {

// Defined here, where game/game_app.h is included, so the unique_ptr member is destroyed with
// GameRuntime complete.
GameRun::~GameRun() = default;

SimulationVerdict PrepareSimulation(EditorSession& session, RunSimulationView& view) {
  SimulationVerdict v;
  view.DisableStart();
  if (!session.ProjectOpen()) {
    v.Message = kNoProjectOpen;
    return v;
  }
  GenerateServerWorld(
      AppFolder(), session.Project, [&view](const Text& line) { view.ShowProgress(line); },
      [&view] { view.YieldEvents(); });
  view.YieldEvents();
  // Only a Failed save blocks the start; any other result lets the game run.
  SaveResult saved = session.SaveProject();
  view.YieldEvents();
  // A scrambled project is never written: the game reads its own file.
  if (saved == SaveResult::Failed) {
    v.Message = kSimulationNotSaved;
    v.Critical = true;
    return v;
  }
  v.Start = true;
  return v;
}

}  // namespace zel
