// The rooms stand in the order ARCHITECTURE.md writes on its "Rooms, ground to
// top:" line. A source file includes only from its own room or a room below
// it, and a room's library links only libraries of rooms below it; a room
// without Qt reaches neither Qt nor a room that has it; a folder that holds
// sources or builds a library must stand in the order. Libraries and test
// programs compile in unity batches, so no two files of one folder define a
// file-local function of the same name, and no source file gives a
// using-directive for the files after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kOrderLine[] = "Rooms, ground to top:";
const char kQtFreeLine[] = "Rooms without Qt:";

// Folders beside the rooms that are no room: they may use any room.
const std::set<std::string> kNotRooms = {"tests", "bench", "fuzz", "tools", "assets"};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The words after `head` on the line that starts with it; empty when there is none.
std::vector<std::string> ReadList(const std::string& architecture, const std::string& head) {
  std::istringstream in(architecture);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(head, 0) == 0) return Words(line.substr(head.size()));
  }
  return {};
}

std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// The order and what it is checked against.
struct House {
  std::vector<std::string> rooms;       // ground first
  std::set<std::string> qtFree;         // rooms without Qt
  std::set<std::string> sourceFolders;  // top-level folders that hold sources

  // The room a path (relative to the source root) lies in: the longest room
  // that prefixes it, so tooldesign/model/x.h is in tooldesign/model.
  std::optional<std::string> RoomOf(const std::string& path) const {
    std::optional<std::string> best;
    for (const auto& room : rooms) {
      if (path.rfind(room + "/", 0) == 0 && (!best || room.size() > best->size())) best = room;
    }
    return best;
  }
  int Rank(const std::string& room) const {
    return static_cast<int>(std::find(rooms.begin(), rooms.end(), room) - rooms.begin());
  }
  bool QtFree(const std::string& room) const { return qtFree.count(room) > 0; }
};

struct SourceFile {
  std::string path;  // relative to the source root
  std::string text;
};

// An include line: its opening mark ('"' or '<') and the name it gives.
const std::regex kIncludeLine(R"re(^\s*#\s*include\s*([<"])([^">]+)[">])re");

// The tree path an include names, when it names one: "room/x.h" as it stands
// (quoted or bracketed), a quoted name relative to the including file's folder.
std::optional<std::string> IncludedPath(const House& house, const std::string& from, char open,
                                        const std::string& name) {
  if (house.sourceFolders.count(FirstFolder(name))) return name;
  if (open != '"') return std::nullopt;  // Qt, std
  const std::string resolved = (fs::path(from).parent_path() / name).lexically_normal().generic_string();
  if (house.sourceFolders.count(FirstFolder(resolved))) return resolved;
  return std::nullopt;
}

// Every include that runs up the order, takes Qt into a room without it, or
// names a place outside the rooms, and every file outside the rooms.
std::vector<std::string> IncludeViolations(const House& house, const std::vector<SourceFile>& files) {
  std::vector<std::string> found;
  for (const auto& file : files) {
    const auto from = house.RoomOf(file.path);
    if (!from) {
      found.push_back(file.path + " lies in no room of the order");
      continue;
    }
    std::istringstream in(file.text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      std::smatch m;
      if (!std::regex_search(line, m, kIncludeLine)) continue;
      const char open = m[1].str()[0];
      const std::string name = m[2];
      const std::string where = file.path + ":" + std::to_string(lineNo) + " includes " + name;
      const auto target = IncludedPath(house, file.path, open, name);
      if (!target) {
        if (open == '<' && name.rfind('Q', 0) == 0 && house.QtFree(*from))
          found.push_back(where + ": Qt in " + *from + ", a room without Qt");
        continue;
      }
      const auto to = house.RoomOf(*target);
      if (!to) found.push_back(where + ", which lies in no room of the order");
      else if (house.Rank(*to) > house.Rank(*from))
        found.push_back(where + ": room " + *to + " stands above " + *from);
      else if (house.QtFree(*from) && !house.QtFree(*to))
        found.push_back(where + ": " + *from + " is without Qt and " + *to + " is not");
    }
  }
  return found;
}

// What the CMake files of the tree build and link.
struct Libraries {
  std::map<std::string, std::string> folderOf;              // target -> folder of its CMakeLists.txt
  std::map<std::string, std::vector<std::string>> linksOf;  // target -> linked names
};

// `cmake`: folder (relative to the root, "" for the root) -> its CMakeLists.txt.
Libraries ReadLibraries(const std::map<std::string, std::string>& cmake) {
  static const std::regex comment(R"(#[^\n]*)");
  static const std::regex made(R"((?:zelvorn_library|add_library|add_executable)\(\s*([\w$\{\}]+))",
                               std::regex::icase);
  static const std::regex links(R"(target_link_libraries\(\s*([\w$\{\}]+)([^)]*)\))", std::regex::icase);
  Libraries libs;
  for (const auto& [folder, raw] : cmake) {
    const std::string text = std::regex_replace(raw, comment, "");
    for (std::sregex_iterator it(text.begin(), text.end(), made), end; it != end; ++it) {
      const std::string name = (*it)[1];
      if (name.find('$') == std::string::npos) libs.folderOf[name] = folder;  // the helper's own body
    }
    for (std::sregex_iterator it(text.begin(), text.end(), links), end; it != end; ++it) {
      auto& list = libs.linksOf[(*it)[1]];
      for (const auto& w : Words((*it)[2])) list.push_back(w);
    }
  }
  return libs;
}

std::optional<std::string> RoomOfTarget(const House& house, const Libraries& libs,
                                        const std::string& target) {
  const auto folder = libs.folderOf.find(target);
  if (folder == libs.folderOf.end()) return std::nullopt;
  return house.RoomOf(folder->second + "/");
}

std::vector<std::string> LinkViolations(const House& house, const Libraries& libs) {
  std::vector<std::string> found;
  for (const auto& [target, folder] : libs.folderOf) {
    if (!house.RoomOf(folder + "/"))
      found.push_back(target + " is built in " + (folder.empty() ? "the root" : folder) +
                      ", which is in no room of the order");
  }
  for (const auto& [target, linked] : libs.linksOf) {
    const auto from = RoomOfTarget(house, libs, target);
    if (!from) continue;  // tests, benchmarks, or reported above
    for (const auto& other : linked) {
      const std::string what = target + " (" + *from + ") links " + other;
      if (other.find('$') != std::string::npos) {
        found.push_back(what + ": name the library, so the order can be checked");
        continue;
      }
      if (house.QtFree(*from) && other.rfind("Qt", 0) == 0) {
        found.push_back(what + ": " + *from + " is without Qt");
        continue;
      }
      const auto to = RoomOfTarget(house, libs, other);
      if (!to) continue;  // Qt, SDL, PUBLIC/PRIVATE
      if (house.Rank(*to) > house.Rank(*from)) found.push_back(what + " (" + *to + ")");
      else if (house.QtFree(*from) && !house.QtFree(*to))
        found.push_back(what + " (" + *to + "): " + *from + " is without Qt");
    }
  }
  return found;
}

// Every library of the tree a target links, directly or through another.
std::set<std::string> LinkClosure(const Libraries& libs, const std::string& target) {
  std::set<std::string> seen;
  std::vector<std::string> open = {target};
  while (!open.empty()) {
    const std::string lib = open.back();
    open.pop_back();
    const auto links = libs.linksOf.find(lib);
    if (links == libs.linksOf.end()) continue;
    for (const auto& other : links->second) {
      if (libs.folderOf.count(other) && seen.insert(other).second) open.push_back(other);
    }
  }
  return seen;
}

// What a brace opened: an anonymous namespace, a named one, or anything else
// (a class, a function, an initialiser).
enum class Scope { kAnonymous, kNamed, kOther };

bool AtNamespaceScope(const std::vector<Scope>& open) {
  return std::all_of(open.begin(), open.end(), [](Scope s) { return s != Scope::kOther; });
}

// Calls look(line, open) for each line of a file, with the braces open before
// it. The tree is laid out by clang-format, so a namespace opens at the line's
// start, and braces are counted past strings, characters and line comments.
template <typename Look>
void WalkScopes(const std::string& text, Look look) {
  static const std::regex opens(R"(^(?:inline\s+)?namespace\b\s*([\w:]*)[^{;=]*\{)");
  std::vector<Scope> open;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    look(line, open);
    std::smatch ns;
    const bool isNamespace = std::regex_search(line, ns, opens);
    const Scope opened = !isNamespace ? Scope::kOther : ns[1].length() ? Scope::kNamed : Scope::kAnonymous;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (quote) {
        if (c == '\\') ++i;
        else if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
        break;
      } else if (c == '{') {
        open.push_back(opened);
      } else if (c == '}' && !open.empty()) {
        open.pop_back();
      }
    }
  }
}

// The functions a file defines in its anonymous namespaces, and the `static`
// ones it defines at namespace scope: no other file sees them, but a batch
// does.
std::set<std::string> FileLocalFunctions(const std::string& text) {
  static const std::regex definition(R"(^(?:template\s*<[^>]*>\s*)?[A-Za-z_][\w:<>,*&\s]*?\b(\w+)\s*\()");
  static const std::regex isStatic(R"(^static\s)");
  std::set<std::string> names;
  WalkScopes(text, [&](const std::string& line, const std::vector<Scope>& open) {
    const bool local = (!open.empty() && open.back() == Scope::kAnonymous) ||
                       (AtNamespaceScope(open) && std::regex_search(line, isStatic));
    std::smatch m;
    if (local && std::regex_search(line, m, definition) && m[1] != "namespace") names.insert(m[1]);
  });
  return names;
}

// "path:line" for each using-directive a .cpp file gives at namespace scope:
// in a batch it would hold for the files after it too, so a name of theirs
// could find another overload there than it does alone. A header's reaches
// every file that includes it, in either build.
std::vector<std::string> FileScopeUsingDirectives(const std::vector<SourceFile>& files) {
  static const std::regex directive(R"(^\s*using\s+namespace\b)");
  std::vector<std::string> found;
  for (const auto& f : files) {
    if (fs::path(f.path).extension() != ".cpp") continue;
    int lineNo = 0;
    WalkScopes(f.text, [&](const std::string& line, const std::vector<Scope>& open) {
      ++lineNo;
      if (AtNamespaceScope(open) && std::regex_search(line, directive))
        found.push_back(f.path + ":" + std::to_string(lineNo) + ": " + line);
    });
  }
  return found;
}

// "name: a.cpp b.cpp" for each file-local function that two files of one
// folder define.
std::vector<std::string> SharedLocalNames(const std::vector<SourceFile>& files) {
  std::map<std::string, std::map<std::string, std::vector<std::string>>> byFolder;
  for (const auto& f : files) {
    const std::string folder = f.path.substr(0, f.path.rfind('/') + 1);
    for (const auto& name : FileLocalFunctions(f.text)) byFolder[folder][name].push_back(f.path);
  }
  std::vector<std::string> found;
  for (const auto& [folder, names] : byFolder) {
    for (const auto& [name, paths] : names) {
      if (paths.size() < 2) continue;
      std::string line = name + ":";
      for (const auto& p : paths) line += " " + p;
      found.push_back(line);
    }
  }
  return found;
}

// Every quoted include of a file beside the rooms (tests, benchmarks, fuzz
// targets) that does not name its file from the top of the tree: a helper
// named by its folder alone ("play_fixture.h") or by its path below tests/
// ("platform/modal_driver.h", which reads as a file of the platform room).
// `inTree` says whether a path from the top is a file of the tree.
std::vector<std::string> IncludesNotFromTheTop(const std::vector<SourceFile>& files,
                                               const std::function<bool(const std::string&)>& inTree) {
  std::vector<std::string> found;
  for (const auto& file : files) {
    std::istringstream in(file.text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      std::smatch m;
      if (!std::regex_search(line, m, kIncludeLine) || m[1] != "\"") continue;
      const std::string name = m[2];
      if (inTree(name)) continue;
      const std::string beside =
          (fs::path(file.path).parent_path() / name).lexically_normal().generic_string();
      for (const std::string& meant : {beside, "tests/" + name}) {
        if (!inTree(meant)) continue;
        found.push_back(file.path + ":" + std::to_string(lineNo) + " includes " + name + ", not as \"" +
                        meant + "\"");
        break;
      }
    }
  }
  return found;
}

// Every source file with a header of its name that does not include that
// header first, by its path from the top: the build compiles such a header
// alone only as its source's first include.
std::vector<std::string> OwnHeadersNotFirst(const std::vector<SourceFile>& files) {
  std::set<std::string> headers;
  for (const auto& file : files)
    if (fs::path(file.path).extension() == ".h") headers.insert(file.path);
  std::vector<std::string> found;
  for (const auto& file : files) {
    const std::string own = fs::path(file.path).replace_extension(".h").generic_string();
    if (fs::path(file.path).extension() != ".cpp" || !headers.count(own)) continue;
    std::istringstream in(file.text);
    std::string first;
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, kIncludeLine)) {
        first = m[2];
        break;
      }
    }
    if (first != own)
      found.push_back(file.path + " includes " + (first.empty() ? "nothing" : first) + " first, not \"" +
                      own + "\"");
  }
  return found;
}

std::string Lines(const std::vector<std::string>& list) {
  std::string all;
  for (const auto& s : list) all += "  " + s + "\n";
  return all;
}

// ---- the rules themselves, on small trees ----

House SmallHouse() {
  return House{{"core", "platform", "tooldesign/model", "editor", "tooldesign"},
               {"core", "tooldesign/model"},
               {"core", "platform", "tooldesign", "editor", "stray"}};
}

struct IncludeCase {
  const char* name;
  const char* file;
  const char* include;
  bool allowed;
};

class IncludeRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRule, UpwardIncludesAreFound) {
  const IncludeCase& c = GetParam();
  const std::vector<SourceFile> files = {{c.file, std::string("#pragma once\n// note\n") + c.include + "\n"}};
  const auto found = IncludeViolations(SmallHouse(), files);
  EXPECT_EQ(found.empty(), c.allowed) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeRule,
    ::testing::Values(
        IncludeCase{"OwnRoom", "editor/a.cpp", "#include \"editor/b.h\"", true},
        IncludeCase{"RoomBelow", "editor/a.cpp", "#include \"platform/screen.h\"", true},
        IncludeCase{"RoomAbove", "platform/a.cpp", "#include \"editor/x.h\"", false},
        IncludeCase{"IndentedAbove", "platform/a.cpp", "  #  include \"editor/x.h\"", false},
        IncludeCase{"BracketedAbove", "platform/a.cpp", "#include <editor/x.h>", false},
        IncludeCase{"RelativeAbove", "tooldesign/model/a.cpp", "#include \"../x.h\"", false},
        IncludeCase{"RelativeBelow", "tooldesign/a.cpp", "#include \"model/x.h\"", true},
        IncludeCase{"SameFolderByName", "platform/a.cpp", "#include \"screen.h\"", true},
        IncludeCase{"SubRoomBelowItsParent", "tooldesign/a.cpp", "#include \"tooldesign/model/x.h\"", true},
        IncludeCase{"ParentAboveItsSubRoom", "tooldesign/model/a.cpp", "#include \"tooldesign/x.h\"", false},
        IncludeCase{"QtFreeRoomBelowAQtRoom", "editor/a.cpp", "#include \"tooldesign/model/x.h\"", true},
        IncludeCase{"QtRoomFromAQtFreeOne", "tooldesign/model/a.cpp", "#include \"platform/screen.h\"",
                    false},
        IncludeCase{"QtHeaderInAQtFreeRoom", "core/a.cpp", "#include <QString>", false},
        IncludeCase{"QtModuleHeaderInAQtFreeRoom", "tooldesign/model/a.h", "#include <QtCore/QList>", false},
        IncludeCase{"QtHeaderInAQtRoom", "platform/a.cpp", "#include <QWidget>", true},
        IncludeCase{"StandardHeader", "core/a.cpp", "#include <string>", true},
        IncludeCase{"FolderOutsideTheOrder", "core/a.cpp", "#include \"stray/x.h\"", false},
        IncludeCase{"FileOutsideTheOrder", "stray/a.cpp", "#include \"core/text.h\"", false},
        IncludeCase{"CommentedOut", "core/a.cpp", "// #include \"editor/x.h\"", true}),
    [](const auto& info) { return std::string(info.param.name); });

class HelperIncludeRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(HelperIncludeRule, HelpersAreNamedFromTheTop) {
  const IncludeCase& c = GetParam();
  const std::set<std::string> tree = {"tests/fakes.h", "tests/play/play_fixture.h",
                                      "tests/platform/modal_driver.h", "platform/screen.h"};
  const std::vector<SourceFile> files = {{c.file, std::string("// note\n") + c.include + "\n"}};
  const auto found = IncludesNotFromTheTop(files, [&](const std::string& p) { return tree.count(p) > 0; });
  EXPECT_EQ(found.empty(), c.allowed) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelperIncludeRule,
    ::testing::Values(
        IncludeCase{"FromTheTop", "tests/play/a_test.cpp", "#include \"tests/play/play_fixture.h\"", true},
        IncludeCase{"ARoomsFile", "tests/play/a_test.cpp", "#include \"platform/screen.h\"", true},
        IncludeCase{"Beside", "tests/play/a_test.cpp", "#include \"play_fixture.h\"", false},
        IncludeCase{"BelowTests", "tests/play/a_test.cpp", "#include \"fakes.h\"", false},
        IncludeCase{"LikeARoomsFile", "tests/editor/a_test.cpp", "#include \"platform/modal_driver.h\"",
                    false},
        IncludeCase{"GeneratedOrSystem", "tests/platform/a_test.cpp", "#include \"a_test.moc\"", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnHeaderRule, ASourceIncludesItsOwnHeaderFirst) {
  const std::string own = "#include \"play/quick_list.h\"\n";
  const std::string other = "#include <QWidget>\n";
  struct {
    const char* name;
    std::string source;
    bool allowed;
  } cases[] = {
      {"First", "// note\n" + own + "\n" + other, true},
      {"AfterAnother", other + own, false},
      {"BesideByName", "#include \"quick_list.h\"\n", false},
      {"Missing", other, false},
  };
  for (const auto& c : cases) {
    const std::vector<SourceFile> files = {{"play/quick_list.h", "#pragma once\n"},
                                           {"play/quick_list.cpp", c.source},
                                           {"play/screen.cpp", other}};
    const auto found = OwnHeadersNotFirst(files);
    EXPECT_EQ(found.empty(), c.allowed) << c.name << "\n" << Lines(found);
  }
}

struct LinkCase {
  const char* name;
  const char* folder;
  const char* cmake;
  bool allowed;
};

class LinkRule : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkRule, UpwardLinksAreFound) {
  const LinkCase& c = GetParam();
  std::map<std::string, std::string> cmake = {
      {"core", "zelvorn_library(zcore)\n"},
      {"platform",
       "zelvorn_library(zplatform)\ntarget_link_libraries(zplatform PUBLIC zcore Qt6::Widgets)\n"},
      {"editor", "zelvorn_library(zeditor)\n"},
      {"tooldesign/model", "zelvorn_library(zmodel)\n"}};
  cmake[c.folder] += c.cmake;
  const auto found = LinkViolations(SmallHouse(), ReadLibraries(cmake));
  EXPECT_EQ(found.empty(), c.allowed) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkRule,
    ::testing::Values(
        LinkCase{"Below", "editor", "target_link_libraries(zeditor PUBLIC zplatform zcore)\n", true},
        LinkCase{"Above", "core", "target_link_libraries(zcore PUBLIC zeditor)\n", false},
        LinkCase{"AboveInCapitals", "core", "TARGET_LINK_LIBRARIES(zcore PUBLIC zeditor)\n", false},
        LinkCase{"AboveFromTheRoot", "", "target_link_libraries(zcore PUBLIC zeditor)\n", false},
        LinkCase{"ThroughAVariable", "core", "set(_up zeditor)\ntarget_link_libraries(zcore PUBLIC ${_up})\n",
                 false},
        LinkCase{"CommentedOut", "core", "# target_link_libraries(zcore PUBLIC zeditor)\n", true},
        LinkCase{"LibraryOutsideTheRooms", "stray", "add_library(zstray STATIC s.cpp)\n", false},
        LinkCase{"QtIntoAQtFreeRoom", "tooldesign/model", "target_link_libraries(zmodel PUBLIC Qt6::Core)\n",
                 false},
        LinkCase{"QtRoomIntoAQtFreeRoom", "tooldesign/model",
                 "target_link_libraries(zmodel PUBLIC zplatform)\n", false},
        LinkCase{"QtFreeRoomBelow", "tooldesign/model", "target_link_libraries(zmodel PUBLIC zcore)\n",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkClosure, FollowsLibrariesOfTheTreeOnly) {
  Libraries libs;
  libs.folderOf = {{"zcore", "core"}, {"zplatform", "platform"}, {"zplay", "play"}, {"game", "app"}};
  libs.linksOf = {{"game", {"PRIVATE", "zplay"}},
                  {"zplay", {"PUBLIC", "zplatform", "Qt6::Widgets"}},
                  {"zplatform", {"zcore", "PRIVATE", "SDL2::SDL2"}}};
  EXPECT_EQ(LinkClosure(libs, "game"), (std::set<std::string>{"zplay", "zplatform", "zcore"}));
}

TEST(OrderLine, ReadFromItsOwnLine) {
  EXPECT_EQ(ReadList("# A\n\nRooms, ground to top: core  script\tapp\nmore core\n", kOrderLine),
            (std::vector<std::string>{"core", "script", "app"}));
  EXPECT_TRUE(ReadList("no order here\n", kOrderLine).empty());
}

struct LocalNameCase {
  const char* name;
  const char* otherPath;
  const char* otherText;
  bool shared;
};

class LocalNameRule : public ::testing::TestWithParam<LocalNameCase> {};

TEST_P(LocalNameRule, AFileLocalNameTwoFilesOfAFolderDefineIsFound) {
  const LocalNameCase& c = GetParam();
  const std::vector<SourceFile> files = {
      {"core/a.cpp",
       "namespace zel {\n\nnamespace {\n\nbool Blank(std::string_view s) {\n  return s.empty();\n}\n\n"
       "}  // namespace\n}  // namespace zel\n"},
      {c.otherPath, c.otherText}};
  const auto found = SharedLocalNames(files);
  EXPECT_EQ(!found.empty(), c.shared) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalNameRule,
    ::testing::Values(
        LocalNameCase{"OtherOverload", "core/b.cpp",
                      "namespace {\nbool Blank(const Text& s) { return s.empty(); }\n}\n", true},
        LocalNameCase{
            "AfterBracesInTextAndComments", "core/b.cpp",
            "namespace {\nchar Open() { return '{'; }  // }\nconst char* Close() { return \"}\"; }\n"
            "template <typename T>\nbool Blank(T t) {\n  return t;\n}\n}\n",
            true},
        LocalNameCase{"OtherFolder", "script/b.cpp", "namespace {\nbool Blank(int) { return true; }\n}\n",
                      false},
        LocalNameCase{"NamedNamespace", "core/b.cpp",
                      "namespace zel {\nbool Blank(int) { return true; }\n}\n", false},
        LocalNameCase{"AfterTheNamespace", "core/b.cpp",
                      "namespace {\nint One() { return 1; }\n}\nbool Blank() {}\n", false},
        LocalNameCase{"MemberOfALocalClass", "core/b.cpp",
                      "namespace {\nclass Row {\n public:\n  bool Blank() const { return true; }\n};\n}\n",
                      false},
        LocalNameCase{"CallInsideALocalFunction", "core/b.cpp",
                      "namespace {\nbool Empty(int x) {\n  return Blank(x);\n}\n}\n", false},
        LocalNameCase{"StaticInANamedNamespace", "core/b.cpp",
                      "namespace zel {\n\nstatic bool Blank(const char* s) { return !*s; }\n\n}\n", true},
        LocalNameCase{"StaticAtTheTop", "core/b.cpp", "static bool Blank(int) { return true; }\n", true},
        LocalNameCase{"StaticMemberOfAClass", "core/b.cpp",
                      "namespace zel {\nstruct Row {\n  static bool Blank(int) { return true; }\n};\n}\n",
                      false},
        LocalNameCase{"StaticVariableInAFunction", "core/b.cpp",
                      "namespace zel {\nvoid F() {\nstatic Text Blank(\"\");\n}\n}\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsingCase {
  const char* name;
  const char* path;
  const char* text;
  bool found;
};

class UsingRule : public ::testing::TestWithParam<UsingCase> {};

TEST_P(UsingRule, AUsingDirectiveForTheRestOfTheFileIsFound) {
  const UsingCase& c = GetParam();
  const auto found = FileScopeUsingDirectives({{c.path, c.text}});
  EXPECT_EQ(!found.empty(), c.found) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsingRule,
    ::testing::Values(
        UsingCase{"InANamedNamespace", "core/a.cpp", "namespace zel {\n\nusing namespace parts;\n}\n", true},
        UsingCase{"InAnAnonymousNamespace", "core/a.cpp",
                  "namespace zel {\nnamespace {\nusing namespace parts;\n}\n}\n", true},
        UsingCase{"AfterAFunction", "core/a.cpp", "void F() {\n  G('{');\n}\nusing namespace parts;\n", true},
        UsingCase{"InsideAFunction", "core/a.cpp", "void F() {\n  using namespace parts;\n}\n", false},
        UsingCase{"InsideALambda", "core/a.cpp",
                  "namespace zel {\nauto f = [] {\n  using namespace parts;\n};\n}\n", false},
        UsingCase{"InAHeader", "core/a.h", "namespace zel {\nusing namespace parts;\n}\n", false},
        UsingCase{"UsingOneName", "core/a.cpp", "namespace zel {\nusing parts::Fill;\n}\n", false},
        UsingCase{"Alias", "core/a.cpp", "namespace fs = std::filesystem;\n", false},
        UsingCase{"CommentedOut", "core/a.cpp", "// using namespace parts;\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the house as it stands ----

class TheHouse : public ::testing::Test {
 protected:
  void SetUp() override {
    architecture_ = ReadFile(root_ / "ARCHITECTURE.md");
    house_.rooms = ReadList(architecture_, kOrderLine);
    ASSERT_FALSE(house_.rooms.empty()) << "ARCHITECTURE.md has no line starting \"" << kOrderLine << "\"";
    const auto qtFree = ReadList(architecture_, kQtFreeLine);
    ASSERT_FALSE(qtFree.empty()) << "ARCHITECTURE.md has no line starting \"" << kQtFreeLine << "\"";
    house_.qtFree.insert(qtFree.begin(), qtFree.end());
    house_.sourceFolders = SourceFolders();
  }

  // A top-level folder the house is made of: not hidden, not a build folder,
  // not one of the folders beside the rooms.
  bool OwnFolder(const fs::directory_entry& entry) const {
    const std::string name = entry.path().filename().string();
    return entry.is_directory() && !name.empty() && name[0] != '.' && !kNotRooms.count(name) &&
           name.rfind("build", 0) != 0 && !fs::exists(entry.path() / "CMakeCache.txt");
  }

  std::set<std::string> SourceFolders() const {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root_)) {
      if (!OwnFolder(entry)) continue;
      for (const auto& inner : fs::recursive_directory_iterator(entry.path())) {
        const auto ext = inner.path().extension();
        if (ext == ".cpp" || ext == ".h" || inner.path().filename() == "CMakeLists.txt") {
          folders.insert(entry.path().filename().string());
          break;
        }
      }
    }
    return folders;
  }

  std::vector<SourceFile> Sources() const {
    std::vector<SourceFile> files;
    for (const auto& folder : house_.sourceFolders) {
      for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        files.push_back({fs::relative(entry.path(), root_).generic_string(), ReadFile(entry.path())});
      }
    }
    return files;
  }

  // What compiles in unity batches: the rooms' sources and the tests' own.
  std::vector<SourceFile> BatchedSources() const {
    auto files = Sources();
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "tests")) {
      if (entry.path().extension() == ".cpp")
        files.push_back({fs::relative(entry.path(), root_).generic_string(), ReadFile(entry.path())});
    }
    return files;
  }

  // The sources and headers of the tests, benchmarks and fuzz targets.
  std::vector<SourceFile> BesideTheRooms() const {
    std::vector<SourceFile> files;
    for (const char* folder : {"tests", "bench", "fuzz"}) {
      for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h")
          files.push_back({fs::relative(entry.path(), root_).generic_string(), ReadFile(entry.path())});
      }
    }
    return files;
  }

  // The root's CMakeLists.txt and every one in the house's folders.
  Libraries TreeLibraries() const {
    std::map<std::string, std::string> cmake = {{"", ReadFile(root_ / "CMakeLists.txt")}};
    for (const auto& folder : house_.sourceFolders) {
      for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
        if (entry.path().filename() != "CMakeLists.txt") continue;
        cmake[fs::relative(entry.path().parent_path(), root_).generic_string()] = ReadFile(entry.path());
      }
    }
    return ReadLibraries(cmake);
  }

  const fs::path root_ = ZEL_SOURCE_DIR;
  std::string architecture_;
  House house_;
};

TEST_F(TheHouse, EveryRoomOfTheOrderIsAFolder) {
  for (const auto& room : house_.rooms) EXPECT_TRUE(fs::is_directory(root_ / room)) << room;
  for (const auto& room : house_.qtFree)
    EXPECT_NE(std::find(house_.rooms.begin(), house_.rooms.end(), room), house_.rooms.end())
        << room << " is not in the order";
}

TEST_F(TheHouse, NoIncludeRunsUpTheOrder) {
  const auto files = Sources();
  ASSERT_GT(files.size(), 100u);
  const auto found = IncludeViolations(house_, files);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, NoTwoFilesOfAFolderDefineOneFileLocalFunction) {
  const auto files = BatchedSources();
  ASSERT_GT(files.size(), 200u);
  const auto found = SharedLocalNames(files);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, NoSourceFileUsesANamespaceForTheRestOfItsBatch) {
  const auto files = BatchedSources();
  const auto found = FileScopeUsingDirectives(files);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, TestsAndBenchmarksNameTheirHelpersFromTheTop) {
  const auto files = BesideTheRooms();
  ASSERT_GT(files.size(), 100u);
  const auto found = IncludesNotFromTheTop(
      files, [&](const std::string& p) { return fs::is_regular_file(root_ / p); });
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, EverySourceIncludesItsOwnHeaderFirst) {
  auto files = Sources();
  for (auto& file : BesideTheRooms()) files.push_back(std::move(file));
  const auto found = OwnHeadersNotFirst(files);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, NoLibraryLinksUpTheOrder) {
  const auto libs = TreeLibraries();
  ASSERT_TRUE(libs.folderOf.count("zcore") && libs.folderOf.count("trevix"));
  const auto found = LinkViolations(house_, libs);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, ProgramsLinkWhatArchitectureSays) {
  const auto libs = TreeLibraries();
  for (const std::string program : {"trevix", "zelvorn"}) {
    const auto written = ReadList(architecture_, program + " links:");
    ASSERT_FALSE(written.empty()) << "ARCHITECTURE.md has no line starting \"" << program << " links:\"";
    EXPECT_EQ(LinkClosure(libs, program), std::set<std::string>(written.begin(), written.end())) << program;
  }
}

}  // namespace
