#pragma once
// The shared libraries a program loads, as the system's dynamic loader
// resolves them (ldd), where Qt keeps its plugins, and a program copied
// without its debug information. The distribution builder ships the
// libraries a desktop may lack.
#include <string>
#include <vector>

namespace zel {

struct SharedLibrary {
  std::string Name;  // as the program asks for it: "libQt6Core.so.6"
  std::string Path;  // where the loader finds it; empty when not found
};

// Every library ldd lists for the file, in its order; empty when ldd cannot
// be run or the file is no program.
std::vector<SharedLibrary> ProgramLibraries(const std::string& file);

// The plugin folder of the Qt the programs run on ("platforms/libqxcb.so"
// and so on below it).
std::string QtPluginsFolder();

// Writes `to` as `from` without symbols or debug information (binutils'
// strip); `from` stays as it is. False when strip is missing or fails.
bool StripProgram(const std::string& from, const std::string& to);

}  // namespace zel
