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

// A profile and the world of its player, or either alone.
struct Play {
  const FolderEntry* Profile = nullptr;
  const FolderEntry* World = nullptr;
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

 private:
  bool RemoveLeftovers();
  bool RemoveLinks();
  bool SetAsidePlayers();
  bool SetAsideSaved(int root, const FolderEntry& saved);
  std::vector<Play> PlaysOf(int saved, const std::vector<FolderEntry>& entries);
  bool SetAside(int saved, const Play& play);
  bool MoveAside(int saved, const FolderEntry& entry, const Text& player, const Text& ending, int& number);
  const char* OpenTestPlays();
  int FreeNumber(const Text& player, const Text& ending, int from) const;
  static Text Numbered(const Text& player, int number) {
    return number == 1 ? player : player + " " + std::to_string(number);
  }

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
    } else {
      ui_.ShowProgress("STOPPED - could not read: " + folder);
      ui_.ErrorBox("The folder \"" + folder + "\" could not be read, so no distribution was made.");
    }
    return false;
  }
  bool NotSetAside(const Text& path, const char* why) {
    ui_.ShowProgress("STOPPED - could not set aside: " + path + " (" + why + ")");
    ui_.ErrorBox("The test play \"" + path + "\" could not be moved to \"" + aside_.shown + "\" (" + why +
                 "), so no distribution was made. Nothing was removed.");
    return false;
  }

  const Text root_;
  const TestPlays& aside_;
  DistroUi& ui_;
  // Test plays, once a player goes there, with the names its entries take
  // as the game matches names: without regard to case.
  std::optional<HeldFolder> testPlays_;
  std::unordered_set<Text> taken_;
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
  for (const Play& play : PlaysOf(folder.Fd(), entries))
    if (!SetAside(folder.Fd(), play)) return false;
  return true;
}

// Each profile with the world of its player, then the worlds no profile
// has: a folder holding world files and nothing else.
std::vector<Play> Clearing::PlaysOf(int saved, const std::vector<FolderEntry>& entries) {
  std::vector<Text> players;
  for (const FolderEntry& e : entries)
    if (e.kind != EntryKind::Folder && !ProfilePlayer(e.name).empty())
      players.push_back(ProfilePlayer(e.name));
  std::vector<const FolderEntry*> worlds;
  for (const FolderEntry& e : entries) {
    if (e.kind != EntryKind::Folder) continue;
    HeldFolder world(saved, e.name.c_str());
    std::vector<FolderEntry> contents;
    if (!world.Open() || !ListFolderAt(world.Fd(), {}, contents)) contents.clear();
    if (IsPlayerWorld(e.name, players, contents)) worlds.push_back(&e);
  }
  std::vector<Play> plays;
  for (const FolderEntry& e : entries) {
    const Text player = e.kind == EntryKind::Folder ? Text() : ProfilePlayer(e.name);
    if (player.empty()) continue;
    Play play{&e};
    for (const FolderEntry*& world : worlds) {
      if (world && SamePlayerName(world->name, player)) {
        play.World = std::exchange(world, nullptr);
        break;
      }
    }
    plays.push_back(play);
  }
  for (const FolderEntry* world : worlds)
    if (world) plays.push_back({nullptr, world});
  return plays;
}

// A play keeps its name in Test plays, its profile and world together; a
// later play of the same name takes the next free number after it.
bool Clearing::SetAside(int saved, const Play& play) {
  if (const char* why = OpenTestPlays())
    return NotSetAside((play.Profile ? play.Profile : play.World)->path, why);
  // Each keeps its own spelling: "BOB.VQX" and "bob" stay one player's.
  const Text player = play.Profile ? ProfilePlayer(play.Profile->name) : play.World->name;
  const Text ending = play.Profile ? play.Profile->name.substr(player.size()) : Text();
  int number = FreeNumber(player, ending, 1);
  return (!play.Profile || MoveAside(saved, *play.Profile, player, ending, number)) &&
         (!play.World || MoveAside(saved, *play.World, play.World->name, {}, number));
}

bool Clearing::MoveAside(int saved, const FolderEntry& entry, const Text& player, const Text& ending,
                         int& number) {
  for (;; number = FreeNumber(player, ending, number + 1)) {
    const Text target = Numbered(player, number) + ending;
    if (MoveToFreeName(saved, entry.name.c_str(), testPlays_->Fd(), target.c_str())) {
      taken_.insert(LowerCase(target));
      // Short enough for the progress list, below the line that says
      // where Test plays lies.
      ui_.ShowProgress("Test play set aside: " + entry.path + " -> " + JoinPath(kTestPlaysFolder, target));
      return true;
    }
    const int why = errno;
    struct stat st;
    // Gone since the listing: nothing left to set aside.
    if (why == ENOENT && ::fstatat(saved, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return true;
    if (why != EEXIST && why != ENOTEMPTY) return NotSetAside(entry.path, std::strerror(why));
    taken_.insert(LowerCase(target));
  }
}

int Clearing::FreeNumber(const Text& player, const Text& ending, int from) const {
  for (int number = from;; ++number) {
    const Text stem = LowerCase(Numbered(player, number));
    if (!taken_.count(stem) && !taken_.count(stem + LowerCase(ending))) return number;
  }
}

// Made when the first player goes there; a link in its place is not
// followed. Null once open, else why not.
const char* Clearing::OpenTestPlays() {
  if (testPlays_) return nullptr;
  if (::mkdir(aside_.folder.c_str(), 0777) != 0 && errno != EEXIST) return std::strerror(errno);
  HeldFolder folder(AT_FDCWD, aside_.folder.c_str());
  if (!folder.Open()) return errno == ELOOP || errno == ENOTDIR ? "it is not a folder" : std::strerror(errno);
  std::vector<FolderEntry> entries;
  if (!ListFolderAt(folder.Fd(), {}, entries)) return "it could not be read";
  for (const FolderEntry& e : entries) taken_.insert(LowerCase(e.name));
  testPlays_.emplace(std::move(folder));
  ui_.ShowProgress("Setting test plays aside in " + aside_.shown);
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
