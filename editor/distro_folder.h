#pragma once
// A distribution folder made ready for a build: before the build writes,
// what no package ships goes, each told on the progress list. What a
// stopped build left and links are removed; the players that test plays of
// the built game left in Saved are set aside in the project's "Test plays"
// folder, never deleted, each play whole: the one a stopped build was
// moving is finished by the record it kept (distro_play_record.h).
#include <string_view>

#include "core/text.h"

namespace zel {

class DistroUi;

inline constexpr char kTestPlaysFolder[] = "Test plays";

// Where a build sets players aside: the project folder's "Test plays",
// beside Distro; `shown` is how the progress list names it.
struct TestPlays {
  Text folder;
  Text shown;
};
TestPlays TestPlaysOf(std::string_view projectName);

// Not ready when the build must stop: it has then said why, on the progress
// list and in an error box, and nothing of the folder was lost. The plays
// this build moved to Test plays, whole or the rest of one, are counted.
struct FolderCleared {
  bool ready = false;
  int playsSetAside = 0;
};
FolderCleared ClearDistroFolder(const Text& distro, const TestPlays& aside, DistroUi& ui);

}  // namespace zel
