#pragma once
// For code that touches many files of one folder (the 255 server files):
// one listing of the folder instead of a case-insensitive search per file.
#include <string_view>
#include <unordered_map>

#include "core/text.h"

namespace zel {

class FolderListing {
 public:
  // The folder is matched without regard to case; a missing one lists empty.
  explicit FolderListing(std::string_view folder);
  const Text& Folder() const { return folder_; }
  // The path on disk of the folder's file of that name, whatever its case;
  // empty when there is none.
  Text Find(std::string_view name) const;
  // Deletes the file of that name, whatever its case; missing is no error.
  void Remove(std::string_view name);

 private:
  Text folder_;
  std::unordered_map<Text, Text> byLowerName_;
};

// Copies a file to a path taken exactly as given, replacing nothing.
bool CopyToNewFile(std::string_view exactFrom, std::string_view exactTo);

}  // namespace zel
