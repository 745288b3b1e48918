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
#include "editor/distro_play_record.h"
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

// A profile and the world of its player, or either alone. Where an older
// build, which kept no record, was stopped with one half set aside, the
// other joins it there: its name in Test plays and the number the whole
// play has there.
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
// Test plays under the name given; and the name each takes there.
struct PlayPlace {
  Text profileAside, worldAside;
  Text profileTarget, worldTarget;
  bool putBack = false;
};

const char* WhyNotMoved(int error) {
  return error == EXDEV ? "Test plays is on another file system" : std::strerror(error);
}

// A Saved folder of Distro, held, with its entries and the plays among them.
struct SavedFolder {
  const FolderEntry* entry;
  HeldFolder folder;
  std::vector<FolderEntry> entries;
  std::vector<Play> plays;
};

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
  int PlaysSetAside() const { return setAside_; }

 private:
  bool RemoveLeftovers();
  bool RemoveLinks();
  bool SetAsidePlayers();
  bool FinishRecordedPlay(int root, const std::vector<FolderEntry>& top);
  bool PutBackAll(int saved, const Play& play, PlayPlace& place);
  bool LookAtSaved(int root, const FolderEntry& saved, std::vector<SavedFolder>& folders);
  bool LookAtTestPlays();
  bool TakeNames(std::vector<FolderEntry>& entries);
  bool HoldExistingTestPlays();
  std::vector<Play> PlaysOf(int saved, const std::vector<FolderEntry>& entries);
  static void JoinHalf(Play& play, std::vector<Text>& halves, const Text& player, bool profiles,
                       const std::unordered_set<Text>* ownNames);
  bool SetAside(const SavedFolder& saved, const Play& play);
  bool Join(int saved, const Play& play, PlayPlace& place);
  MoveEnd MoveAside(int saved, const FolderEntry& entry, const Text& target);
  bool PutBack(int saved, const FolderEntry& half, const Text& aside);
  const char* OpenTestPlays();
  void TellTestPlays() {
    if (!told_) ui_.ShowProgress("Setting test plays aside in " + aside_.shown);
    told_ = true;
  }
  // The renames of a play on disk before its record says it is done.
  bool SyncFolders(int saved) { return ::fsync(saved) == 0 && ::fsync(testPlays_->Fd()) == 0; }
  // The record says nothing moves, once the renames before it are on disk;
  // else it keeps naming the play, which the next build finds where it lies.
  bool PlayMoved(int saved) {
    return saved >= 0 && SyncFolders(saved) && WritePlayRecord(testPlays_->Fd(), std::nullopt);
  }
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
  bool RecordNotRead(const Text& why);
  bool RecordNotWritten();
  bool NotSetAside(const Play& play, const FolderEntry& failed, const char* why, const PlayPlace& place);

  const Text root_;
  const TestPlays& aside_;
  DistroUi& ui_;
  // Test plays, once looked at or once a player goes there, with the names
  // its entries take as the game matches names: without regard to case;
  // the record's name, which no play takes, among them.
  std::optional<HeldFolder> testPlays_;
  std::unordered_set<Text> taken_{Text(kPlayRecordName)};
  bool looked_ = false, told_ = false;
  // Whether Test plays holds a play record: then every lone entry there is
  // whole, as its build set it aside.
  bool keptByRecords_ = false;
  // What older builds, which kept no record, left there half set aside:
  // worlds with no profile of their name beside them, profiles with no world.
  std::vector<Text> loneWorlds_, loneProfiles_;
  int setAside_ = 0;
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
// The play a stopped build was moving is finished first, by its record.
bool Clearing::SetAsidePlayers() {
  HeldFolder root(AT_FDCWD, root_.c_str());
  std::vector<FolderEntry> top;
  if (!root.Open() || !ListFolderAt(root.Fd(), {}, top)) return NotWalked({});
  if (!FinishRecordedPlay(root.Fd(), top)) return false;
  std::vector<SavedFolder> saved;
  for (const FolderEntry& e : top)
    if (e.kind == EntryKind::Folder && IsSavedFolderName(e.name) && !LookAtSaved(root.Fd(), e, saved))
      return false;
  // What an older build left half set aside is joined, one rename each,
  // before this build writes a record: once one is there, no half is left.
  for (const bool joins : {true, false})
    for (const SavedFolder& folder : saved)
      for (const Play& play : folder.plays)
        if ((play.Number > 0) == joins && !SetAside(folder, play)) return false;
  return true;
}

// The play a stopped build was moving when it stopped, as its record names
// it: each half still in Saved goes to the name the record gives it, or,
// where one cannot, the halves moved come back to Saved. Then the record
// says that nothing moves.
bool Clearing::FinishRecordedPlay(int root, const std::vector<FolderEntry>& top) {
  if (!HoldExistingTestPlays()) return false;
  if (!testPlays_) return true;
  const PlayRecord record = ReadPlayRecord(testPlays_->Fd());
  keptByRecords_ = record.state != PlayRecord::State::Missing;
  if (record.state == PlayRecord::State::Unusable) return RecordNotRead(record.why);
  if (record.state != PlayRecord::State::Moving) return true;
  const PlayMove& m = record.move;
  // Saved as the record spells it, or as the author has spelled it since
  // where it has one spelling; it may be gone, and the halves it held with it.
  Text savedName = m.saved;
  const auto isSaved = [](const FolderEntry& e) {
    return e.kind == EntryKind::Folder && IsSavedFolderName(e.name);
  };
  if (std::count_if(top.begin(), top.end(), isSaved) == 1)
    savedName = std::find_if(top.begin(), top.end(), isSaved)->name;
  const HeldFolder saved(root, savedName.c_str());
  // Unreadable now, it may hold a half: the record stays for a build that can.
  if (!saved.Open() && errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
    return NotRead(JoinPath(root_, savedName));
  const FolderEntry world{saved.Fd(), m.world, JoinPath(savedName, m.world), EntryKind::Folder};
  const FolderEntry profile{saved.Fd(), m.profile, JoinPath(savedName, m.profile), EntryKind::File};
  Play play;
  if (!m.world.empty()) play.World = &world;
  if (!m.profile.empty()) play.Profile = &profile;
  PlayPlace place;
  place.profileTarget = m.profileAside;
  place.worldTarget = m.worldAside;
  TellTestPlays();
  bool moved = false;
  // The world first, as the build that stopped moved it.
  struct Half {
    const FolderEntry* entry;
    Text& aside;
    const Text& target;
  };
  for (const Half& half : {Half{play.World, place.worldAside, m.worldAside},
                           Half{play.Profile, place.profileAside, m.profileAside}}) {
    struct stat st;
    if (!half.entry) continue;
    if (::fstatat(testPlays_->Fd(), half.target.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      half.aside = half.target;
      continue;
    }
    if (!saved.Open()) continue;
    const MoveEnd end = MoveAside(saved.Fd(), *half.entry, half.target);
    if (end.moved) {
      half.aside = half.target;
      moved = true;
    } else if (end.error) {
      if (PutBackAll(saved.Fd(), play, place)) PlayMoved(saved.Fd());
      return NotSetAside(play, *half.entry, WhyNotMoved(end.error), place);
    }
  }
  if (saved.Open() ? !PlayMoved(saved.Fd()) : !WritePlayRecord(testPlays_->Fd(), std::nullopt))
    return RecordNotWritten();
  setAside_ += moved;
  return true;
}

// The halves of a play that lie in Test plays back to Saved; true when it
// lies whole there again.
bool Clearing::PutBackAll(int saved, const Play& play, PlayPlace& place) {
  for (const auto& [half, aside] :
       {std::pair{play.World, &place.worldAside}, std::pair{play.Profile, &place.profileAside}}) {
    if (half && !aside->empty() && saved >= 0 && PutBack(saved, *half, *aside)) {
      aside->clear();
      place.putBack = true;
    }
  }
  return place.worldAside.empty() && place.profileAside.empty();
}

bool Clearing::LookAtSaved(int root, const FolderEntry& saved, std::vector<SavedFolder>& folders) {
  HeldFolder folder(root, saved.name.c_str());
  if (!folder.Open()) return errno == ENOENT || errno == ELOOP || errno == ENOTDIR || NotWalked({saved.path});
  SavedFolder& s = folders.emplace_back(SavedFolder{&saved, std::move(folder), {}, {}});
  if (!ListFolderAt(s.folder.Fd(), saved.path, s.entries)) return NotWalked({saved.path});
  const bool mayHoldPlays = std::any_of(s.entries.begin(), s.entries.end(), [](const FolderEntry& e) {
    return e.kind == EntryKind::Folder || !ProfilePlayer(e.name).empty();
  });
  if (mayHoldPlays && !LookAtTestPlays()) return false;
  s.plays = PlaysOf(s.folder.Fd(), s.entries);
  return true;
}

// Test plays as it stands when the build begins; a file or a link in its
// place holds nothing of a play, and is told when a play must go there.
bool Clearing::HoldExistingTestPlays() {
  HeldFolder folder(AT_FDCWD, aside_.folder.c_str());
  if (folder.Open()) testPlays_.emplace(std::move(folder));
  return testPlays_ || errno == ENOENT || errno == ELOOP || errno == ENOTDIR || NotRead(aside_.shown);
}

// Test plays as the build finds it, before a play of Saved is paired: where
// an older build left it, a half set aside there alone may be the other
// half of one.
bool Clearing::LookAtTestPlays() {
  if (looked_) return true;
  looked_ = true;
  std::vector<FolderEntry> entries;
  if (!testPlays_) return true;
  if (!TakeNames(entries)) return NotRead(aside_.shown);
  if (keptByRecords_) return true;
  for (const FolderEntry& e : entries) {
    const Text player = e.kind == EntryKind::File ? ProfilePlayer(e.name) : Text();
    if (e.kind == EntryKind::Folder && !taken_.count(LowerCase(e.name) + Text(kProfileEnding)))
      loneWorlds_.push_back(e.name);
    else if (!player.empty() && !taken_.count(LowerCase(player))) loneProfiles_.push_back(e.name);
  }
  return true;
}

// The entries of Test plays, their names taken as the game matches names:
// without regard to case. False when it cannot be listed.
bool Clearing::TakeNames(std::vector<FolderEntry>& entries) {
  if (!ListFolderAt(testPlays_->Fd(), {}, entries)) return false;
  for (const FolderEntry& e : entries) taken_.insert(LowerCase(e.name));
  return true;
}

// Each profile with the world of its player, or else with the world a
// stopped older build set aside; then the worlds no profile in Saved has,
// with the profile such a build set aside, or alone when they hold world files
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

// The half of a play of `player` that a stopped older build left alone in Test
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
// record of the move reaches the disk before the first rename, and says
// that nothing moves once the last is on disk. The world goes first, as
// the build always moved it: a profile left behind is still known as a
// player's, while a world that holds more than world files is no longer
// known once its profile has gone.
bool Clearing::SetAside(const SavedFolder& folder, const Play& play) {
  const int saved = folder.folder.Fd();
  // Each keeps its own spelling: "BOB.VQX" and "bob" stay one player's.
  const Text player = play.Profile ? ProfilePlayer(play.Profile->name) : play.World->name;
  const Text ending = play.Profile ? play.Profile->name.substr(player.size()) : Text();
  const FolderEntry& first = play.World ? *play.World : *play.Profile;
  PlayPlace place;
  place.profileAside = play.ProfileAside;
  place.worldAside = play.WorldAside;
  int number = play.Number > 0 ? play.Number : 1;
  const auto plan = [&] {
    if (play.World) place.worldTarget = Numbered(play.World->name, number);
    if (play.Profile) place.profileTarget = Numbered(player, number) + ending;
  };
  plan();
  if (const char* why = OpenTestPlays()) return NotSetAside(play, first, why, place);
  if (play.Number > 0) return Join(saved, play, place);
  bool moved = false;
  for (number = FreeNumber(player, ending, 1);; number = FreeNumber(player, ending, number + 1)) {
    plan();
    const PlayMove move{folder.entry->name, play.World ? play.World->name : Text(), place.worldTarget,
                        play.Profile ? play.Profile->name : Text(), place.profileTarget};
    if (!WritePlayRecord(testPlays_->Fd(), move))
      return NotSetAside(play, first, "its record could not be written in Test plays", place);
    const Text& target = play.World ? place.worldTarget : place.profileTarget;
    const MoveEnd end = MoveAside(saved, first, target);
    // A name taken since Test plays was listed: the next number, recorded anew.
    if (end.error == EEXIST || end.error == ENOTEMPTY) {
      taken_.insert(LowerCase(target));
      continue;
    }
    if (end.error) {
      WritePlayRecord(testPlays_->Fd(), std::nullopt);
      return NotSetAside(play, first, WhyNotMoved(end.error), place);
    }
    if (end.moved) (play.World ? place.worldAside : place.profileAside) = target;
    moved = end.moved;
    break;
  }
  if (play.World && play.Profile) {
    const MoveEnd end = MoveAside(saved, *play.Profile, place.profileTarget);
    if (end.error) {
      // The world moved by this build goes back to its profile where it can.
      if (PutBackAll(saved, play, place)) PlayMoved(saved);
      return NotSetAside(play, *play.Profile, WhyNotMoved(end.error), place);
    }
    moved = moved || end.moved;
  }
  if (!PlayMoved(saved)) return RecordNotWritten();
  setAside_ += moved;
  return true;
}

// The half of a play an older build left in Saved goes beside the other,
// which it set aside: one rename, which needs no record.
bool Clearing::Join(int saved, const Play& play, PlayPlace& place) {
  const FolderEntry& half = play.World ? *play.World : *play.Profile;
  const MoveEnd end = MoveAside(saved, half, play.World ? place.worldTarget : place.profileTarget);
  if (end.error) return NotSetAside(play, half, WhyNotMoved(end.error), place);
  setAside_ += end.moved;
  return true;
}

// Moves `entry` of Saved to `target` in Test plays, a name no entry there
// has: moved, gone since the listing, or why not.
MoveEnd Clearing::MoveAside(int saved, const FolderEntry& entry, const Text& target) {
  if (MoveToFreeName(saved, entry.name.c_str(), testPlays_->Fd(), target.c_str())) {
    taken_.insert(LowerCase(target));
    // Short enough for the progress list, below the line that says
    // where Test plays lies.
    ui_.ShowProgress("Test play set aside: " + entry.path + " -> " + JoinPath(kTestPlaysFolder, target));
    return {true, 0};
  }
  const int why = errno;
  struct stat st;
  if (why == ENOENT && ::fstatat(saved, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return {false, why};
}

bool Clearing::PutBack(int saved, const FolderEntry& half, const Text& aside) {
  if (!MoveToFreeName(testPlays_->Fd(), aside.c_str(), saved, half.name.c_str())) return false;
  taken_.erase(LowerCase(aside));
  ui_.ShowProgress("Test play put back: " + JoinPath(kTestPlaysFolder, aside) + " -> " + half.path);
  return true;
}

// The build stops with the play whole where it was, or, where a half could
// not come back or was set aside by an earlier build, with each half named
// where it lies.
bool Clearing::NotSetAside(const Play& play, const FolderEntry& failed, const char* why,
                           const PlayPlace& place) {
  const auto where = [](const FolderEntry* inSaved, const Text& aside) {
    return aside.empty() ? inSaved->path : JoinPath(kTestPlaysFolder, aside);
  };
  Text lies;
  if (play.Profile || !place.profileAside.empty()) lies = where(play.Profile, place.profileAside);
  if (play.World || !place.worldAside.empty())
    lies += (lies.empty() ? "" : " and ") + where(play.World, place.worldAside);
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
    box += "Its " + Text(aside) + " lies in Test plays as \"" +
           (worldAside ? place.worldAside : place.profileAside) + "\", its " + left +
           " still in Saved: a build that can move the " + left + " puts it beside the " + aside + " as \"" +
           (worldAside ? place.profileTarget : place.worldTarget) + "\", or move it there by hand.";
  }
  ui_.ErrorBox(box);
  return false;
}

bool Clearing::RecordNotRead(const Text& why) {
  const Text record = JoinPath(aside_.shown, kPlayRecordName);
  ui_.ShowProgress("STOPPED - could not use: " + record + " (" + why + ")");
  ui_.ErrorBox(
      "The file \"" + record + "\", in which a build keeps the test play it is moving, cannot be used (" +
      why +
      "), so no distribution was made and nothing was moved. Move to Test plays by hand any half of "
      "a play that a stopped build left in Saved (a profile or a world whose other half is in Test "
      "plays), then leave an empty file of that name in its place (it tells the next builds that every "
      "entry of Test plays is whole) and build again.");
  return false;
}

bool Clearing::RecordNotWritten() {
  const Text record = JoinPath(aside_.shown, kPlayRecordName);
  ui_.ShowProgress("STOPPED - could not write: " + record);
  ui_.ErrorBox("The file \"" + record +
               "\", in which a build keeps the test play it is moving, could not be written, so no "
               "distribution was made. The plays set aside are whole in Test plays.");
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
    testPlays_.emplace(std::move(folder));
    std::vector<FolderEntry> entries;
    if (!TakeNames(entries)) return "Test plays could not be read";
  }
  TellTestPlays();
  return nullptr;
}

}  // namespace

TestPlays TestPlaysOf(std::string_view projectName) {
  return {JoinPath(ProjectPath(projectName), kTestPlaysFolder),
          JoinPath(JoinPath("Data", ProjectFolderName(projectName)), kTestPlaysFolder)};
}

FolderCleared ClearDistroFolder(const Text& distro, const TestPlays& aside, DistroUi& ui) {
  Clearing clearing(NativePath(distro), aside, ui);
  const bool ready = clearing.Run();
  return {ready, clearing.PlaysSetAside()};
}

}  // namespace zel
