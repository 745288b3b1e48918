/*
 * Indexes the regular files of one folder by lowercased name, so later lookups and removals ignore
 * case, and copies files without overwriting. Filesystem errors come back as error codes: the
 * listing stops at the first one, and failures elsewhere are ignored or answered false.
 */
#include "script/folder_listing.h"

#include <filesystem>
#include <system_error>

#include "core/files.h"

namespace zel {
namespace fs = std::filesystem;

FolderListing::FolderListing(std::string_view folder) : folder_(NativePath(folder)) {
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(folder_), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec))
      byLowerName_.emplace(LowerCase(it->path().filename().string()), it->path().string());
}

Text FolderListing::Find(std::string_view name) const {
  auto it = byLowerName_.find(LowerCase(name));
  return it == byLowerName_.end() ? Text() : it->second;
}

void FolderListing::Remove(std::string_view name) {
  auto it = byLowerName_.find(LowerCase(name));
  if (it == byLowerName_.end()) return;
  std::error_code ec;
  fs::remove(fs::path(it->second), ec);
  byLowerName_.erase(it);
}

// Without copy options, copy_file fails when the target exists, so false also covers a name
// already taken.
bool CopyToNewFile(std::string_view exactFrom, std::string_view exactTo) {
  std::error_code ec;
  fs::copy_file(fs::path(std::string(exactFrom)), fs::path(std::string(exactTo)), ec);
  return !ec;
}

}  // namespace zel
