/*
 * Explains a failed write by looking at the disk afterwards. The target is checked first for a
 * wrong-kind entry or a read-only file. Then each folder above it is walked from the root down,
 * naming the first one missing or not a folder. Last comes whether the direct parent is writable,
 * and otherwise a general sentence for the kind.
 */
#include "editor/write_failure.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "core/files.h"

namespace zel {

namespace fs = std::filesystem;

Text WhyNotWritten(std::string_view path, PathKind wanted) {
  const fs::path target{NativePath(path)};
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(target, ec);
  if (wanted == PathKind::File && fs::is_directory(status)) return "a folder of that name is in the way";
  if (wanted == PathKind::Folder && fs::exists(status) && !fs::is_directory(status))
    return "a file of that name is in the way";
  if (wanted == PathKind::File && IsReadOnlyFile(target.string())) return "the file there is read-only";

  // The nearest folder on the way that exists, and whatever is not a folder
  // before it.
  std::vector<fs::path> above;
  // Collects parents nearest first and stops at the root, whose parent is itself.
  for (fs::path p = target.parent_path(); !p.empty(); p = p.parent_path()) {
    above.push_back(p);
    if (p == p.root_path()) break;
  }
  // The walk starts at the root, so for /a/b/c/f with /a/b missing, "/a/b" is named rather than
  // "/a/b/c".
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    const fs::file_status s = fs::symlink_status(*it, ec);
    if (!fs::exists(s)) return "its folder \"" + it->string() + "\" is missing";
    if (!fs::is_directory(s)) return "the file \"" + it->string() + "\" stands where a folder is needed";
  }
  // above.front() is the direct parent.
  if (!above.empty() && ::access(above.front().c_str(), W_OK) != 0)
    return "its folder \"" + above.front().string() + "\" cannot be written";
  return wanted == PathKind::Folder ? "the folder could not be made" : "the file could not be written";
}

}  // namespace zel
