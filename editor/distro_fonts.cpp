/*
 * Lists the .ttf fonts under the editor's fonts folder, the system font folders and, when HOME is
 * set, the user's two font folders, sorted by name without case. It also picks a list entry for a
 * font name by matching ever shorter prefixes.
 */
#include "editor/distro.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/files.h"

namespace zel {

namespace fs = std::filesystem;

std::vector<FontFile> FontFileList() {
  std::vector<Text> folders = {FontsPath(), "/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME"); home && *home) {
    folders.push_back(JoinPath(home, ".local/share/fonts"));
    folders.push_back(JoinPath(home, ".fonts"));
  }
  std::vector<FontFile> out;
  for (const Text& folder : folders) {
    std::error_code ec;
    // A folder that is missing or cannot be read sets ec and adds nothing; an error later in a
    // walk ends that folder but keeps what it found.
    fs::recursive_directory_iterator it(NativePath(folder), fs::directory_options::skip_permission_denied,
                                        ec);
    for (fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
      std::error_code fe;
      if (!it->is_regular_file(fe)) continue;
      Text name = it->path().filename().string();
      if (LowerCase(Right(name, 4)) != ".ttf") continue;
      out.push_back({name, it->path().string()});
    }
  }
  // stable_sort keeps folder order among names equal without case, so a file in the editor's own
  // folder, walked first, comes before a system copy of the same name.
  std::stable_sort(out.begin(), out.end(), [](const FontFile& a, const FontFile& b) {
    return LowerCase(a.Name) < LowerCase(b.Name);
  });
  return out;
}

// Prefixes run from 7 down to 3 characters, lowered and trimmed: "Arial Black" tries "arial b" and
// "arial " against "Arial" and matches at "arial". An empty list gives -1, and no match at any
// length gives 0.
int AutoSelectFont(const std::vector<Text>& names, std::string_view fontName) {
  if (names.empty()) return -1;
  const Text font = LowerTrim(fontName);
  std::vector<Text> lowered;
  lowered.reserve(names.size());
  for (const Text& n : names) lowered.push_back(LowerTrim(n));
  for (size_t n = 7; n >= 3; --n) {
    const Text want = font.substr(0, n);
    for (size_t i = 0; i < lowered.size(); ++i)
      if (lowered[i].substr(0, n) == want) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace zel
