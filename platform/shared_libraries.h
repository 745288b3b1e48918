#pragma once
// The shared libraries a program loads, as the system's dynamic loader
// resolves them (ldd), and where Qt keeps its platform plugins. The
// distribution builder ships the ones a desktop may lack.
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

// The xcb platform plugin of the Qt the programs run on; empty when missing.
std::string XcbPlatformPlugin();

}  // namespace zel
