#pragma once
// The record a build keeps in Test plays of the play it is moving there from
// the game's Saved. It names the play's halves exactly and reaches the disk
// before the play's first rename; after the last it says that nothing is
// moving. A build killed in between leaves the next one the very halves to
// finish, where names alone could not tell a half from a whole entry. The
// record stays once written: a Test plays that holds one is kept by
// records, and no lone entry in it is ever a half.
#include <optional>
#include <string_view>

#include "core/text.h"

namespace zel {

// Hidden, and a file whose name does not end in ".vqx": no play's name.
// It lies in Test plays, beside the plays it names and never in Distro, so
// no package ships it, and it goes with the folder wherever the author
// moves that.
inline constexpr char kPlayRecordName[] = ".zelvorn-test-plays";

// A play on its way from the Saved folder of Distro named `saved`: each
// half's name in Saved and the name it takes in Test plays, both empty for
// a half the play has not.
struct PlayMove {
  Text saved, world, worldAside, profile, profileAside;
};

struct PlayRecord {
  enum class State { Missing, Idle, Moving, Unusable };
  State state = State::Missing;
  PlayMove move;  // while Moving
  Text why;       // while Unusable: what is wrong with it
};

// The game's Saved folder of Distro, in any case, as a project written on
// Windows may spell it.
bool IsSavedFolderName(std::string_view name);

// The record in the folder open as `testPlays`: never read through a link,
// from a FIFO, or from a put that was killed before it was renamed into place.
PlayRecord ReadPlayRecord(int testPlays);

// Puts the record in the folder open as `testPlays` (a play moving, or none
// with nullopt) as every file is put, flushed with its folder. False when
// it could not be.
bool WritePlayRecord(int testPlays, const std::optional<PlayMove>& move);

}  // namespace zel
