// The build's staging of the shipped tree beside the programs: what an author
// changed there stays, whatever the checkout brings; what they never touched
// follows the shipped file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

class Staging : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zel-staging-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    shipped_ = root_ / "assets";
    app_ = root_ / "bin";
    record_ = root_ / "staged";
    fs::create_directories(shipped_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The staging as the build runs it; what it said on its standard output.
  std::string Stage() {
    QProcess p;
    p.start(ZEL_STAGE, {QString::fromStdString(shipped_.string()), QString::fromStdString(app_.string()),
                        QString::fromStdString(record_.string())});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
  }
  fs::path root_, shipped_, app_, record_;
};

TEST_F(Staging, AnAuthorsChangesStayAndWhatTheyNeverTouchedFollowsTheShippedFile) {
  const char* settings = "Data/Demo/settings.dat";
  const char* picture = "Res/uimages/pic.bmp";
  const char* tune = "Res/mp3/tune.mp3";
  const char* removed = "Res/uimages/gone.bmp";
  WriteAll(shipped_ / settings, "first\r\n");
  WriteAll(shipped_ / picture, "picture 1");
  WriteAll(shipped_ / tune, "tune 1");
  WriteAll(shipped_ / removed, "gone");
  EXPECT_EQ(Stage(), "");
  for (const char* f : {settings, picture, tune, removed})
    EXPECT_EQ(ReadAll(app_ / f), ReadAll(shipped_ / f));

  // The author saves the project, replaces a picture and removes another;
  // then a newer checkout changes every shipped file.
  std::ofstream(app_ / settings, std::ios::binary | std::ios::app) << "element:1:caption:mine\r\n";
  WriteAll(app_ / picture, "my picture");
  fs::remove(app_ / removed);
  WriteAll(shipped_ / settings, "second\r\n");
  WriteAll(shipped_ / picture, "picture 2");
  WriteAll(shipped_ / tune, "tune 2");
  const std::string said = Stage();

  EXPECT_EQ(ReadAll(app_ / settings), "first\r\nelement:1:caption:mine\r\n");
  EXPECT_EQ(ReadAll(app_ / picture), "my picture");
  EXPECT_EQ(ReadAll(app_ / tune), "tune 2");
  EXPECT_EQ(ReadAll(app_ / removed), "gone");
  for (const char* f : {settings, picture})
    EXPECT_NE(said.find("Kept as changed there (the shipped file differs): " + (app_ / f).string()),
              std::string::npos)
        << said;
  EXPECT_EQ(said.find(tune), std::string::npos) << said;

  // Put back as the last staging left it, the picture is the build's again.
  WriteAll(app_ / picture, "picture 1");
  EXPECT_EQ(Stage().find(picture), std::string::npos);
  EXPECT_EQ(ReadAll(app_ / picture), "picture 2");
  EXPECT_EQ(ReadAll(app_ / settings), "first\r\nelement:1:caption:mine\r\n");
}

// What stands at a shipped file's place that is not a plain file of the
// staging's (a link, a folder, a FIFO, a file made read-only) stays, and
// what a link or a second name leads to is never written; a file holding
// what the last staging put there is replaced, even as a second name.
TEST_F(Staging, WhatTheStagingDidNotPutThereStaysAndNothingIsWrittenThrough) {
  const fs::path outside = root_ / "outside.txt";
  struct Case {
    const char* what;
    void (*plant)(const fs::path& at, const fs::path& outside);
    bool replaced;
  } const cases[] = {
      {"a link", [](const fs::path& at, const fs::path& out) { fs::create_symlink(out, at); }, false},
      {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, false},
      {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
       false},
      {"the last staging's file made read-only",
       [](const fs::path& at, const fs::path&) {
         WriteAll(at, "shipped 1");
         fs::permissions(at, fs::perms::owner_read);
       },
       false},
      {"the last staging's file that is a second name of another",
       [](const fs::path& at, const fs::path& out) {
         WriteAll(out, "shipped 1");
         fs::create_hard_link(out, at);
       },
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "Res/uimages/file" + std::to_string(++n) + ".bmp";
    WriteAll(shipped_ / name, "shipped 1");
    Stage();
    fs::remove(app_ / name);
    WriteAll(outside, "outside");
    c.plant(app_ / name, outside);
    const std::string before = ReadAll(outside);
    WriteAll(shipped_ / name, "shipped 2");

    const std::string said = Stage();

    EXPECT_EQ(ReadAll(outside), before);
    if (c.replaced) {
      EXPECT_EQ(ReadAll(app_ / name), "shipped 2");
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(app_ / name)));
    } else {
      EXPECT_NE(said.find("Kept"), std::string::npos) << said;
      EXPECT_NE(said.find((app_ / name).string()), std::string::npos) << said;
    }
    std::error_code ec;
    fs::permissions(app_ / name, fs::perms::owner_all, ec);
    fs::remove_all(app_ / name);
    fs::remove(outside);
  }
}

}  // namespace
