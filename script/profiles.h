#pragma once
// Player profiles: Saved/<player>.vqx (scrambled lines) beside the player's
// own copy of the server world in Saved/<player>/.
#include <string_view>

#include "core/model.h"
#include "core/text.h"

namespace zel {

// What a profile keeps of the play screen: its quick-list entries and the
// lock icons of its side menu, both numbered from 1. The play screen's state
// implements it; a profile without a play screen keeps neither.
class ProfileScreen {
 public:
  virtual ~ProfileScreen() = default;
  virtual int QuickListCount() const = 0;  // entries 1..count
  virtual Text QuickListCaption(int entry) const = 0;
  virtual void SetQuickListCaption(int entry, const Text& caption) = 0;
  virtual int LockIconCount() const = 0;  // side-menu entries 1..count
  virtual bool LockIconShown(int entry) const = 0;
  // Showing also brings the icon to the front, as the menu lock does.
  virtual void SetLockIconShown(int entry, bool shown) = 0;
};

// A player name names a file and a folder: letters, digits, blanks and
// - _ . ' only, not empty after trimming, no "..", at most 64 characters.
bool IsSafePlayerName(std::string_view playerName);

// Saved/<trimmed name>.vqx, matched without regard to case ("bob" finds
// Bob.vqx); empty for an unsafe name.
Text ProfileFilePath(std::string_view playerName);
// Saved/<trimmed name>/ with the final separator; empty for an unsafe name.
Text PlayerWorldFolder(std::string_view playerName);

Text ScrambleProfileLine(std::string_view line);
Text UnscrambleProfileLine(std::string_view line);

// The project variables copied into the runtime variables, with
// $randomname, $randomshortname and $randomplayername resolved.
void InitRuntimeVariables(const ProjectModel& model, GameTables& tables, std::string_view playerName);

// Replaces the player's world folder by a copy of Data/S with the project's
// custom servers added. Failing steps are skipped; false for an unsafe name,
// or an old world folder that cannot be removed (it is then left as it is).
bool CopyWorldToPlayer(const ProjectModel& model, std::string_view playerName);

// The profile's text, as SaveProfile writes it (the writer adds one line end).
Text ProfileText(std::string_view playerName, const GameTables& tables, const ProfileScreen* screen);

// Writes the profile in one write, replacing the file. Refuses (false) an
// unsafe player name, an empty path, and the file of a profile that failed
// to load in this game (so an autosave never replaces it with nothing).
bool SaveProfile(std::string_view profilePath, std::string_view playerName, GameTables& tables,
                 const ProfileScreen* screen);

// Restores the runtime variables, quick list and lock icons from a profile.
// An empty path does nothing (true). A file that is missing, unreadable or
// not a profile changes nothing and gives false; its path is then kept in
// tables.UnreadProfilePath so SaveProfile leaves that file alone.
bool LoadProfile(std::string_view profilePath, GameTables& tables, ProfileScreen* screen);

// A new game: copies the world, initialises the runtime variables and writes
// the first profile. Refuses (false, nothing written) an unsafe name. The
// caller has emptied the game files.
bool StartNewGame(std::string_view profilePath, std::string_view playerName, const ProjectModel& model,
                  GameTables& tables, const ProfileScreen* screen);

}  // namespace zel
