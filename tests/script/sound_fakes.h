#pragma once
// Doubles for the game's sound channels and options, and a throw-away
// application folder whose Res holds a few sound and picture files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/media.h"
#include "core/options.h"
#include "tests/fakes.h"
#include "tests/script/harness.h"

namespace zel::test {

using fakes::LogDevice;
using fakes::MapOptions;

// A session on the fixture project with sound, options and an application
// folder whose Res/uimages holds beep.wav, tick.wav, logo.bmp and sky.jpg,
// Res/mp3 song.mp3, and whose own folder holds secret.wav and secret.bmp,
// which no script may reach.
class SoundSession : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("zel_sound_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(root_);
    for (const char* f : {"Res/uimages/beep.wav", "Res/uimages/tick.wav", "Res/uimages/logo.bmp",
                          "Res/uimages/sky.jpg", "Res/mp3/song.mp3", "secret.wav", "secret.bmp"}) {
      std::filesystem::create_directories((root_ / f).parent_path());
      WriteTextFile((root_ / f).string(), "x");
    }
    oldApp_ = AppFolder();
    SetAppFolder(root_.string());
    s = FixtureSession();
    s->Sound = &media;
    s->Options = &options;
  }
  void TearDown() override {
    SetAppFolder(oldApp_);
    std::filesystem::remove_all(root_);
  }
  Text InRes(const char* rel) const { return (root_ / "Res" / rel).string(); }

  std::filesystem::path root_;
  Text oldApp_;
  LogDevice device;
  Media media{device};
  MapOptions options;
  std::unique_ptr<GameSession> s;
};

// Runs the lines as one script.
inline void RunLines(GameSession& s, std::initializer_list<const char*> lines) {
  Text script;
  for (const char* l : lines) script += Text(l) + "`";
  RunActionScript(s, script, 0, 0);
}

}  // namespace zel::test
