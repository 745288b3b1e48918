#pragma once
// Hands a folder to the desktop's file browser and a text file to its text
// editor. Both go out as file URLs to the desktop's own handlers, so no text
// of the project ever becomes part of a command line.
#include <string_view>

namespace zel {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  virtual void OpenFolder(std::string_view path) = 0;
  virtual void OpenTextFile(std::string_view path) = 0;
};

// The desktop's handlers; failures to start are ignored.
class QtDesktopOpener : public DesktopOpener {
 public:
  void OpenFolder(std::string_view path) override;
  void OpenTextFile(std::string_view path) override;
};

}  // namespace zel
