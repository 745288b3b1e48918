// The rooms stand in the order ARCHITECTURE.md writes on its "Rooms, ground to
// top:" line. A source file includes only from its own room or a room below
// it, and a room's library links only libraries of rooms below it; a folder
// that holds sources must stand in the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

class RoomOrder {
 public:
  explicit RoomOrder(std::vector<std::string> rooms) : rooms_(std::move(rooms)) {}

  // The room a path (relative to the source root) lies in: the longest room
  // that prefixes it, so tooldesign/model/x.h is in tooldesign/model.
  std::optional<std::string> RoomOf(const std::string& path) const {
    std::optional<std::string> best;
    for (const auto& room : rooms_) {
      if (path.rfind(room + "/", 0) == 0 && (!best || room.size() > best->size())) best = room;
    }
    return best;
  }

  int Rank(const std::string& room) const {
    return static_cast<int>(std::find(rooms_.begin(), rooms_.end(), room) - rooms_.begin());
  }

 private:
  std::vector<std::string> rooms_;
};

struct SourceFile {
  std::string path;  // relative to the source root
  std::string text;
};

std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Every quoted include that names a folder of the tree and runs up the order,
// and every file that lies in a source folder missing from the order.
std::vector<std::string> Violations(const RoomOrder& order, const std::vector<SourceFile>& files,
                                    const std::set<std::string>& sourceFolders) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> found;
  for (const auto& file : files) {
    const auto from = order.RoomOf(file.path);
    if (!from) {
      found.push_back(file.path + " lies in no room of the order");
      continue;
    }
    std::istringstream in(file.text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = m[1];
      if (!sourceFolders.count(FirstFolder(target))) continue;  // own folder's relative name, Qt, std
      const auto to = order.RoomOf(target);
      const std::string where = file.path + ":" + std::to_string(lineNo) + " includes " + target;
      if (!to)
        found.push_back(where + ", which lies in no room of the order");
      else if (order.Rank(*to) > order.Rank(*from))
        found.push_back(where + ": room " + *to + " stands above " + *from);
    }
  }
  return found;
}

// Every Qt header included by a file of a room that must do without Qt.
std::vector<std::string> QtIncludes(const RoomOrder& order, const std::set<std::string>& qtFree,
                                    const std::vector<SourceFile>& files) {
  static const std::regex include(R"(^\s*#\s*include\s*<(Q[^>]*)>)");
  std::vector<std::string> found;
  for (const auto& file : files) {
    const auto room = order.RoomOf(file.path);
    if (!room || !qtFree.count(*room)) continue;
    std::istringstream in(file.text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      std::smatch m;
      if (std::regex_search(line, m, include))
        found.push_back(file.path + ":" + std::to_string(lineNo) + " includes " + m[1].str());
    }
  }
  return found;
}

// Libraries a room's CMakeLists.txt builds, and what each links.
struct RoomLibraries {
  std::map<std::string, std::string> roomOf;                 // library -> room
  std::map<std::string, std::vector<std::string>> linksOf;  // library -> linked names
};

RoomLibraries ReadLibraries(const fs::path& root, const std::vector<std::string>& rooms) {
  static const std::regex made(R"((?:zelvorn_library|add_library|add_executable)\(\s*(\w+))");
  static const std::regex links(R"(target_link_libraries\(\s*(\w+)([^)]*)\))");
  RoomLibraries libs;
  for (const auto& room : rooms) {
    const std::string text = ReadFile(root / room / "CMakeLists.txt");
    for (std::sregex_iterator it(text.begin(), text.end(), made), end; it != end; ++it)
      libs.roomOf[(*it)[1]] = room;
    for (std::sregex_iterator it(text.begin(), text.end(), links), end; it != end; ++it) {
      auto& list = libs.linksOf[(*it)[1]];
      for (const auto& w : Words((*it)[2])) list.push_back(w);
    }
  }
  return libs;
}

std::vector<std::string> LinkViolations(const RoomOrder& order, const RoomLibraries& libs) {
  std::vector<std::string> found;
  for (const auto& [lib, linked] : libs.linksOf) {
    const auto from = libs.roomOf.find(lib);
    if (from == libs.roomOf.end()) continue;
    for (const auto& other : linked) {
      const auto to = libs.roomOf.find(other);
      if (to == libs.roomOf.end()) continue;  // Qt, SDL, PUBLIC/PRIVATE
      if (order.Rank(to->second) > order.Rank(from->second))
        found.push_back(lib + " (" + from->second + ") links " + other + " (" + to->second + ")");
    }
  }
  return found;
}

// Every library of the tree a target links, directly or through another.
std::set<std::string> LinkClosure(const RoomLibraries& libs, const std::string& target) {
  std::set<std::string> seen;
  std::vector<std::string> open = {target};
  while (!open.empty()) {
    const std::string lib = open.back();
    open.pop_back();
    const auto links = libs.linksOf.find(lib);
    if (links == libs.linksOf.end()) continue;
    for (const auto& other : links->second) {
      if (libs.roomOf.count(other) && seen.insert(other).second) open.push_back(other);
    }
  }
  return seen;
}

std::string Lines(const std::vector<std::string>& list) {
  std::string all;
  for (const auto& s : list) all += "  " + s + "\n";
  return all;
}

// ---- the rule itself, on small trees ----

struct IncludeCase {
  const char* name;
  const char* file;
  const char* include;
  bool allowed;
};

class IncludeRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeRule, UpwardIncludesAreFound) {
  const RoomOrder order({"core", "platform", "tooldesign/model", "editor", "tooldesign"});
  const std::set<std::string> folders = {"core", "platform", "tooldesign", "editor", "stray"};
  const IncludeCase& c = GetParam();
  const std::vector<SourceFile> files = {
      {c.file, std::string("#pragma once\n// note\n") + c.include + "\n"}};
  const auto found = Violations(order, files, folders);
  EXPECT_EQ(found.empty(), c.allowed) << Lines(found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeRule,
    ::testing::Values(
        IncludeCase{"OwnRoom", "editor/a.cpp", "#include \"editor/b.h\"", true},
        IncludeCase{"RoomBelow", "editor/a.cpp", "#include \"core/text.h\"", true},
        IncludeCase{"RoomAbove", "core/a.cpp", "#include \"platform/screen.h\"", false},
        IncludeCase{"IndentedAbove", "core/a.cpp", "  #  include \"editor/x.h\"", false},
        IncludeCase{"SubRoomBelowItsParent", "tooldesign/a.cpp", "#include \"tooldesign/model/x.h\"", true},
        IncludeCase{"ParentAboveItsSubRoom", "tooldesign/model/a.cpp", "#include \"tooldesign/x.h\"", false},
        IncludeCase{"SubRoomAboveAnother", "editor/a.cpp", "#include \"tooldesign/model/x.h\"", true},
        IncludeCase{"SystemHeader", "core/a.cpp", "#include <QWidget>", true},
        IncludeCase{"SameFolderByName", "core/a.cpp", "#include \"text.h\"", true},
        IncludeCase{"FolderOutsideTheOrder", "core/a.cpp", "#include \"stray/x.h\"", false},
        IncludeCase{"FileOutsideTheOrder", "stray/a.cpp", "#include \"core/text.h\"", false},
        IncludeCase{"CommentedOut", "core/a.cpp", "// #include \"editor/x.h\"", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkRule, LibraryLinkingUpIsFound) {
  const RoomOrder order({"core", "platform", "editor"});
  RoomLibraries libs;
  libs.roomOf = {{"zcore", "core"}, {"zplatform", "platform"}, {"zeditor", "editor"}};
  libs.linksOf = {{"zplatform", {"PUBLIC", "zcore", "Qt6::Widgets"}}, {"zcore", {"zeditor"}}};
  EXPECT_EQ(LinkViolations(order, libs), std::vector<std::string>{"zcore (core) links zeditor (editor)"});
}

TEST(LinkRule, ClosureFollowsLibrariesOfTheTreeOnly) {
  RoomLibraries libs;
  libs.roomOf = {{"zcore", "core"}, {"zplatform", "platform"}, {"zplay", "play"}, {"game", "app"}};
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

TEST(QtFreeRule, QtIncludesInAQtFreeRoomAreFound) {
  const std::vector<SourceFile> files = {{"core/a.cpp", "#include <QString>\n"},
                                         {"core/b.cpp", "#include <string>\n// <QString> in a comment\n"},
                                         {"tooldesign/model/c.h", "#include <QtCore/QList>\n"},
                                         {"tooldesign/d.h", "#include <QWidget>\n"}};
  EXPECT_EQ(QtIncludes(RoomOrder({"core", "tooldesign/model", "tooldesign"}), {"core", "tooldesign/model"}, files),
            (std::vector<std::string>{"core/a.cpp:1 includes QString", "tooldesign/model/c.h:1 includes QtCore/QList"}));
}

// ---- the house as it stands ----

class House : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string architecture = ReadFile(root_ / "ARCHITECTURE.md");
    order_ = ReadList(architecture, kOrderLine);
    ASSERT_FALSE(order_.empty()) << "ARCHITECTURE.md has no line starting \"" << kOrderLine << "\"";
    const auto qtFree = ReadList(architecture, kQtFreeLine);
    qtFree_.insert(qtFree.begin(), qtFree.end());
  }

  // Top-level folders that hold C++ sources, rooms or not.
  std::set<std::string> SourceFolders() const {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root_)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_directory() || name.empty() || name[0] == '.' || kNotRooms.count(name)) continue;
      if (name.rfind("build", 0) == 0) continue;
      for (const auto& inner : fs::recursive_directory_iterator(entry.path())) {
        const auto ext = inner.path().extension();
        if (ext == ".cpp" || ext == ".h") {
          folders.insert(name);
          break;
        }
      }
    }
    return folders;
  }

  std::vector<SourceFile> Sources(const std::set<std::string>& folders) const {
    std::vector<SourceFile> files;
    for (const auto& folder : folders) {
      for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        files.push_back({fs::relative(entry.path(), root_).generic_string(), ReadFile(entry.path())});
      }
    }
    return files;
  }

  const fs::path root_ = ZEL_SOURCE_DIR;
  std::vector<std::string> order_;
  std::set<std::string> qtFree_;
};

TEST_F(House, EveryRoomOfTheOrderIsAFolder) {
  for (const auto& room : order_) EXPECT_TRUE(fs::is_directory(root_ / room)) << room;
  for (const auto& room : qtFree_)
    EXPECT_NE(std::find(order_.begin(), order_.end(), room), order_.end()) << room << " is not in the order";
}

TEST_F(House, NoIncludeRunsUpTheOrder) {
  const auto folders = SourceFolders();
  const auto files = Sources(folders);
  ASSERT_GT(files.size(), 100u);
  const auto found = Violations(RoomOrder(order_), files, folders);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(House, QtFreeRoomsIncludeNoQt) {
  ASSERT_TRUE(qtFree_.count("core")) << "ARCHITECTURE.md has no line starting \"" << kQtFreeLine << "\"";
  const auto found = QtIncludes(RoomOrder(order_), qtFree_, Sources(SourceFolders()));
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(House, NoLibraryLinksUpTheOrder) {
  const auto libs = ReadLibraries(root_, order_);
  ASSERT_TRUE(libs.roomOf.count("zcore") && libs.roomOf.count("trevix"));
  const auto found = LinkViolations(RoomOrder(order_), libs);
  EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST_F(House, ProgramsLinkWhatArchitectureSays) {
  const auto libs = ReadLibraries(root_, order_);
  const std::string architecture = ReadFile(root_ / "ARCHITECTURE.md");
  for (const std::string program : {"trevix", "zelvorn"}) {
    const auto written = ReadList(architecture, program + " links:");
    ASSERT_FALSE(written.empty()) << "ARCHITECTURE.md has no line starting \"" << program << " links:\"";
    EXPECT_EQ(LinkClosure(libs, program), std::set<std::string>(written.begin(), written.end())) << program;
  }
}

}  // namespace
