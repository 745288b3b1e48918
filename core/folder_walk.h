#pragma once
// Walks and removals below a folder by descriptors, as rm -r goes down: each
// folder is opened from its parent's descriptor and never through a link,
// so a folder swapped for a link while it is walked is not followed, and
// nothing outside the folder is read or removed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zel {

enum class EntryKind { File, Folder, Link, Other };

// One entry met by a walk. `folder` is the descriptor of the folder that
// holds it, for the *at calls that act on it by `name`; `path` is its path
// below the walk's root, "/"-separated.
struct FolderEntry {
  int folder = -1;
  std::string name;
  Text path;
  EntryKind kind = EntryKind::Other;
};

// The entries of the folder open as `folder`, their paths below `path`;
// false when it cannot be read whole.
bool ListFolderAt(int folder, const Text& path, std::vector<FolderEntry>& entries);

enum class WalkStep { Into, Next, Stop };

// Deeper than any folder a person makes; past it a walk stops going down
// rather than hold a descriptor for every level.
inline constexpr int kDeepestWalk = 200;

// The first folder a walk passed over: its path below the root ("" for the
// root itself), and whether it was only too deep to go into (more than
// kDeepestWalk levels down) rather than unreadable.
struct PassedOver {
  Text path;
  bool tooDeep = false;
};

// Calls `visit` for each entry below `root` (itself a folder, not a link),
// each folder's entries after the folder; a folder's entries are walked when
// its visit says Into. A folder that cannot be opened or read, or lies too
// deep, is passed over and the walk goes on; false, with the first such
// folder in `passedOver`, when one was, or when `visit` said Stop.
bool WalkFolder(std::string_view root, const std::function<WalkStep(const FolderEntry&)>& visit,
                PassedOver* passedOver = nullptr);

// Removes the entry `name` of the folder open as `folder`, whatever it is (a
// link itself, never what it names), a folder with all it holds. True when
// it is gone, as when it was never there.
bool RemoveTreeAt(int folder, const char* name);
// The same for the last part of a path; the folders on its way are taken as
// they are.
bool RemoveTree(std::string_view path);

}  // namespace zel
