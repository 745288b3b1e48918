#pragma once
// Why a file or folder could not be written, in words an author can act on.
#include <string_view>

#include "core/text.h"

namespace zel {

enum class PathKind { File, Folder };

// What stands in the way of a file (or folder) at `path`: a folder or file
// of that name, a file where one of its folders should be, a read-only
// file, a folder that cannot be written or is missing. Checked as the disk
// stands now, after the write failed; never empty.
Text WhyNotWritten(std::string_view path, PathKind wanted = PathKind::File);

}  // namespace zel
