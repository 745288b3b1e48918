#include "core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace zel {
namespace fs = std::filesystem;
using sv = std::string_view;

namespace {
Text& AppFolderStore() {
  static Text folder = [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
  }();
  return folder;
}

// Finds an entry of `dir` whose name equals `name` without regard to case.
bool MatchEntry(const fs::path& dir, const Text& name, fs::path& out) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) {
    out = dir / name;
    return true;
  }
  Text key = LowerCase(name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (LowerCase(it->path().filename().string()) == key) {
      out = it->path();
      return true;
    }
  }
  return false;
}
}  // namespace

const Text& AppFolder() { return AppFolderStore(); }
void SetAppFolder(std::string_view folder) { AppFolderStore() = Text(folder); }

Text NativePath(std::string_view path) {
  Text p = ReplaceAll(path, "\\", "/");
  if (p.empty()) return p;
  bool absolute = p[0] == '/';
  std::vector<Text> parts = SplitAll(p, "/");
  // A path that exists as written is its own answer (every folder on its way
  // exists as written too): one look in place of one per part.
  Text written = absolute ? "/" : "";
  for (const Text& part : parts) {
    if (part.empty() || part == ".") continue;
    if (!written.empty() && written.back() != '/') written += '/';
    written += part;
  }
  struct stat st;
  if (!written.empty() && ::stat(written.c_str(), &st) == 0) return written;
  fs::path cur = absolute ? fs::path("/") : fs::path();
  bool matching = true;
  for (const Text& part : parts) {
    if (part.empty() || part == ".") continue;
    if (matching && part != "..") {
      fs::path next;
      if (MatchEntry(cur.empty() ? fs::path(".") : cur, part, next)) {
        cur = cur.empty() ? next.filename() : next;
        continue;
      }
      matching = false;  // the rest does not exist yet: keep it as given
    }
    cur /= part;
  }
  return cur.string();
}

Text DataPath() { return JoinPath(AppFolder(), "Data"); }
Text ResPath() { return JoinPath(AppFolder(), "Res"); }
Text SavedPath() { return JoinPath(AppFolder(), "Saved"); }
Text FontsPath() { return JoinPath(AppFolder(), "Fonts"); }

Text ProjectFolderName(std::string_view projectName) {
  // Control characters and NUL never name a folder: a line break would make
  // a folder no one can find, and NUL would cut the path.
  Text n;
  for (char c : StripPunctuation(projectName))
    if (static_cast<unsigned char>(c) >= 32 && c != 127) n += c;
  n = Trim(n);
  if (n == "." || n == "..") return {};
  return n;
}

Text ProjectPath(std::string_view projectName) {
  const Text folder = ProjectFolderName(projectName);
  if (folder.empty()) return {};
  // Several folders may match without regard to case on a file system that
  // tells them apart; the choice must not depend on the directory's order.
  const fs::path data = NativePath(DataPath());
  std::error_code ec;
  if (fs::is_directory(data / folder, ec)) return (data / folder).string();
  const Text key = LowerCase(folder);
  Text best;
  for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
    const Text name = it->path().filename().string();
    std::error_code kind;
    if (LowerCase(name) == key && it->is_directory(kind) && (best.empty() || name < best)) best = name;
  }
  return (data / (best.empty() ? folder : best)).string();
}

bool ProjectExists(std::string_view name) {
  const Text folder = ProjectPath(name);
  return !folder.empty() && FileExists(JoinPath(folder, "settings.dat"));
}

void MakeProjectFolder(std::string_view projectName) {
  const Text folder = ProjectPath(projectName);
  if (!folder.empty()) MakeFolder(folder);
}

void EnsureProjectFolders(std::string_view base, std::string_view projectName) {
  for (const char* sub :
       {"", "Data", "Saved", "Fonts", "Data/S", "Res", "Res/mp3", "Res/uimages", "Res/toolstyle"})
    MakeFolder(*sub ? JoinPath(base, sub) : Text(base));
  Text folder = ProjectFolderName(projectName);
  if (!folder.empty()) MakeFolder(JoinPath(JoinPath(base, "Data"), folder));
}

bool FileExists(std::string_view path) {
  std::error_code ec;
  fs::path p = NativePath(path);
  if (!fs::is_regular_file(p, ec)) return false;
  [[maybe_unused]] auto size = fs::file_size(p, ec);
  return !ec;
}

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(fs::path(NativePath(path)), ec);
}

FileRead ReadFileBytes(std::string_view path, Text& bytes) {
  bytes.clear();
  const fs::path p = NativePath(path);
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  if (st.type() == fs::file_type::not_found) return FileRead::Missing;
  if (ec || !fs::is_regular_file(st)) return FileRead::Failed;
  try {
    std::ifstream in(p, std::ios::binary);
    if (!in) return FileRead::Failed;
    const auto expected = fs::file_size(p, ec);
    if (!ec) bytes.reserve(expected);
    char buf[1 << 16];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) bytes.append(buf, static_cast<size_t>(in.gcount()));
    if (in.bad() || (!ec && bytes.size() < expected)) {
      bytes.clear();
      return FileRead::Failed;
    }
  } catch (const std::exception&) {
    bytes.clear();
    return FileRead::Failed;
  }
  return FileRead::Done;
}

bool ReadTextFile(std::string_view path, Text& text) {
  text.clear();
  Text data;
  if (ReadFileBytes(path, data) != FileRead::Done) return false;
  try {
    // Lines end at CR LF or a lone CR; joined back with CR LF, no final line end.
    text.reserve(data.size());
    for (const Text& line : SplitLines(data)) {
      text += line;
      text += "\r\n";
    }
    if (EndsWith(text, "\r\n")) text.resize(text.size() - 2);
  } catch (const std::exception&) {
    text.clear();
    return false;
  }
  return true;
}

Text ReadTextFile(std::string_view path) {
  Text text;
  ReadTextFile(path, text);
  return text;
}

bool WriteTextFile(std::string_view path, std::string_view text) {
  return WriteTextFileAt(NativePath(path), text, Flush::ToDisk);
}

namespace {

// Every file is put in place one way: made in a private folder beside its
// target, "<name>.tmp-" and twelve random letters or digits, then renamed
// over the target. No one can guess the next folder or plant anything in
// it, and whatever a killed put left is known by its name.
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempRandom = 12;
// mkdtemp's six, as a made file's folder was named before.
constexpr size_t kOldTempFolderRandom = 6;
constexpr std::string_view kTempLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Whether a temporary's name ends so: its mark and its random letters.
bool IsTempSuffix(sv rest, bool folder) {
  if (!StartsWith(rest, kTempMark)) return false;
  const size_t random = rest.size() - kTempMark.size();
  return (random == kTempRandom || (folder && random == kOldTempFolderRandom)) &&
         rest.substr(kTempMark.size()).find_first_not_of(kTempLetters) == sv::npos;
}

// A temporary of the file `name`; earlier saves also left "<name>.tmp"
// and their process id.
bool IsTempOf(sv entry, sv name, bool folder) {
  if (!StartsWith(entry, name)) return false;
  sv rest = entry.substr(name.size());
  if (IsTempSuffix(rest, folder)) return true;
  return !folder && rest.size() > 4 && rest.size() <= 14 && StartsWith(rest, ".tmp") &&
         rest.substr(4).find_first_not_of("0123456789") == sv::npos;
}

// A temporary of any file, by today's twelve random letters alone: an
// author's "Saves.tmp-backup" is no leftover. The older forms go only with
// a put of their own target.
bool IsAnyTemp(sv entry, bool) {
  const size_t mark = entry.rfind(kTempMark);
  return mark != sv::npos && mark > 0 && IsTempSuffix(entry.substr(mark), false);
}

// A temporary's path beside the target: its name, the mark and random
// letters no one can guess. Empty when no random bytes can be had.
Text TempPath(const Text& folder, const Text& name) {
  unsigned char random[kTempRandom];
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return {};
  Text path = folder + "/" + name + Text(kTempMark);
  for (unsigned char r : random) path += kTempLetters[r % kTempLetters.size()];
  return path;
}

// The private folder, made exclusively; empty when none can be made.
Text MakeTempFolder(const Text& folder, const Text& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const Text path = TempPath(folder, name);
    if (path.empty()) return {};
    if (::mkdir(path.c_str(), 0700) == 0) return path;
    if (errno != EEXIST) return {};
  }
  return {};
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

// The folder and name of a path already resolved on disk; false when it
// names no file.
bool SplitTarget(const fs::path& target, Text& folder, Text& name) {
  name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return false;
  folder = target.has_parent_path() ? target.parent_path().string() : Text(".");
  return true;
}

// A leftover removed whole, links not followed: its folders are made their
// owner's to empty first, or a read-only one would keep its files.
bool RemoveTemp(const fs::path& path) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(path, ec);
  if (st.type() == fs::file_type::not_found) return true;
  if (ec) return false;
  if (fs::is_directory(st)) {
    if ((st.permissions() & fs::perms::owner_all) != fs::perms::owner_all)
      fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    std::vector<fs::path> inside;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
      inside.push_back(it->path());
    if (ec) return false;
    for (const fs::path& p : inside)
      if (!RemoveTemp(p)) return false;
  }
  return fs::remove(path, ec) && !ec;
}

// The entries of `folder` that `isTemp` names temporaries (by name and
// whether the entry is a folder), and its other folders.
void SortEntries(const fs::path& folder, const std::function<bool(sv, bool)>& isTemp,
                 std::vector<fs::path>& temps, std::vector<fs::path>* folders) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The kind the folder listing gave, no stat of every entry: a put lists
    // its target's folder, which may hold thousands of server files.
    std::error_code kind;
    const bool isFolder = !it->is_symlink(kind) && it->is_directory(kind);
    if (isTemp(it->path().filename().string(), isFolder)) temps.push_back(it->path());
    else if (isFolder && folders) folders->push_back(it->path());
  }
}

// Leftover temporaries of this target, from puts that were killed. Every
// put lists its folder, which may hold thousands of server files, so the
// names are read bare and only a temporary's kind is asked.
void RemoveLeftoverTemps(const Text& folder, const Text& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<fs::path> temps;
  while (const dirent* e = ::readdir(dir)) {
    const sv entry = e->d_name;
    if (!IsTempOf(entry, name, true) && !IsTempOf(entry, name, false)) continue;
    struct stat st;
    const bool isFolder = e->d_type == DT_DIR ||
                          (e->d_type == DT_UNKNOWN &&
                           ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISDIR(st.st_mode));
    if (IsTempOf(entry, name, isFolder)) temps.push_back(fs::path(folder) / e->d_name);
  }
  ::closedir(dir);
  for (const fs::path& t : temps) RemoveTemp(t);
}

void SyncFolder(const Text& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Where a put's maker makes the file. One that writes through a descriptor
// of its own creates the temporary itself, exclusively and never through a
// link (File); another program, which may write files of its own beside
// its output, is given a private folder (Folder). Both are named alike.
enum class Workspace { File, Folder };

// The one way a file is put in place. `make` makes it at the path it is
// given; it takes `mode` (else the mode it was made with) and is always its
// owner's to read and write, reaches the disk (file, then the rename with
// its folder) unless told not to, and is renamed over whatever stands at
// `target`, never written through. A folder or a read-only file at `target`
// stays (false). A good put removes what killed puts of the same target
// left.
bool PutInPlace(const fs::path& target, std::optional<mode_t> mode, Flush flush, Workspace workspace,
                const std::function<bool(const Text& made)>& make) {
  Text folder, name;
  if (!SplitTarget(target, folder, name)) return false;
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || ReadOnlyEntry(target.c_str(), st)))
    return false;
  const Text work = workspace == Workspace::Folder ? MakeTempFolder(folder, name) : TempPath(folder, name);
  if (work.empty()) return false;
  const Text made = workspace == Workspace::Folder ? work + "/" + name : work;
  bool ok = make(made);
  if (ok) {
    const int fd = ::open(made.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    ok = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
         ::fchmod(fd, (mode.value_or(st.st_mode) & 0777) | 0600) == 0 &&
         (flush == Flush::No || ::fsync(fd) == 0);
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(made.c_str(), target.c_str()) == 0;
  }
  // What the maker left: its folder whole, or the file that was not put.
  if (workspace == Workspace::Folder || !ok) RemoveTemp(work);
  if (!ok) return false;
  if (flush == Flush::ToDisk) SyncFolder(folder);
  RemoveLeftoverTemps(folder, name);
  return true;
}

}  // namespace

bool WriteTextFileAt(std::string_view exactPath, std::string_view text, Flush flush) {
  const fs::path target{std::string(exactPath)};
  // The new file keeps the permissions of the one it replaces; a file made
  // anew has the usual ones, 0666 less the umask.
  std::optional<mode_t> mode;
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 0777;
  return PutInPlace(target, mode, flush, Workspace::File, [&](const Text& made) {
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, text) && WriteAll(fd, "\r\n");
    return ::close(fd) == 0 && ok;
  });
}

bool RemoveLeftoverTemporaries(std::string_view root, std::vector<Text>& removed, Text& failed) {
  std::vector<fs::path> folders{fs::path(NativePath(root))};
  while (!folders.empty()) {
    const fs::path folder = std::move(folders.back());
    folders.pop_back();
    std::vector<fs::path> temps;
    SortEntries(folder, IsAnyTemp, temps, &folders);
    for (const fs::path& t : temps) {
      if (!RemoveTemp(t)) {
        failed = t.string();
        return false;
      }
      removed.push_back(t.string());
    }
  }
  return true;
}

bool AppendTextFile(std::string_view path, std::string_view text) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.write("\r\n", 2);
  return static_cast<bool>(out);
}

void KillFile(std::string_view path) {
  std::error_code ec;
  fs::path p = NativePath(path);
  if (fs::is_regular_file(p, ec)) fs::remove(p, ec);
}

bool MakeFolder(std::string_view path) {
  std::error_code ec;
  fs::path p = NativePath(path);
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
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
bool PutCopy(int in, const struct stat& source, const fs::path& target) {
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0) {
    if (st.st_dev == source.st_dev && st.st_ino == source.st_ino) return true;
    if (ReadOnlyEntry(target.c_str(), st)) return SameBytes(in, source, target.string());
  }
  return PutInPlace(target, source.st_mode & 0777, Flush::ToDisk, Workspace::File, [&](const Text& made) {
    const int out = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) return false;
    const bool ok = CopyBytes(in, out);
    return ::close(out) == 0 && ok;
  });
}

}  // namespace

bool CopyFileTo(std::string_view from, std::string_view to) {
  // Not blocking: a FIFO named as the source is refused, not waited on.
  const int in = ::open(NativePath(from).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (in < 0) return false;
  struct stat source;
  const bool ok = ::fstat(in, &source) == 0 && S_ISREG(source.st_mode) && PutCopy(in, source, NativePath(to));
  ::close(in);
  return ok;
}

bool MakeFileAt(std::string_view target, const std::function<bool(const Text& path)>& make,
                std::string_view permissionsOf) {
  std::optional<mode_t> mode;
  if (!permissionsOf.empty()) {
    struct stat st;
    if (::stat(NativePath(permissionsOf).c_str(), &st) != 0) return false;
    mode = st.st_mode & 0777;
  }
  return PutInPlace(fs::path(NativePath(target)), mode, Flush::ToDisk, Workspace::Folder, make);
}

Text JoinPath(std::string_view folder, std::string_view name) {
  Text f(folder);
  Text n = ReplaceAll(name, "\\", "/");
  while (!n.empty() && n[0] == '/') n.erase(0, 1);
  if (f.empty()) return n;
  if (f.back() != '/' && f.back() != '\\') f += '/';
  return f + n;
}

bool IsSafeFileComponent(std::string_view name) {
  Text t = Trim(name);
  if (t.empty() || t == "." || t == "..") return false;
  for (unsigned char c : t)
    if (c < 32 || c == '/' || c == '\\' || c == 127) return false;
  return true;
}

Text ResourceFile(std::string_view folder, std::string_view name) {
  Text part = FileNameOfPath(name);
  if (!IsSafeFileComponent(part)) return {};
  return NativePath(JoinPath(JoinPath(ResPath(), folder), part));
}

bool IsPictureFile(std::string_view path) {
  Text name = FileNameOfPath(path);
  size_t dot = name.rfind('.');
  if (dot == Text::npos) return false;
  Text ext = LowerCase(name.substr(dot + 1));
  return ext == "bmp" || ext == "gif" || ext == "png" || StartsWith(ext, "jp");
}

}  // namespace zel
