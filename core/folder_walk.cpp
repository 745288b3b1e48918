/*
 * Lists, walks and removes folder trees through descriptors. ListFolderAt reads one open folder
 * into entries, Walker recurses by opening each chosen subfolder relative to its parent's
 * descriptor, and RemoveTreeAt deletes depth-first the same way. The walk and the removal open
 * folders with kFolderFlags, so a link standing in a folder's place makes the open fail instead of
 * being followed. Recursion holds one descriptor per level and stops at kDeepestWalk.
 */
#include "core/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace zel {

namespace {

// O_NOFOLLOW makes opening a link fail with ELOOP, and O_DIRECTORY makes opening a non-folder fail
// with ENOTDIR; Walk tells these errors apart from real read failures.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

EntryKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  if (S_ISLNK(mode)) return EntryKind::Link;
  return EntryKind::Other;
}

// The kind by the listing's word, or by a look where it gives none.
EntryKind KindOf(int folder, const dirent& e) {
  // DT_UNKNOWN, which some file systems report for every entry, falls through to an fstatat that
  // does not follow links; a failed look gives Other.
  switch (e.d_type) {
    case DT_REG: return EntryKind::File;
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: break;
    default: return EntryKind::Other;
  }
  struct stat st;
  return ::fstatat(folder, e.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? KindOf(st.st_mode) : EntryKind::Other;
}

}  // namespace

bool ListFolderAt(int folder, const Text& path, std::vector<FolderEntry>& entries) {
  // The listing reads through a descriptor of its own, so `folder` stays
  // open and at its place for the caller.
  const int copy = ::openat(folder, ".", kFolderFlags);
  if (copy < 0) return false;
  // fdopendir takes over `copy`, so closedir closes it later; only when fdopendir fails is it
  // closed by hand.
  DIR* dir = ::fdopendir(copy);
  if (!dir) {
    ::close(copy);
    return false;
  }
  // readdir returns null both at the end and on an error, so errno is cleared before each call and
  // checked after the loop; it is cleared again inside because KindOf's fstatat can set it.
  errno = 0;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    // Entries are appended to what the vector already holds, and each records the caller's
    // `folder`, usable only while that descriptor stays open; with an empty `path` an entry x gets
    // path "x", otherwise "path/x".
    if (name != "." && name != "..")
      entries.push_back({folder, std::string(name), path.empty() ? Text(name) : path + "/" + Text(name),
                         KindOf(folder, *e)});
    errno = 0;
  }
  const bool whole = errno == 0;
  ::closedir(dir);
  return whole;
}

namespace {

// State for one WalkFolder call: `first` receives only the first folder passed over, while
// `passedOver` records that any was.
struct Walker {
  const std::function<WalkStep(const FolderEntry&)>& visit;
  PassedOver* first;
  bool passedOver = false;

  void PassOver(const Text& path, bool tooDeep = false) {
    if (!passedOver && first) *first = {path, tooDeep};
    passedOver = true;
  }

  // False when a visit said Stop.
  bool Walk(int folder, const Text& path, int depth) {
    std::vector<FolderEntry> entries;
    // A failed listing still visits whatever entries were read before the error.
    if (!ListFolderAt(folder, path, entries)) PassOver(path);
    for (const FolderEntry& e : entries) {
      const WalkStep step = visit(e);
      if (step == WalkStep::Stop) return false;
      // Only folders whose visit said Into are entered; a Link is never entered, even one that
      // names a folder.
      if (step != WalkStep::Into || e.kind != EntryKind::Folder) continue;
      // The root is depth 0, so the deepest folder listed lies kDeepestWalk levels below it, and
      // its subfolders are passed over as too deep.
      if (depth >= kDeepestWalk) {
        PassOver(e.path, true);
        continue;
      }
      const int inner = ::openat(folder, e.name.c_str(), kFolderFlags);
      if (inner < 0) {
        // Swapped for a link or a file since it was listed, or gone: not
        // followed, and nothing to read.
        if (errno != ELOOP && errno != ENOTDIR && errno != ENOENT) PassOver(e.path);
        continue;
      }
      // `inner` is closed before a Stop travels up, so a stopped walk leaves none of its
      // descriptors open.
      const bool go = Walk(inner, e.path, depth + 1);
      ::close(inner);
      if (!go) return false;
    }
    return true;
  }
};

bool RemoveTreeAt(int folder, const char* name, int depth) {
  // Unlinking is tried first; only an error that means a folder leads to opening, emptying and
  // removing it.
  if (::unlinkat(folder, name, 0) == 0 || errno == ENOENT) return true;
  if (errno != EISDIR && errno != EPERM) return false;  // Linux says EISDIR; POSIX allows EPERM
  const int inner = depth < kDeepestWalk ? ::openat(folder, name, kFolderFlags) : -1;
  if (inner < 0) return false;
  std::vector<FolderEntry> entries;
  bool ok = ListFolderAt(inner, {}, entries);
  // The call comes before `&& ok`, so every entry is tried even after one fails.
  for (const FolderEntry& e : entries) ok = RemoveTreeAt(inner, e.name.c_str(), depth + 1) && ok;
  ::close(inner);
  // The folder itself is removed only when its listing and every entry succeeded; ENOENT counts as
  // already gone.
  return ok && (::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

}  // namespace

bool WalkFolder(std::string_view root, const std::function<WalkStep(const FolderEntry&)>& visit,
                PassedOver* passedOver) {
  Walker walker{visit, passedOver};
  const int fd = ::open(Text(root).c_str(), kFolderFlags);
  if (fd < 0) {
    // An unopenable root, including one that is a link, is recorded with the empty path.
    walker.PassOver({});
    return false;
  }
  const bool whole = walker.Walk(fd, {}, 0);
  ::close(fd);
  return whole && !walker.passedOver;
}

bool RemoveTreeAt(int folder, const char* name) { return RemoveTreeAt(folder, name, 0); }

bool RemoveTree(std::string_view path) {
  Text p(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const size_t slash = p.rfind('/');
  const Text parent = slash == Text::npos ? Text(".") : slash == 0 ? Text("/") : p.substr(0, slash);
  const Text name = slash == Text::npos ? p : p.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return false;
  // The parent is opened without O_NOFOLLOW, so links on its way are followed; a missing parent
  // means there is nothing to remove.
  const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  const bool gone = RemoveTreeAt(fd, name.c_str());
  ::close(fd);
  return gone;
}

}  // namespace zel
