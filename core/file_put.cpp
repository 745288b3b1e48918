// How a file is put in place, how what a killed put left is found and
// removed, the one flush of many files, and a folder held by one work.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/files.h"
#include "core/folder_walk.h"

namespace zel {
namespace fs = std::filesystem;

namespace {

// A temporary's name: "." + the target's name + the mark + random letters
// (files.h). Hidden and marked, it is no name an author gives a file.
constexpr std::string_view kPutMark = ".zelvorn-put-";
constexpr size_t kPutRandom = 12;
constexpr std::string_view kPutLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// The longest file name the usual file systems take, and so the longest
// part of the target's name that a temporary's name has room for.
constexpr size_t kLongestFileName = 255;
constexpr size_t kPutNameRoom = kLongestFileName - 1 - kPutMark.size() - kPutRandom;

std::string_view PutNamePart(std::string_view name) { return name.substr(0, kPutNameRoom); }

// The target's part of a temporary's name; empty when `entry` is not named
// as a temporary.
std::string_view PutTargetPart(std::string_view entry) {
  constexpr size_t tail = kPutMark.size() + kPutRandom;
  if (entry.size() < 2 + tail || entry.size() > 1 + kPutNameRoom + tail || entry[0] != '.') return {};
  if (entry.substr(entry.size() - tail, kPutMark.size()) != kPutMark ||
      entry.substr(entry.size() - kPutRandom).find_first_not_of(kPutLetters) != std::string_view::npos)
    return {};
  return entry.substr(1, entry.size() - 1 - tail);
}

// A temporary's path beside the target, with random letters no one can
// guess. Empty when no random bytes can be had.
Text PutTempPath(const Text& folder, std::string_view name) {
  unsigned char random[kPutRandom];
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return {};
  Text path = folder + "/." + Text(PutNamePart(name)) + Text(kPutMark);
  for (unsigned char r : random) path += kPutLetters[r % kPutLetters.size()];
  return path;
}

// The kinds a put makes, this user's: a file, or a maker's private folder.
enum class PutKind { None, File, Folder };
PutKind PutKindOf(const struct stat& st) {
  if (st.st_uid != ::geteuid()) return PutKind::None;
  if (S_ISREG(st.st_mode)) return PutKind::File;
  if (S_ISDIR(st.st_mode) && (st.st_mode & 07777) == 0700) return PutKind::Folder;
  return PutKind::None;
}

// A put's temporary, which it holds locked from its making until it is
// renamed or removed.
struct HeldTemporary {
  Text path;
  int fd = -1;
};

// Makes the temporary exclusively and locks it. A sweep may strike between
// the making and the lock; then the name is gone and another is made.
std::optional<HeldTemporary> MakeHeldTemporary(const Text& folder, std::string_view name, PutKind kind,
                                               mode_t createMode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const Text path = PutTempPath(folder, name);
    if (path.empty()) return std::nullopt;
    int fd = -1;
    if (kind == PutKind::File) {
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
    } else if (::mkdir(path.c_str(), 0700) == 0) {
      fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) continue;  // swept before it was opened
      if (fd < 0) {
        ::rmdir(path.c_str());
        return std::nullopt;
      }
    }
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return std::nullopt;
    // Where the file system has no locks the put goes on unlocked: a sweep
    // then cannot lock anything either, and removes nothing.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return HeldTemporary{path, fd};
    ::close(fd);
  }
  return std::nullopt;
}

enum class Swept { Removed, Kept, Failed };

// A killed maker's private folder goes only while it holds nothing but what
// a put leaves there: files named as its target or as their temporaries.
Swept RemovePrivateFolder(int dir, const char* entry, int folder, std::string_view part) {
  std::vector<FolderEntry> inside;
  if (!ListFolderAt(folder, {}, inside)) return Swept::Kept;
  for (const FolderEntry& e : inside) {
    struct stat st;
    if (::fstatat(folder, e.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || PutKindOf(st) != PutKind::File ||
        (PutNamePart(e.name) != part && PutTargetPart(e.name) != part))
      return Swept::Kept;
  }
  for (const FolderEntry& e : inside)
    if (::unlinkat(folder, e.name.c_str(), 0) != 0 && errno != ENOENT) return Swept::Failed;
  if (::unlinkat(dir, entry, AT_REMOVEDIR) == 0) return Swept::Removed;
  // Gone meanwhile, or something new stands in it: not a leftover.
  return errno == ENOENT || errno == ENOTEMPTY || errno == EEXIST ? Swept::Kept : Swept::Failed;
}

// The entry `entry` of the folder open as `dir`, when it is a leftover: a
// temporary's name, a kind a put makes, and no live put holding it. The
// lock is taken first, then the name must still name what is locked.
Swept SweepTemporary(int dir, const char* entry) {
  const std::string_view part = PutTargetPart(entry);
  struct stat named;
  if (part.empty() || ::fstatat(dir, entry, &named, AT_SYMLINK_NOFOLLOW) != 0) return Swept::Kept;
  const PutKind kind = PutKindOf(named);
  if (kind == PutKind::None) return Swept::Kept;
  const int fd = ::openat(dir, entry,
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                              (kind == PutKind::Folder ? O_DIRECTORY : 0));
  if (fd < 0) return Swept::Kept;
  Swept result = Swept::Kept;
  struct stat held;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
      ::fstatat(dir, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev &&
      held.st_ino == named.st_ino && held.st_nlink > 0 && PutKindOf(held) == kind) {
    if (kind == PutKind::Folder) result = RemovePrivateFolder(dir, entry, fd, part);
    else if (::unlinkat(dir, entry, 0) == 0) result = Swept::Removed;
    else if (errno != ENOENT) result = Swept::Failed;
  }
  ::close(fd);
  return result;
}

// Leftovers of this target, from puts that were killed. Every put lists
// its folder, which may hold thousands of server files, so the names are
// read bare and only a temporary's is looked at further.
void RemoveLeftoversOf(const Text& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string_view part = PutNamePart(name);
  std::vector<std::string> temps;
  while (const dirent* e = ::readdir(dir))
    if (PutTargetPart(e->d_name) == part) temps.emplace_back(e->d_name);
  for (const std::string& t : temps) SweepTemporary(::dirfd(dir), t.c_str());
  ::closedir(dir);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A file no one may write: no write bit, or none for this user.
bool ReadOnlyEntry(const char* path, const struct stat& st) {
  return S_ISREG(st.st_mode) && ((st.st_mode & 0222) == 0 || ::access(path, W_OK) != 0);
}

// The folder and name of a target already resolved on disk; false when it
// names no file, or a folder or a read-only file stands there.
bool TargetIsFree(const fs::path& target, Text& folder, Text& name) {
  name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return false;
  folder = target.has_parent_path() ? target.parent_path().string() : Text(".");
  struct stat st;
  return ::lstat(target.c_str(), &st) != 0 || !(S_ISDIR(st.st_mode) || ReadOnlyEntry(target.c_str(), st));
}

// The made file takes `mode` (else keeps its own), always its owner's to
// read and write, and reaches the disk unless it is one of a batch.
bool SettleMadeFile(int fd, std::optional<mode_t> mode, Flush flush) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
         ::fchmod(fd, (mode.value_or(st.st_mode) & 0777) | 0600) == 0 &&
         (flush == Flush::Batch || ::fsync(fd) == 0);
}

void SyncFolder(const Text& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The rename on disk, and what killed puts of the target left gone; a
// batch sees to both once.
void Placed(const Text& folder, std::string_view name, Flush flush) {
  if (flush == Flush::Batch) return;
  SyncFolder(folder);
  RemoveLeftoversOf(folder, name);
}

// The one way a file is put in place (files.h), for a file written
// through the temporary's own descriptor, which `write` is given.
bool PutByDescriptor(const fs::path& target, std::optional<mode_t> mode, mode_t createMode, Flush flush,
                     const std::function<bool(int fd)>& write) {
  Text folder, name;
  if (!TargetIsFree(target, folder, name)) return false;
  const std::optional<HeldTemporary> temp = MakeHeldTemporary(folder, name, PutKind::File, createMode);
  if (!temp) return false;
  // The lock stays with the first descriptor until after the rename; a
  // second one is closed before it, so that what a file system tells only
  // at a close (NFS writes back then) still stops the put.
  const int second = ::dup(temp->fd);
  bool ok = second >= 0 && write(temp->fd) && SettleMadeFile(temp->fd, mode, flush);
  if (second >= 0) ok = ::close(second) == 0 && ok;
  ok = ok && ::rename(temp->path.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp->path.c_str());
  ::close(temp->fd);
  if (ok) Placed(folder, name, flush);
  return ok;
}

// The same for a file another program makes at a path it is given, in a
// private folder, where it may write files of its own beside its output.
bool PutByMaker(const fs::path& target, std::optional<mode_t> mode, Flush flush,
                const std::function<bool(const Text& made)>& make) {
  Text folder, name;
  if (!TargetIsFree(target, folder, name)) return false;
  const std::optional<HeldTemporary> work = MakeHeldTemporary(folder, name, PutKind::Folder, 0700);
  if (!work) return false;
  const Text made = work->path + "/" + name;
  bool ok = make(made);
  if (ok) {
    const int fd = ::open(made.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    ok = fd >= 0 && SettleMadeFile(fd, mode, flush);
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(made.c_str(), target.c_str()) == 0;
  }
  // What the maker left goes with its folder, while the folder is held.
  RemoveTree(work->path);
  ::close(work->fd);
  if (ok) Placed(folder, name, flush);
  return ok;
}

}  // namespace

bool WriteTextFile(std::string_view path, std::string_view text, Flush flush) {
  return WriteTextFileAt(NativePath(path), text, flush);
}

bool WriteTextFileAt(std::string_view exactPath, std::string_view text, Flush flush) {
  const fs::path target{std::string(exactPath)};
  // The new file keeps the permissions of the one it replaces; a file made
  // anew has the usual ones, 0666 less the umask.
  std::optional<mode_t> mode;
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 0777;
  return PutByDescriptor(target, mode, 0666, flush,
                         [&](int fd) { return WriteAll(fd, text) && WriteAll(fd, "\r\n"); });
}

bool RemoveLeftoverTemporaries(std::string_view root, std::vector<Text>& removed, Text& failed) {
  failed.clear();
  const Text top = NativePath(root);
  WalkFolder(top, [&](const FolderEntry& e) {
    switch (SweepTemporary(e.folder, e.name.c_str())) {
      case Swept::Removed: removed.push_back(JoinPath(top, e.path)); return WalkStep::Next;
      case Swept::Failed: failed = JoinPath(top, e.path); return WalkStep::Stop;
      case Swept::Kept: break;
    }
    return WalkStep::Into;
  });
  return failed.empty();
}

bool IsReadOnlyFile(std::string_view path) {
  const Text native = NativePath(path);
  struct stat st;
  return ::lstat(native.c_str(), &st) == 0 && ReadOnlyEntry(native.c_str(), st);
}

namespace {

// The rest of `in` into `out`: in the kernel where it can, else through a
// buffer (another file system, an older kernel).
bool CopyBytes(int in, int out) {
  for (bool kernel = true;;) {
    ssize_t n = -1;
    if (kernel) {
      n = ::copy_file_range(in, nullptr, out, nullptr, size_t{1} << 30, 0);
      if (n < 0 && errno != EINTR) {
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM)
          return false;
        kernel = false;
        continue;
      }
    } else {
      char buf[1 << 16];
      n = ::read(in, buf, sizeof buf);
      if (n > 0 && !WriteAll(out, std::string_view(buf, static_cast<size_t>(n)))) return false;
    }
    if (n == 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

// Whether the file at `path` holds exactly the bytes of `in` (read from
// its start, whatever its offset).
bool SameBytes(int in, const struct stat& source, const Text& path) {
  const int other = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (other < 0) return false;
  struct stat st;
  bool same = ::fstat(other, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == source.st_size;
  char a[1 << 15], b[1 << 15];
  for (off_t at = 0; same && at < source.st_size;) {
    const ssize_t n = ::pread(in, a, sizeof a, at);
    same = n > 0 && ::pread(other, b, static_cast<size_t>(n), at) == n &&
           std::memcmp(a, b, static_cast<size_t>(n)) == 0;
    at += n;
  }
  ::close(other);
  return same;
}

// The copy of the open source `in` put in place at `target`, with the
// source's permissions.
bool PutCopy(int in, const struct stat& source, const fs::path& target, Flush flush, EqualCopy equal) {
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0) {
    if (st.st_dev == source.st_dev && st.st_ino == source.st_ino) return true;
    if (ReadOnlyEntry(target.c_str(), st)) return SameBytes(in, source, target.string());
    if (equal == EqualCopy::Keep && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() &&
        (st.st_mode & 07777) == ((source.st_mode & 0777) | 0600) && st.st_size == source.st_size &&
        SameBytes(in, source, target.string()))
      return true;
  }
  return PutByDescriptor(target, source.st_mode & 0777, 0600, flush,
                         [&](int out) { return CopyBytes(in, out); });
}

}  // namespace

bool CopyFileTo(std::string_view from, std::string_view to, Flush flush, EqualCopy equal) {
  // Not blocking: a FIFO named as the source is refused, not waited on.
  const int in = ::open(NativePath(from).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (in < 0) return false;
  struct stat source;
  const bool ok = ::fstat(in, &source) == 0 && S_ISREG(source.st_mode) &&
                  PutCopy(in, source, NativePath(to), flush, equal);
  ::close(in);
  return ok;
}

bool MakeFileAt(std::string_view target, const std::function<bool(const Text& path)>& make,
                std::string_view permissionsOf, Flush flush) {
  std::optional<mode_t> mode;
  if (!permissionsOf.empty()) {
    struct stat st;
    if (::stat(NativePath(permissionsOf).c_str(), &st) != 0) return false;
    mode = st.st_mode & 0777;
  }
  return PutByMaker(fs::path(NativePath(target)), mode, flush, make);
}

DiskFlush::DiskFlush(std::string_view folder) {
  folder_ = ::open(NativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) openError_ = errno;
}

DiskFlush::~DiskFlush() {
  if (folder_ >= 0) ::close(folder_);
}

FolderLock::FolderLock(std::string_view folder) {
  folder_ = ::open(NativePath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return;
  int locked;
  while ((locked = ::flock(folder_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  busy_ = locked != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
  if (folder_ >= 0) ::close(folder_);
}

Text DiskFlush::ToDisk() {
  // Since it was opened, every write of the file system counts: a failed
  // one is told here even when the kernel wrote it back before.
  const int error = folder_ < 0 ? openError_ : ::syncfs(folder_) == 0 ? 0 : errno;
  return error == 0 ? Text() : std::error_code(error, std::generic_category()).message();
}

}  // namespace zel
