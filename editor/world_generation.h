#pragma once
// The random-server world that Run Simulation generates into the
// application folder and the distribution builder into its own folder.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zel {

struct ProjectModel;

inline constexpr char kWordListsMissing[] =
    "names.dat or words.dat is missing: no random servers were generated";
// The player's world keeps this many servers per first octet; more would
// only cost time and disk.
inline constexpr int16_t kMaxServersPerOctet = 200;
inline constexpr char kServersCapped[] = "RANDOM SERVER COUNT TOO HIGH - LIMITED TO 200 SERVERS PER OCTET";

// The random-server world of a project generated under `base` (its Data/S):
// dns.dat removed, the count per octet capped, nothing generated without the
// word lists, one progress line and one pause for events per octet. Returns
// the world's files that were to be written and are not there as files.
std::vector<Text> GenerateServerWorld(std::string_view base, const ProjectModel& project,
                                      const std::function<void(const Text&)>& say,
                                      const std::function<void()>& yield);

}  // namespace zel
