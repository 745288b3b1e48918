/*
 * Gives each world and profile test its own application folder under the system temp directory.
 * The folder is named by process id, suite and test, so concurrent runs and separate tests do not
 * share files, and SetAppFolder is pointed at it before the test body runs. Raw and PutRaw read
 * and write files byte for byte, with no line-end translation. UseShippedLists copies the build
 * tree's name and word lists in for tests that need the full lists.
 */
#pragma once
// A throw-away application folder for the world and profile tests.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files.h"

namespace zel::testing {

class TempAppFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("zel_world_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    // Clears what an earlier run under the same name may have left, so every test starts from an
    // empty tree.
    std::filesystem::remove_all(root_);
    app_ = root_ / "app";
    std::filesystem::create_directories(app_ / "Data" / "S");
    std::filesystem::create_directories(app_ / "Saved");
    SetAppFolder(app_.string());
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  static std::string Raw(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void PutRaw(const std::filesystem::path& p, const std::string& s) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
  }
  // The shipped name and word lists, as the staged build tree holds them.
  void UseShippedLists() {
    for (const char* f : {"names.dat", "words.dat"})
      std::filesystem::copy_file(std::filesystem::path(ZEL_BIN_DIR) / "Data" / f, app_ / "Data" / f,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path root_, app_;
};

}  // namespace zel::testing
