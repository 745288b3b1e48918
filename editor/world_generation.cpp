/*
 * Generates a project's random-server world under base, then reports which of its expected files
 * are absent. The per-octet count is capped with a message and set to zero when either word list
 * is missing, all before GenerateWorld runs. Each octet the generator reports produces a progress
 * line and a yield.
 */
#include "editor/world_generation.h"

#include <memory>

#include "core/files.h"
#include "core/model.h"
#include "script/player_files.h"
#include "script/world.h"

namespace zel {

std::vector<Text> GenerateServerWorld(std::string_view base, const ProjectModel& project,
                                      const std::function<void(const Text&)>& say,
                                      const std::function<void()>& yield) {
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
  // The generator writes without telling; what it left is what counts.
  std::vector<Text> missing;
  // With zero servers per octet no files were expected, so the list stays empty.
  if (perOctet <= 0) return missing;
  const Text world = JoinPath(base, "Data/S");
  std::vector<Text> names;
  // The expected set is one server file per octet plus the DNS file, all in Data/S.
  for (int n = 1; n <= kWorldOctets; ++n) names.push_back(ServerFileName(n));
  names.emplace_back(kDnsFileName);
  for (const Text& name : names)
    if (!FileExists(JoinPath(world, name))) missing.push_back(JoinPath(world, name));
  return missing;
}

}  // namespace zel
