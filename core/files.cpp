/*
 * Maps stored paths, with either separator and any case, onto what exists on disk, and builds the
 * application's folder layout on the folder cached by AppFolderStore. NativePath is the funnel:
 * most lookups here pass their path through it before touching the file system. ProjectPath adds a
 * fixed choice among project folders that differ only in case. ReadFileBytes underlies
 * ReadTextFile, which splits the bytes into lines and rejoins them with CR LF.
 */
#include "core/files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace zel {
namespace fs = std::filesystem;

namespace {
Text& AppFolderStore() {
  // Computed once, on first use, from the executable's link in /proc, else from the working
  // directory at that moment; SetAppFolder overwrites this same static.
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
  // An exact name wins without a scan; otherwise the first case-insensitive match in iteration
  // order is taken, and an iteration error ends the scan with false.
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
  // Empty and "." parts are dropped, so "a//./b" is looked up as "a/b".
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
    // ".." is never matched against entries; it is appended as written and matching goes on from
    // there.
    if (matching && part != "..") {
      fs::path next;
      if (MatchEntry(cur.empty() ? fs::path(".") : cur, part, next)) {
        // For a relative path MatchEntry returns "./name"; keeping only the filename keeps the
        // result relative without that prefix.
        cur = cur.empty() ? next.filename() : next;
        continue;
      }
      matching = false;  // the rest does not exist yet: keep it as given
    }
    cur /= part;
  }
  // With only "Saved" on disk, "saved/new.txt" becomes "Saved/new.txt": the first part matches,
  // and the second does not, so it is kept as written.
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
    // Byte order decides: given "alpha" and "ALPHA" on disk for the key "Alpha", "ALPHA" wins
    // because uppercase letters sort first.
    if (LowerCase(name) == key && it->is_directory(kind) && (best.empty() || name < best)) best = name;
  }
  // With no match the case-kept name is returned, so a folder made later gets exactly that name.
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
  // The empty entry stands for base itself; MakeFolder makes parents anyway, so this order is not
  // needed for success.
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
  // A file whose size cannot be read counts as missing.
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
  // Missing is told apart from Failed before anything is opened; any other status error, or an
  // entry that is not a regular file, is Failed.
  if (st.type() == fs::file_type::not_found) return FileRead::Missing;
  if (ec || !fs::is_regular_file(st)) return FileRead::Failed;
  try {
    std::ifstream in(p, std::ios::binary);
    if (!in) return FileRead::Failed;
    const auto expected = fs::file_size(p, ec);
    if (!ec) bytes.reserve(expected);
    char buf[1 << 16];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) bytes.append(buf, static_cast<size_t>(in.gcount()));
    // A file that shrank while it was read is Failed, not a short Done.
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
    // The separator after the last line is removed, so a one-line file reads back with no line
    // end.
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
  // Only a regular file is removed; errors are ignored.
  if (fs::is_regular_file(p, ec)) fs::remove(p, ec);
}

bool MakeFolder(std::string_view path) {
  std::error_code ec;
  fs::path p = NativePath(path);
  fs::create_directories(p, ec);
  // Success means the folder exists afterwards, so one already there gives true.
  return fs::is_directory(p, ec);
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
  // The "jp" prefix takes jpg, jpeg and any other extension that starts so.
  return ext == "bmp" || ext == "gif" || ext == "png" || StartsWith(ext, "jp");
}

}  // namespace zel
