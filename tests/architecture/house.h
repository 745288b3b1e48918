#pragma once
// The house the architecture tests read: the order of the rooms that
// ARCHITECTURE.md writes, and the source files of the tree as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zel::architecture {

namespace fs = std::filesystem;

inline const char kOrderLine[] = "Rooms, ground to top:";
inline const char kQtFreeLine[] = "Rooms without Qt:";

// Folders beside the rooms that are no room: they may use any room.
inline const std::set<std::string> kNotRooms = {"tests", "bench", "fuzz", "tools", "assets"};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The words after `head` on the line that starts with it; empty when there is none.
inline std::vector<std::string> ReadList(const std::string& architecture, const std::string& head) {
  std::istringstream in(architecture);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(head, 0) == 0) return Words(line.substr(head.size()));
  }
  return {};
}

inline std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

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

inline std::string Lines(const std::vector<std::string>& list) {
  std::string all;
  for (const auto& s : list) all += "  " + s + "\n";
  return all;
}

// The house as it stands.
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

  const fs::path root_ = ZEL_SOURCE_DIR;
  std::string architecture_;
  House house_;
};

}  // namespace zel::architecture
