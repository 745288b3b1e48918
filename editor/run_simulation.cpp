#include "editor/run_simulation.h"

#include "core/files.h"
#include "editor/session.h"
#include "game/game_app.h"
#include "script/world.h"

namespace zel {

GameRun::~GameRun() = default;

SimulationVerdict PrepareSimulation(EditorSession& session, RunSimulationView& view) {
  SimulationVerdict v;
  view.DisableStart();
  if (!session.ProjectOpen()) {
    v.Message = kNoProjectOpen;
    return v;
  }
  const ProjectModel& project = session.Project;
  int16_t perOctet = ServersPerOctet(project.RandomServerCount);
  if (perOctet > kMaxServersPerOctet) {
    view.lSay(kServersCapped);
    perOctet = kMaxServersPerOctet;
  }
  // The loaders would leave the lists empty and every server nameless.
  if (perOctet > 0 && (!FileExists(JoinPath(DataPath(), "names.dat")) ||
                       !FileExists(JoinPath(DataPath(), "words.dat")))) {
    view.lSay(kWordListsMissing);
    perOctet = 0;
  }
  {
    auto scratch = std::make_unique<GameTables>();
    GenerateWorld(AppFolder(), project, *scratch, perOctet, [&view](int octet) {
      view.lSay("GENERATING RANDOM SERVERS - " + NumberText(static_cast<int64_t>(octet)) + ".*.*.*");
      view.YieldEvents();
    });
  }
  view.YieldEvents();
  SaveResult saved = session.Save("", 1);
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
