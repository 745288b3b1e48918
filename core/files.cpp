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

// A file's temporaries are "<name>.tmp-" and twelve random letters or digits
// beside it: no one can guess the next one, and the next good save of the
// same file knows a leftover one by its name.
constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempRandom = 12;
constexpr std::string_view kTempLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsTempOf(std::string_view entry, std::string_view name) {
  if (!StartsWith(entry, name)) return false;
  sv rest = entry.substr(name.size());
  if (rest.size() == kTempMark.size() + kTempRandom && StartsWith(rest, kTempMark))
    return rest.substr(kTempMark.size()).find_first_not_of(kTempLetters) == sv::npos;
  // "<name>.tmp<process id>", as earlier builds named them.
  return rest.size() > 4 && rest.size() <= 14 && StartsWith(rest, ".tmp") &&
         rest.substr(4).find_first_not_of("0123456789") == sv::npos;
}

// Creates the temporary exclusively: never an existing file, never through
// a link. -1 when none can be made.
int CreateTemp(const Text& folder, const Text& name, Text& tmpPath, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[kTempRandom];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    Text suffix;
    for (unsigned char r : random) suffix += kTempLetters[r % kTempLetters.size()];
    tmpPath = folder + "/" + name + Text(kTempMark) + suffix;
    int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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

// Leftover temporaries of this target, from saves that were killed.
void RemoveLeftoverTemps(const Text& folder, const Text& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    struct stat st;
    if (IsTempOf(e->d_name, name) && ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode))
      ::unlinkat(::dirfd(dir), e->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

bool WriteTextFileAt(std::string_view exactPath, std::string_view text, Flush flush) {
  const fs::path target{std::string(exactPath)};
  Text folder, name;
  if (!SplitTarget(target, folder, name)) return false;

  // The new file keeps the permissions of the one it replaces; a file no one
  // may write is read-only, and the save fails rather than replace it.
  mode_t mode = 0666;  // less the umask, as for any new file
  bool keepMode = false;
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    if (ReadOnlyEntry(target.c_str(), st)) return false;
    mode = st.st_mode & 0777;
    keepMode = true;
  }

  Text tmp;
  int fd = CreateTemp(folder, name, tmp, keepMode ? 0600 : mode);
  if (fd < 0) return false;
  bool ok = (!keepMode || ::fchmod(fd, mode) == 0) && WriteAll(fd, text) && WriteAll(fd, "\r\n") &&
            (flush == Flush::No || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself reaches the disk only with its folder.
  if (flush == Flush::ToDisk) {
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      ::fsync(dirFd);
      ::close(dirFd);
    }
  }
  RemoveLeftoverTemps(folder, name);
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

// The copy of the open source `in` put in place at `target`.
bool PutCopy(int in, const struct stat& source, const fs::path& target) {
  Text folder, name;
  if (!SplitTarget(target, folder, name)) return false;
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0) {
    if (st.st_dev == source.st_dev && st.st_ino == source.st_ino) return true;
    if (S_ISDIR(st.st_mode)) return false;
    if (ReadOnlyEntry(target.c_str(), st)) return SameBytes(in, source, target.string());
  }
  Text tmp;
  const int out = CreateTemp(folder, name, tmp, 0600);
  if (out < 0) return false;
  bool ok = CopyBytes(in, out) && ::fchmod(out, (source.st_mode & 0777) | 0600) == 0;
  ok = ::close(out) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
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

bool MakeFileAt(std::string_view target, const std::function<bool(const Text& path)>& make) {
  const fs::path to{NativePath(target)};
  Text folder, name;
  if (!SplitTarget(to, folder, name)) return false;
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || ReadOnlyEntry(to.c_str(), st))) return false;
  // A folder only this user may enter: nothing can be planted where the
  // maker writes.
  Text work = folder + "/" + name + ".tmp-XXXXXX";
  if (!::mkdtemp(work.data())) return false;
  const Text made = work + "/" + name;
  bool ok = make(made) && ::lstat(made.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::chmod(made.c_str(), (st.st_mode & 0777) | 0600) == 0 && ::rename(made.c_str(), to.c_str()) == 0;
  std::error_code ec;
  fs::remove_all(fs::path(work), ec);
  return ok;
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
