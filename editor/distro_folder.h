#pragma once
// A distribution folder made ready for a build: before the build writes,
// what no package ships goes, each told on the progress list. What a
// stopped build left and links are removed; the players that test plays of
// the built game left in Saved are set aside in the project's "Test plays"
// folder, never deleted, each play whole: one a stopped build left half
// there is made whole.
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

// False when the build must stop: it has then said why, on the progress
// list and in an error box, and nothing of the folder was lost.
bool ClearDistroFolder(const Text& distro, const TestPlays& aside, DistroUi& ui);

}  // namespace zel
