// The rooms stand in the order ARCHITECTURE.md writes on its "Rooms, ground to
// top:" line. A source file includes only from its own room or a room below
// it, and a room's library links only libraries of rooms below it; a room
// without Qt reaches neither Qt nor a room that has it; a folder that holds
// sources or builds a library must stand in the order. The tests, benchmarks
// and fuzz targets name their helpers by the path from the top, and a source
// file with a header of its name includes it first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/architecture/house.h"

namespace zel::architecture {
namespace {

// An include line: its opening mark ('"' or '<') and the name it gives.
const std::regex kIncludeLine(R"re(^\s*#\s*include\s*([<"])([^">]+)[">])re");

// The tree path an include names, when it names one: "room/x.h" as it stands
// (quoted or bracketed), a quoted name relative to the including file's folder.
std::optional<std::string> IncludedPath(const House& house, const std::string& from, char open,
                                        const std::string& name) {
  // A name whose first folder holds sources is already a path from the top, quoted or bracketed.
  // From platform/a.cpp, "editor/x.h" comes back unchanged. "stray/x.h" also comes back here, and
  // the caller then finds it lies in no room.
  if (house.sourceFolders.count(FirstFolder(name))) return name;
  // A bracketed name outside the source folders is never resolved against the including file's
  // folder. The caller only looks at it again as a possible Qt header.
  if (open != '"') return std::nullopt;  // Qt, std
  // For tooldesign/model/a.cpp, "../x.h" becomes tooldesign/x.h. RoomOf then places that in
  // tooldesign, which ranks above tooldesign/model.
  const std::string resolved = (fs::path(from).parent_path() / name).lexically_normal().generic_string();
  // A quoted name that resolves outside every source folder counts as no tree path, so the caller
  // skips it.
  if (house.sourceFolders.count(FirstFolder(resolved))) return resolved;
  return std::nullopt;
}

// Every include that runs up the order, takes Qt into a room without it, or
// names a place outside the rooms, and every file outside the rooms.
std::vector<std::string> IncludeViolations(const House& house, const std::vector<SourceFile>& files) {
  std::vector<std::string> found;
  for (const auto& file : files) {
    // The room is the longest prefix among the rooms. A file in no room is reported once, and its
    // includes are not read, since there is no rank to compare them with.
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
      // The pattern allows only whitespace before the '#', so a line such as "// #include ..."
      // never matches.
      if (!std::regex_search(line, m, kIncludeLine)) continue;
      const char open = m[1].str()[0];
      const std::string name = m[2];
      const std::string where = file.path + ":" + std::to_string(lineNo) + " includes " + name;
      const auto target = IncludedPath(house, file.path, open, name);
      if (!target) {
        // Only an unresolved bracketed name starting with 'Q' counts as Qt, and only inside a room
        // without Qt. Both <QString> and <QtCore/QList> match; <string> passes.
        if (open == '<' && name.rfind('Q', 0) == 0 && house.QtFree(*from))
          found.push_back(where + ": Qt in " + *from + ", a room without Qt");
        continue;
      }
      // The target lies in a source folder, but no room prefixes it.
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
  // Only names without '$' are recorded. If two files make one name, the folder read last wins.
  std::map<std::string, std::string> folderOf;              // target -> folder of its CMakeLists.txt
  // The key is the first argument of each target_link_libraries call. Words from several calls for
  // one target are appended, and keywords such as PUBLIC and PRIVATE are kept as words.
  std::map<std::string, std::vector<std::string>> linksOf;  // target -> linked names
};

// `cmake`: folder (relative to the root, "" for the root) -> its CMakeLists.txt.
Libraries ReadLibraries(const std::map<std::string, std::string>& cmake) {
  // Comments are removed before matching, so "# target_link_libraries(...)" adds nothing. The
  // pattern cuts from any '#' to the line's end.
  static const std::regex comment(R"(#[^\n]*)");
  // icase lets TARGET_LINK_LIBRARIES match. The name class admits '$', '{' and '}' so that a
  // variable is caught as a whole word.
  static const std::regex made(R"((?:zelvorn_library|add_library|add_executable)\(\s*([\w$\{\}]+))",
                               std::regex::icase);
  static const std::regex links(R"(target_link_libraries\(\s*([\w$\{\}]+)([^)]*)\))", std::regex::icase);
  Libraries libs;
  for (const auto& [folder, raw] : cmake) {
    const std::string text = std::regex_replace(raw, comment, "");
    for (std::sregex_iterator it(text.begin(), text.end(), made), end; it != end; ++it) {
      const std::string name = (*it)[1];
      // This keeps a variable such as ${name} out of folderOf, so it is never treated as a target
      // of the tree.
      if (name.find('$') == std::string::npos) libs.folderOf[name] = folder;  // the helper's own body
    }
    for (std::sregex_iterator it(text.begin(), text.end(), links), end; it != end; ++it) {
      // This key may itself hold '$'. Such a target has no folder, so LinkViolations skips it.
      auto& list = libs.linksOf[(*it)[1]];
      for (const auto& w : Words((*it)[2])) list.push_back(w);
    }
  }
  return libs;
}

// The folder gets a trailing '/' so that a folder equal to a room passes RoomOf's "room/" prefix
// test. The root "" becomes "/", which no room prefixes.
std::optional<std::string> RoomOfTarget(const House& house, const Libraries& libs,
                                        const std::string& target) {
  const auto folder = libs.folderOf.find(target);
  if (folder == libs.folderOf.end()) return std::nullopt;
  return house.RoomOf(folder->second + "/");
}

std::vector<std::string> LinkViolations(const House& house, const Libraries& libs) {
  std::vector<std::string> found;
  for (const auto& [target, folder] : libs.folderOf) {
    // Every built target is checked here, before any links, so that a target from a folder outside
    // the rooms is reported even if it links nothing.
    if (!house.RoomOf(folder + "/"))
      found.push_back(target + " is built in " + (folder.empty() ? "the root" : folder) +
                      ", which is in no room of the order");
  }
  for (const auto& [target, linked] : libs.linksOf) {
    const auto from = RoomOfTarget(house, libs, target);
    if (!from) continue;  // tests, benchmarks, or reported above
    for (const auto& other : linked) {
      const std::string what = target + " (" + *from + ") links " + other;
      // A linked variable cannot be mapped to a room. It is reported as it stands, as in the
      // ThroughAVariable case.
      if (other.find('$') != std::string::npos) {
        found.push_back(what + ": name the library, so the order can be checked");
        continue;
      }
      // Qt is checked before the lookup, because Qt6::Core is no target of the tree and the lookup
      // would drop it.
      if (house.QtFree(*from) && other.rfind("Qt", 0) == 0) {
        found.push_back(what + ": " + *from + " is without Qt");
        continue;
      }
      const auto to = RoomOfTarget(house, libs, other);
      if (!to) continue;  // Qt, SDL, PUBLIC/PRIVATE
      // Ranks compare positions in the order. In SmallHouse, zcore (core, rank 0) linking zeditor
      // (editor, rank 3) is reported.
      if (house.Rank(*to) > house.Rank(*from)) found.push_back(what + " (" + *to + ")");
      else if (house.QtFree(*from) && !house.QtFree(*to))
        found.push_back(what + " (" + *to + "): " + *from + " is without Qt");
    }
  }
  return found;
}

// Every library of the tree a target links, directly or through another.
std::set<std::string> LinkClosure(const Libraries& libs, const std::string& target) {
  // seen is both the result and the visited set, so a cycle ends. The target itself appears only
  // if a cycle leads back to it.
  std::set<std::string> seen;
  std::vector<std::string> open = {target};
  // This is a depth-first walk with an explicit stack. Each library's links are read once, when it
  // is first seen.
  while (!open.empty()) {
    const std::string lib = open.back();
    open.pop_back();
    const auto links = libs.linksOf.find(lib);
    if (links == libs.linksOf.end()) continue;
    for (const auto& other : links->second) {
      // Only names that folderOf knows are followed, so PRIVATE, Qt6::Widgets and SDL2::SDL2 fall
      // away. From game, zplay then zplatform then zcore are reached.
      if (libs.folderOf.count(other) && seen.insert(other).second) open.push_back(other);
    }
  }
  return seen;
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
      // Bracketed includes are never checked here.
      if (!std::regex_search(line, m, kIncludeLine) || m[1] != "\"") continue;
      const std::string name = m[2];
      // An include already named from the top passes.
      if (inTree(name)) continue;
      const std::string beside =
          (fs::path(file.path).parent_path() / name).lexically_normal().generic_string();
      // The name is tried beside the file first, then below tests/, and the first that exists is
      // reported. From tests/play/a_test.cpp, "play_fixture.h" gives tests/play/play_fixture.h and
      // "fakes.h" gives tests/fakes.h. If neither exists, as for "a_test.moc", nothing is
      // reported.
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
  // Only headers among the given files count, so a source whose header was not passed in is never
  // checked.
  std::set<std::string> headers;
  for (const auto& file : files)
    if (fs::path(file.path).extension() == ".h") headers.insert(file.path);
  std::vector<std::string> found;
  for (const auto& file : files) {
    // play/quick_list.cpp becomes play/quick_list.h in the same folder.
    const std::string own = fs::path(file.path).replace_extension(".h").generic_string();
    if (fs::path(file.path).extension() != ".cpp" || !headers.count(own)) continue;
    std::istringstream in(file.text);
    std::string first;
    // The first include line of either kind is taken. Comment lines before it do not match.
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, kIncludeLine)) {
        first = m[2];
        break;
      }
    }
    // The comparison is with the path from the top, so "quick_list.h" named alone fails. A source
    // with no include reports "nothing".
    if (first != own)
      found.push_back(file.path + " includes " + (first.empty() ? "nothing" : first) + " first, not \"" +
                      own + "\"");
  }
  return found;
}

// ---- the rules themselves, on small trees ----

House SmallHouse() {
  // These are the rooms, the rooms without Qt and the source folders. tooldesign/model ranks below
  // tooldesign, and "stray" holds sources but stands in no room.
  return House{{"core", "platform", "tooldesign/model", "editor", "tooldesign"},
               {"core", "tooldesign/model"},
               {"core", "platform", "tooldesign", "editor", "stray"}};
}

struct IncludeCase {
  const char* name;
  const char* file;
  const char* include;
  // True when no finding is expected.
  bool allowed;
};

class IncludeRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRule, UpwardIncludesAreFound) {
  const IncludeCase& c = GetParam();
  // The two lines before the include are not include lines, so the case's include is the only one
  // read, on the third line.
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
  // inTree answers from this set, so each case depends only on these four paths.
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
    // screen.cpp has no header of its name, so it never adds a finding. Only quick_list.cpp
    // decides each case.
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
  // platform links zcore and Qt6::Widgets, which is allowed because platform is not without Qt.
  // The other three libraries link nothing.
  std::map<std::string, std::string> cmake = {
      {"core", "zelvorn_library(zcore)\n"},
      {"platform",
       "zelvorn_library(zplatform)\ntarget_link_libraries(zplatform PUBLIC zcore Qt6::Widgets)\n"},
      {"editor", "zelvorn_library(zeditor)\n"},
      {"tooldesign/model", "zelvorn_library(zmodel)\n"}};
  // Appending creates the file when the folder is new, as for the root "" or "stray".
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
  // The keywords and the Qt and SDL targets have no folder, so the closure must drop them.
  libs.linksOf = {{"game", {"PRIVATE", "zplay"}},
                  {"zplay", {"PUBLIC", "zplatform", "Qt6::Widgets"}},
                  {"zplatform", {"zcore", "PRIVATE", "SDL2::SDL2"}}};
  EXPECT_EQ(LinkClosure(libs, "game"), (std::set<std::string>{"zplay", "zplatform", "zcore"}));
}

TEST(OrderLine, ReadFromItsOwnLine) {
  // Only the line starting with the head is read. Tabs and runs of spaces split words, and the
  // later "more core" line adds nothing.
  EXPECT_EQ(ReadList("# A\n\nRooms, ground to top: core  script\tapp\nmore core\n", kOrderLine),
            (std::vector<std::string>{"core", "script", "app"}));
  EXPECT_TRUE(ReadList("no order here\n", kOrderLine).empty());
}

// ---- the house as it stands ----

// The root's CMakeLists.txt and every one in the house's folders.
Libraries TreeLibraries(const fs::path& root, const House& house) {
  // The root's file is keyed "", so a target built there is reported as built in "the root".
  std::map<std::string, std::string> cmake = {{"", ReadFile(root / "CMakeLists.txt")}};
  for (const auto& folder : house.sourceFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().filename() != "CMakeLists.txt") continue;
      // The key is the file's folder relative to the root, in '/' form, matching the room names.
      cmake[fs::relative(entry.path().parent_path(), root).generic_string()] = ReadFile(entry.path());
    }
  }
  return ReadLibraries(cmake);
}

TEST_F(TheHouse, EveryRoomOfTheOrderIsAFolder) {
  // Every qtFree name must also stand in the order, or QtFree and Rank would disagree.
  for (const auto& room : house_.rooms) EXPECT_TRUE(fs::is_directory(root_ / room)) << room;
  for (const auto& room : house_.qtFree)
    EXPECT_NE(std::find(house_.rooms.begin(), house_.rooms.end(), room), house_.rooms.end())
        << room << " is not in the order";
}

TEST_F(TheHouse, NoIncludeRunsUpTheOrder) {
  const auto files = Sources();
  // This stops the test when fewer than 101 files are found, instead of passing on a short or
  // empty list.
  ASSERT_GT(files.size(), 100u);
  const auto found = IncludeViolations(house_, files);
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
  // The own-header rule covers the rooms and also tests, benchmarks and fuzz targets, headers
  // included.
  for (auto& file : BesideTheRooms()) files.push_back(std::move(file));
  const auto found = OwnHeadersNotFirst(files);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, NoLibraryLinksUpTheOrder) {
  const auto libs = TreeLibraries(root_, house_);
  // Both targets must be found before the links are judged, so an empty result from a misread tree
  // fails.
  ASSERT_TRUE(libs.folderOf.count("zcore") && libs.folderOf.count("trevix"));
  const auto found = LinkViolations(house_, libs);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(TheHouse, ProgramsLinkWhatArchitectureSays) {
  const auto libs = TreeLibraries(root_, house_);
  for (const std::string program : {"trevix", "zelvorn"}) {
    const auto written = ReadList(architecture_, program + " links:");
    ASSERT_FALSE(written.empty()) << "ARCHITECTURE.md has no line starting \"" << program << " links:\"";
    // Sets are compared, so the order and repeats of the written list do not matter. The program
    // itself is not in its own closure, so it must not be written in the list.
    EXPECT_EQ(LinkClosure(libs, program), std::set<std::string>(written.begin(), written.end())) << program;
  }
}

}  // namespace
}  // namespace zel::architecture
