#pragma once
// A distribution folder whose Saved holds what test plays of the game left,
// and the project's Test plays beside it, read and laid as trees of bytes.
#include <algorithm>
#include <filesystem>
#include <map>

#include "editor/distro_folder.h"
#include "editor/distro_play_record.h"
#include "tests/editor/distro_fixture.h"

namespace zel::testing {

inline constexpr fs::perms kReadAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                                           fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec;

// Stands for a link to a folder outside in a tree.
inline constexpr char kLinkOutside[] = "(a link to a folder outside)";

// Every file below a folder with its bytes, every folder as "<name>/" and
// every link, never followed, as kLinkOutside.
inline std::map<Text, Text> TreeOf(const fs::path& folder) {
  std::map<Text, Text> out;
  if (!fs::exists(folder)) return out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const Text name = e.path().lexically_relative(folder).string();
    if (e.is_symlink()) out[name] = kLinkOutside;
    else if (e.is_directory()) out[name + "/"] = "";
    else out[name] = Raw(e.path());
  }
  return out;
}

// The files of a tree with the folders that hold them, as TreeOf gives it.
inline std::map<Text, Text> WithFolders(const std::map<Text, Text>& files) {
  std::map<Text, Text> out = files;
  for (const auto& [name, bytes] : files)
    for (fs::path up = fs::path(name).parent_path(); !up.empty(); up = up.parent_path())
      out[up.string() + "/"] = "";
  return out;
}

class DistroPlayersTest : public DistroTest {
 protected:
  fs::path TestPlays() const { return app.Root() / "Data" / "My Game" / "Test plays"; }
  // Test plays as TreeOf gives it, without the record builds keep there.
  std::map<Text, Text> TestPlaysTree() const {
    std::map<Text, Text> tree = TreeOf(TestPlays());
    tree.erase(kPlayRecordName);
    return tree;
  }
  void Put(const fs::path& inDistro, std::string_view bytes) {
    app.Write(fs::relative(Distro() / inDistro, app.Root()), Text(bytes));
  }
  void ExpectSaid(std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_TRUE(ui.Said(line)) << line;
  }
  // Files, folders and links below `folder`, as a tree given to TreeOf.
  void Lay(const fs::path& folder, const std::map<Text, Text>& tree) {
    for (const auto& [name, bytes] : tree) {
      fs::create_directories((folder / name).parent_path());
      if (name.back() == '/') fs::create_directories(folder / name);
      else if (bytes == kLinkOutside) fs::create_directory_symlink(Outside(), folder / name);
      else app.Write(fs::relative(folder / name, app.Root()), bytes);
    }
  }
  fs::path Outside() const { return app.Root() / "outside"; }
  void NewBuild() {
    ui = RecordingDistroUi{};
    ui.session = &session;
  }
  // The last lines the build told, as many as `lines`.
  std::vector<Text> LastSaid(size_t lines) const {
    return {ui.lines.end() - static_cast<std::ptrdiff_t>(std::min(lines, ui.lines.size())), ui.lines.end()};
  }
};

}  // namespace zel::testing
