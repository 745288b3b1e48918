#pragma once
// A throw-away application folder, an editor session on a recording sound
// device, and what the windows report: saves, message boxes, desktop calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/settings.h"
#include "editor/session.h"
#include "platform/desktop_opener.h"
#include "tests/fakes.h"
#include "tests/game/harness.h"

namespace zel::testing {

struct RecordingOpener : DesktopOpener {
  std::vector<Text> folders, files;
  void OpenFolder(std::string_view path) override { folders.emplace_back(path); }
  void OpenTextFile(std::string_view path) override { files.emplace_back(path); }
};

// Counts the saves that wrote (the caption comes only with those) and
// passes everything on to the windows.
struct SaveCounter : SettingsObserver {
  SettingsObserver* inner = nullptr;
  std::vector<Text> captions;
  int busy = 0;
  void WizardBusy() override {
    ++busy;
    if (inner) inner->WizardBusy();
  }
  void MainCaption(const Text& c) override {
    captions.push_back(c);
    if (inner) inner->MainCaption(c);
  }
  void YieldEvents() override {
    if (inner) inner->YieldEvents();
  }
};

inline std::string Raw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Something at `p` that exists as a file but cannot be read, even by root.
inline void MakeUnreadable(const fs::path& p) {
  fs::create_directories(p.parent_path());
  fs::remove(p);
  fs::create_symlink("/proc/self/mem", p);
}

inline int FilesIn(const fs::path& folder) {
  std::error_code ec;
  int n = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

class EditorTest : public ::testing::Test {
 protected:
  TempApp app;
  fakes::LogDevice device;
  EditorSession session{&device};
  FixedScreen screen{{15360, 11520}};

  fs::path Settings(std::string_view folder) const {
    return app.Root() / "Data" / Text(folder) / "settings.dat";
  }
  // A saved project of that name with a few non-default settings.
  void SavedProject(std::string_view name) {
    ProjectModel m;
    SetProjectDefaults(m, {Text(name), "Ann", "", "", ""}, screen);
    m.TextMenuLook.Name = "Georgia";
    m.ToolTable[1] = "Mail";
    ASSERT_TRUE(SaveProjectSettings(m, ""));
  }
};

}  // namespace zel::testing
