#include "editor/distro_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/folder_walk.h"
#include "editor/distro.h"
#include "script/player_files.h"

namespace zel {

namespace {

// A folder held by its descriptor, opened from its parent's and never
// through a link.
class HeldFolder {
 public:
  HeldFolder(int parent, const char* name)
      : fd_(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
  ~HeldFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldFolder(HeldFolder&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  HeldFolder& operator=(HeldFolder&&) = delete;
  int Fd() const { return fd_; }
  bool Open() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Moves an entry to a name no entry has, whatever it is; false with errno
// EEXIST when one has.
bool MoveToFreeName(int from, const char* name, int to, const char* target) {
  if (::renameat2(from, name, to, target, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a look first.
  struct stat st;
  if (::fstatat(to, target, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(from, name, to, target) == 0;
}

// A profile and the world of its player, or either alone. Where a stopped
// build set one half aside already, the other joins it there: its name in
// Test plays and the number the whole play has there.
struct Play {
  const FolderEntry* Profile = nullptr;
  const FolderEntry* World = nullptr;
  Text ProfileAside, WorldAside;
  int Number = 0;
};

// How a move ended: moved, gone since the listing (no error), or why not.
struct MoveEnd {
  bool moved = false;
  int error = 0;
};

// Where the halves of a play lie when the build stops: in Saved, or in
// Test plays under the name given.
struct PlayPlace {
  Text profileAside, worldAside;
  bool putBack = false;
};

const char* WhyNotMoved(int error) {
  return error == EXDEV ? "Test plays is on another file system" : std::strerror(error);
}

class Clearing {
 public:
  Clearing(Text root, const TestPlays& aside, DistroUi& ui)
      : root_(std::move(root)), aside_(aside), ui_(ui) {}

  bool Run() {
    struct stat st;
    if (::lstat(root_.c_str(), &st) != 0) return true;  // made by the build
    if (S_ISLNK(st.st_mode)) {
      // A folder swapped in meanwhile is no link: it stays and is cleared.
      if (::unlink(root_.c_str()) == 0) {
        ui_.ShowProgress("Link removed: .");
        return true;
      }
      if (errno != EISDIR) return errno == ENOENT || NotRemoved(root_, "link");
    } else if (!S_ISDIR(st.st_mode)) {
      return true;  // told when the folder cannot be made
    }
    return RemoveLeftovers() && RemoveLinks() && SetAsidePlayers();
  }

 private:
  bool RemoveLeftovers();
  bool RemoveLinks();
  bool SetAsidePlayers();
  bool SetAsideSaved(int root, const FolderEntry& saved);
  bool LookAtTestPlays();
  bool HoldTestPlays(HeldFolder folder, std::vector<FolderEntry>& entries);
  std::vector<Play> PlaysOf(int saved, const std::vector<FolderEntry>& entries);
  static void JoinHalf(Play& play, std::vector<Text>& halves, const Text& player, bool profiles,
                       const std::unordered_set<Text>* ownNames);
  bool SetAside(int saved, const Play& play);
  MoveEnd MoveAside(int saved, const FolderEntry& entry, const Text& stem, const Text& ending, int& number,
                    const Text* renumberEnding);
  bool PutBack(int saved, const FolderEntry& world, const Text& aside);
  const char* OpenTestPlays();
  int FreeNumber(const Text& player, const Text& ending, int from) const;
  static Text Numbered(const Text& player, int number) {
    return number == 1 ? player : player + " " + std::to_string(number);
  }
  static int PlayNumber(std::string_view name, std::string_view player);

  bool NotRemoved(const Text& path, std::string_view what) {
    ui_.ShowProgress("STOPPED - could not remove " + Text(what) + ": " + path);
    ui_.ErrorBox("The " + Text(what) + " \"" + path +
                 "\" could not be removed, so no distribution was made.");
    return false;
  }
  bool NotWalked(const PassedOver& over) {
    const Text folder = over.path.empty() ? root_ : JoinPath(root_, over.path);
    if (over.tooDeep) {
      ui_.ShowProgress("STOPPED - too deep to walk (more than " + std::to_string(kDeepestWalk) +
                       " folders down): " + folder);
      ui_.ErrorBox("The folder \"" + folder + "\" lies more than " + std::to_string(kDeepestWalk) +
                   " folders down, too deep to look through, so no distribution was made.");
      return false;
    }
    return NotRead(folder);
  }
  bool NotRead(const Text& folder) {
    ui_.ShowProgress("STOPPED - could not read: " + folder);
    ui_.ErrorBox("The folder \"" + folder + "\" could not be read, so no distribution was made.");
    return false;
  }
  bool NotSetAside(const Play& play, int number, const FolderEntry& failed, const char* why,
                   const PlayPlace& place);

  const Text root_;
  const TestPlays& aside_;
  DistroUi& ui_;
  // Test plays, once looked at or once a player goes there, with the names
  // its entries take as the game matches names: without regard to case.
  std::optional<HeldFolder> testPlays_;
  std::unordered_set<Text> taken_;
  bool looked_ = false, told_ = false;
  // What stopped builds left there half set aside: worlds with no profile
  // of their name beside them, profiles with no world.
  std::vector<Text> loneWorlds_, loneProfiles_;
};

// What a build left that was stopped while it put a file in place (its
// temporaries, the program's private folder) never ships.
bool Clearing::RemoveLeftovers() {
  std::vector<Text> removed;
  Text failed;
  const bool ok = RemoveLeftoverTemporaries(root_, removed, failed);
  for (const Text& path : removed)
    ui_.ShowProgress("Left by a stopped build, removed: " +
                     path.substr(std::min(path.size(), root_.size() + 1)));
  if (ok) return true;
  ui_.ShowProgress("STOPPED - could not remove what a stopped build left: " + failed);
  ui_.ErrorBox("\"" + failed +
               "\", left by a build that was stopped, could not be removed, so no distribution was made.");
  return false;
}

// No link into this machine ships, and none leads a write of this build
// outside the folder.
bool Clearing::RemoveLinks() {
  Text failed;
  PassedOver over;
  const bool whole = WalkFolder(
      root_,
      [&](const FolderEntry& e) {
        if (e.kind != EntryKind::Link) return WalkStep::Into;
        // What was swapped in since the listing is no link: it stays.
        struct stat st;
        if (::fstatat(e.folder, e.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode))
          return WalkStep::Next;
        if (::unlinkat(e.folder, e.name.c_str(), 0) == 0) {
          ui_.ShowProgress("Link removed: " + e.path);
        } else if (errno != ENOENT && errno != EISDIR) {
          failed = e.path;
          return WalkStep::Stop;
        }
        return WalkStep::Next;
      },
      &over);
  if (!failed.empty()) return NotRemoved(JoinPath(root_, failed), "link");
  return whole || NotWalked(over);
}

// The game played in its folder leaves its players' profiles and worlds in
// Saved (any case); none ships, and none is lost: each goes to Test plays.
bool Clearing::SetAsidePlayers() {
  HeldFolder root(AT_FDCWD, root_.c_str());
  std::vector<FolderEntry> top;
  if (!root.Open() || !ListFolderAt(root.Fd(), {}, top)) return NotWalked({});
  for (const FolderEntry& e : top)
    if (e.kind == EntryKind::Folder && LowerCase(e.name) == "saved" && !SetAsideSaved(root.Fd(), e))
      return false;
  return true;
}

bool Clearing::SetAsideSaved(int root, const FolderEntry& saved) {
  HeldFolder folder(root, saved.name.c_str());
  if (!folder.Open()) return errno == ENOENT || errno == ELOOP || errno == ENOTDIR || NotWalked({saved.path});
  std::vector<FolderEntry> entries;
  if (!ListFolderAt(folder.Fd(), saved.path, entries)) return NotWalked({saved.path});
  const bool mayHoldPlays = std::any_of(entries.begin(), entries.end(), [](const FolderEntry& e) {
    return e.kind == EntryKind::Folder || !ProfilePlayer(e.name).empty();
  });
  if (mayHoldPlays && !LookAtTestPlays()) return false;
  for (const Play& play : PlaysOf(folder.Fd(), entries))
    if (!SetAside(folder.Fd(), play)) return false;
  return true;
}

// Test plays as the build finds it, before a play of Saved is paired: a
// half set aside there alone may be the other half of one. A file or a link
// in its place holds none.
bool Clearing::LookAtTestPlays() {
  if (looked_) return true;
  looked_ = true;
  HeldFolder folder(AT_FDCWD, aside_.folder.c_str());
  if (!folder.Open() && (errno == ENOENT || errno == ELOOP || errno == ENOTDIR)) return true;
  std::vector<FolderEntry> entries;
  if (!folder.Open() || !HoldTestPlays(std::move(folder), entries)) return NotRead(aside_.shown);
  for (const FolderEntry& e : entries) {
    const Text player = e.kind == EntryKind::File ? ProfilePlayer(e.name) : Text();
    if (e.kind == EntryKind::Folder && !taken_.count(LowerCase(e.name) + Text(kProfileEnding)))
      loneWorlds_.push_back(e.name);
    else if (!player.empty() && !taken_.count(LowerCase(player))) loneProfiles_.push_back(e.name);
  }
  return true;
}

// Holds Test plays from here on, its entries' names taken as the game
// matches names: without regard to case. False when it cannot be listed.
bool Clearing::HoldTestPlays(HeldFolder folder, std::vector<FolderEntry>& entries) {
  if (!ListFolderAt(folder.Fd(), {}, entries)) return false;
  for (const FolderEntry& e : entries) taken_.insert(LowerCase(e.name));
  testPlays_.emplace(std::move(folder));
  return true;
}

// Each profile with the world of its player, or else with the world a
// stopped build set aside; then the worlds no profile in Saved has, with
// the profile a stopped build set aside, or alone when they hold world files
// and nothing else.
std::vector<Play> Clearing::PlaysOf(int saved, const std::vector<FolderEntry>& entries) {
  std::vector<Text> players;
  for (const FolderEntry& e : entries)
    if (e.kind != EntryKind::Folder && !ProfilePlayer(e.name).empty())
      players.push_back(ProfilePlayer(e.name));
  // Each folder, and whether a profile's name or its contents make it a world.
  std::vector<std::pair<const FolderEntry*, bool>> folders;
  for (const FolderEntry& e : entries) {
    if (e.kind != EntryKind::Folder) continue;
    HeldFolder world(saved, e.name.c_str());
    std::vector<FolderEntry> contents;
    if (!world.Open() || !ListFolderAt(world.Fd(), {}, contents)) contents.clear();
    folders.emplace_back(&e, IsPlayerWorld(e.name, players, contents));
  }
  std::vector<Play> plays;
  for (const FolderEntry& e : entries) {
    const Text player = e.kind == EntryKind::Folder ? Text() : ProfilePlayer(e.name);
    if (player.empty()) continue;
    Play play;
    play.Profile = &e;
    for (auto& [folder, isWorld] : folders) {
      if (folder && isWorld && SamePlayerName(folder->name, player)) {
        play.World = std::exchange(folder, nullptr);
        break;
      }
    }
    plays.push_back(play);
  }
  std::vector<std::pair<Play, bool>> worlds;  // and whether it is one without a profile
  for (const auto& [folder, isWorld] : folders) {
    if (!folder) continue;
    Play play;
    play.World = folder;
    worlds.emplace_back(play, isWorld);
  }
  // A half joins the one of its own name first, and only then one set
  // aside under a number ("Ann 2" for Ann) that no entry of Saved has as
  // its own: "Ann 2" may be a player's own name.
  std::unordered_set<Text> own;
  for (const FolderEntry& e : entries)
    own.insert(LowerCase(e.kind == EntryKind::Folder ? e.name : ProfilePlayer(e.name)));
  for (const bool numbered : {false, true}) {
    for (Play& play : plays)
      if (!play.World && !play.Number)
        JoinHalf(play, loneWorlds_, ProfilePlayer(play.Profile->name), false, numbered ? &own : nullptr);
    for (auto& [play, isWorld] : worlds)
      if (!play.Number) JoinHalf(play, loneProfiles_, play.World->name, true, numbered ? &own : nullptr);
  }
  for (const auto& [play, isWorld] : worlds)
    if (isWorld || play.Number > 0) plays.push_back(play);
  return plays;
}

// The half of a play of `player` that a stopped build left alone in Test
// plays, taken for `play`: the one of the player's own name, or with
// `ownNames` the highest numbered one whose name no entry of Saved has.
void Clearing::JoinHalf(Play& play, std::vector<Text>& halves, const Text& player, bool profiles,
                        const std::unordered_set<Text>* ownNames) {
  auto half = halves.end();
  int number = 0;
  for (auto it = halves.begin(); it != halves.end(); ++it) {
    const Text name = profiles ? ProfilePlayer(*it) : *it;
    const int n = PlayNumber(name, player);
    if (ownNames ? n > 1 && n > number && !ownNames->count(LowerCase(name)) : n == 1) {
      half = it;
      number = n;
    }
  }
  if (half == halves.end()) return;
  (profiles ? play.ProfileAside : play.WorldAside) = *half;
  play.Number = number;
  halves.erase(half);
}

// A play keeps its name in Test plays, its world and profile together; a
// later play of the same name takes the next free number after it. The
// world goes first: a profile left behind by a stopped build is still known
// as a player's, and the next build puts it beside its world, while a world
// that holds more than world files is no longer known once its profile has
// gone.
bool Clearing::SetAside(int saved, const Play& play) {
  // Each keeps its own spelling: "BOB.VQX" and "bob" stay one player's.
  const Text player = play.Profile ? ProfilePlayer(play.Profile->name) : play.World->name;
  const Text ending = play.Profile ? play.Profile->name.substr(player.size()) : Text();
  const bool joins = play.Number > 0;
  int number = play.Number;
  PlayPlace place{play.ProfileAside, play.WorldAside};
  if (const char* why = OpenTestPlays())
    return NotSetAside(play, number, play.World ? *play.World : *play.Profile, why, place);
  if (!joins) number = FreeNumber(player, ending, 1);
  if (play.World) {
    const MoveEnd end = MoveAside(saved, *play.World, play.World->name, {}, number,
                                  joins ? nullptr : &ending);
    if (end.error) return NotSetAside(play, number, *play.World, WhyNotMoved(end.error), place);
    if (end.moved) place.worldAside = Numbered(play.World->name, number);
  }
  if (!play.Profile) return true;
  const MoveEnd end = MoveAside(saved, *play.Profile, player, ending, number,
                                play.World || joins ? nullptr : &ending);
  if (!end.error) return true;
  // The world moved by this build goes back to its profile where it can.
  if (play.World && !place.worldAside.empty() && PutBack(saved, *play.World, place.worldAside)) {
    place.worldAside.clear();
    place.putBack = true;
  }
  return NotSetAside(play, number, *play.Profile, WhyNotMoved(end.error), place);
}

// Moves `entry` to "<stem n><ending>" in Test plays. Where that name is
// taken, a play with no other half placed yet takes the next number free for
// its stem with and without `renumberEnding`; any other fails.
MoveEnd Clearing::MoveAside(int saved, const FolderEntry& entry, const Text& stem, const Text& ending,
                            int& number, const Text* renumberEnding) {
  for (;; number = FreeNumber(stem, *renumberEnding, number + 1)) {
    const Text target = Numbered(stem, number) + ending;
    if (MoveToFreeName(saved, entry.name.c_str(), testPlays_->Fd(), target.c_str())) {
      taken_.insert(LowerCase(target));
      // Short enough for the progress list, below the line that says
      // where Test plays lies.
      ui_.ShowProgress("Test play set aside: " + entry.path + " -> " + JoinPath(kTestPlaysFolder, target));
      return {true, 0};
    }
    const int why = errno;
    struct stat st;
    // Gone since the listing: nothing left to set aside.
    if (why == ENOENT && ::fstatat(saved, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
    if ((why != EEXIST && why != ENOTEMPTY) || !renumberEnding) return {false, why};
    taken_.insert(LowerCase(target));
  }
}

bool Clearing::PutBack(int saved, const FolderEntry& world, const Text& aside) {
  if (!MoveToFreeName(testPlays_->Fd(), aside.c_str(), saved, world.name.c_str())) return false;
  taken_.erase(LowerCase(aside));
  ui_.ShowProgress("Test play put back: " + JoinPath(kTestPlaysFolder, aside) + " -> " + world.path);
  return true;
}

// The build stops with the play whole where it was, or, where a half could
// not come back or was set aside by an earlier build, with each half named
// where it lies.
bool Clearing::NotSetAside(const Play& play, int number, const FolderEntry& failed, const char* why,
                           const PlayPlace& place) {
  const auto where = [](const FolderEntry* inSaved, const Text& aside) {
    return aside.empty() ? inSaved->path : JoinPath(kTestPlaysFolder, aside);
  };
  Text lies;
  if (play.Profile || !place.profileAside.empty()) lies = where(play.Profile, place.profileAside);
  if (play.World || !place.worldAside.empty())
    lies += (lies.empty() ? "" : " and ") + where(play.World, place.worldAside);
  // Each line short enough to read whole in the dialog's list.
  ui_.ShowProgress("Not moved: " + Text(why));
  ui_.ShowProgress("Test play stays at: " + lies);
  ui_.ShowProgress("STOPPED - could not set aside: " + failed.path);
  Text box = "The test play \"" + failed.path + "\" could not be moved to \"" + aside_.shown + "\" (" + why +
             "), so no distribution was made. ";
  if (place.profileAside.empty() && place.worldAside.empty()) {
    box += place.putBack ? "The play stays whole in Saved: its world, moved first, was put back."
                         : "The play stays whole in Saved: nothing of it was moved.";
    box += " Move it to Test plays by hand, then build again.";
  } else {
    const bool worldAside = !place.worldAside.empty();
    const char* const aside = worldAside ? "world" : "profile";
    const char* const left = worldAside ? "profile" : "world";
    // The name the half left in Saved takes there, its ending as it is.
    const Text& inSaved = worldAside ? play.Profile->name : play.World->name;
    const Text stem = worldAside ? ProfilePlayer(inSaved) : inSaved;
    const Text name = Numbered(stem, number) + inSaved.substr(stem.size());
    box += "Its " + Text(aside) + " lies in Test plays as \"" +
           (worldAside ? place.worldAside : place.profileAside) + "\", its " + left +
           " still in Saved: a build that can move the " + left + " puts it beside the " + aside + " as \"" +
           name + "\", or move it there by hand.";
  }
  ui_.ErrorBox(box);
  return false;
}

int Clearing::FreeNumber(const Text& player, const Text& ending, int from) const {
  for (int number = from;; ++number) {
    const Text stem = LowerCase(Numbered(player, number));
    if (!taken_.count(stem) && !taken_.count(stem + LowerCase(ending))) return number;
  }
}

// The number a play of `player` has in Test plays by the name `name`: 1 for
// the player's name itself, n for "<player> n"; 0 when it is another's.
int Clearing::PlayNumber(std::string_view name, std::string_view player) {
  if (SamePlayerName(name, player)) return 1;
  if (name.size() < player.size() + 2 || name[player.size()] != ' ' ||
      !SamePlayerName(name.substr(0, player.size()), player))
    return 0;
  const std::string_view digits = name.substr(player.size() + 1);
  // As Numbered writes it: no sign, no leading 0, from 2 on.
  if (digits.size() > 9 || digits[0] == '0' ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  const int number = std::stoi(Text(digits));
  return number >= 2 ? number : 0;
}

// Made when the first player goes there; a link in its place is not
// followed. Null once open, else why not.
const char* Clearing::OpenTestPlays() {
  if (!testPlays_) {
    if (::mkdir(aside_.folder.c_str(), 0777) != 0 && errno != EEXIST) return std::strerror(errno);
    HeldFolder folder(AT_FDCWD, aside_.folder.c_str());
    if (!folder.Open())
      return errno == ELOOP || errno == ENOTDIR ? "Test plays is not a folder" : std::strerror(errno);
    std::vector<FolderEntry> entries;
    if (!HoldTestPlays(std::move(folder), entries)) return "Test plays could not be read";
  }
  if (!told_) ui_.ShowProgress("Setting test plays aside in " + aside_.shown);
  told_ = true;
  return nullptr;
}

}  // namespace

TestPlays TestPlaysOf(std::string_view projectName) {
  return {JoinPath(ProjectPath(projectName), kTestPlaysFolder),
          JoinPath(JoinPath("Data", ProjectFolderName(projectName)), kTestPlaysFolder)};
}

bool ClearDistroFolder(const Text& distro, const TestPlays& aside, DistroUi& ui) {
  return Clearing(NativePath(distro), aside, ui).Run();
}

}  // namespace zel
