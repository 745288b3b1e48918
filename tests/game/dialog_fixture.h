/*
 * Gives each dialog test its own application folder under the temp directory, named from the
 * process id, the suite and the test, with the two tool-style bitmaps copied in from the bin
 * directory. SetUp points the app folder there and fills a project in the tool-window style, and
 * TearDown deletes the folder. Media sends its commands to a LogDevice, which tracks a mode per
 * alias, so StartMusic can check that channel A is playing.
 */
#pragma once
// A throw-away application folder with the shipped tool-style pictures, a
// project in the tool-window style, and a music device that keeps its state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/media.h"
#include "core/model.h"
#include "tests/fakes.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"

namespace zel::testing {

namespace fs = std::filesystem;

using fakes::LogDevice;

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("zel_dialogs_" + std::to_string(::getpid()) + "_" +
                                         info->test_suite_name() + "_" + info->name());
    // Clears anything a previous run with the same name left behind, so the copy_file calls below
    // do not fail on files that already exist.
    fs::remove_all(root_);
    app_ = root_ / "app";
    fs::create_directories(app_ / "Data" / "S");
    fs::create_directories(app_ / "Saved");
    fs::create_directories(app_ / "Res" / "toolstyle");
    for (const char* f : {"tool-default.bmp", "tool-default-s.bmp"})
      fs::copy_file(fs::path(ZEL_BIN_DIR) / "Res" / "toolstyle" / f, app_ / "Res" / "toolstyle" / f);
    SetAppFolder(app_.string());
    project_.ProjectName = "Night Run";
    project_.ToolsImageBg = "tool-default.bmp";
    project_.ToolsImageStretcher = "tool-default-s.bmp";
    // The frame tests expect these values back: 0x404040 as the window colour (0x40, 0x40, 0x40)
    // and 0x00FF00 as a question box's border; 240 and 60 are where the title sits, in twips.
    project_.ToolsBackColor = 0x404040;
    project_.ToolsBorderColor = 0x00FF00;
    project_.ToolsTitleLeft = 240;
    project_.ToolsTitleTop = 60;
    project_.DefStyleLabel.ForeColor = 0xFFFFFF;
    project_.DefStyleLabel.BackColor = 0;
  }
  void TearDown() override { fs::remove_all(root_); }

  // The menu music, playing on channel A.
  void StartMusic() {
    // A one-byte file is enough, because the LogDevice only logs and tracks commands and never
    // reads the file.
    PutRaw(app_ / "Res" / "mp3" / "theme.mp3", "x");
    media_.PlayChannelA(NativePath(JoinPath(ResPath(), "mp3/theme.mp3")));
    // A failed ASSERT here returns only from StartMusic; the caller carries on unless it checks
    // for a fatal failure.
    ASSERT_TRUE(device_.Playing(kChannelA));
  }

  static std::string Raw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void PutRaw(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
  }

  fs::path root_, app_;
  ProjectModel project_;
  // device_ is declared before media_, so it is built first and outlives the Media that sends to
  // it.
  LogDevice device_;
  Media media_{device_};
};

}  // namespace zel::testing
