#include "editor/run_simulation.h"

#include "core/files.h"
#include "editor/session.h"
#include "game/game_app.h"
#include "script/world.h"

namespace zel {

GameRun::~GameRun() = default;

void GenerateServerWorld(std::string_view base, const ProjectModel& project,
                         const std::function<void(const Text&)>& say, const std::function<void()>& yield) {
  int16_t perOctet = ServersPerOctet(project.RandomServerCount);
  if (perOctet > kMaxServersPerOctet) {
    say(kServersCapped);
    perOctet = kMaxServersPerOctet;
  }
  // The loaders would leave the lists empty and every server nameless.
  if (perOctet > 0 &&
      (!FileExists(JoinPath(DataPath(), "names.dat")) || !FileExists(JoinPath(DataPath(), "words.dat")))) {
    say(kWordListsMissing);
    perOctet = 0;
  }
  auto scratch = std::make_unique<GameTables>();
  GenerateWorld(base, project, *scratch, perOctet, [&](int octet) {
    say("GENERATING RANDOM SERVERS - " + NumberText(static_cast<int64_t>(octet)) + ".*.*.*");
    yield();
  });
}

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
