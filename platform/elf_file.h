#pragma once
// The run path of a 64-bit ELF program or library, read and rewritten in
// place. The distribution builder points the libraries it ships at their
// own folder: a run path naming a system folder would send the loader
// looking there first and, with DT_RUNPATH, never to the game's lib/.
#include <optional>
#include <string>
#include <string_view>

namespace zel {

struct ElfRunPath {
  std::string Path;      // "" when the file carries none
  bool RunPath = false;  // DT_RUNPATH (true) or DT_RPATH (false)
};

// The run path of the file; nullopt when it is no 64-bit little-endian ELF
// file with a dynamic section.
std::optional<ElfRunPath> ReadElfRunPath(const std::string& file);

// Rewrites the file's run path string where it stands, as DT_RPATH, so that
// the objects it loads may also search the run paths of the objects that
// loaded it. A file without a run path keeps none: its string table cannot
// grow in place. False when the file has no run path, the new text is longer
// than the old one, or the file cannot be read or written.
bool SetElfRunPath(const std::string& file, std::string_view path);

}  // namespace zel
