/*
 * Drives Media against an in-memory device that logs every command string and keeps a play mode
 * for each alias, then checks the exact command sequences Media sends. Each test gets a new temp
 * folder holding two one-byte files, because a path that does not exist makes Media send nothing.
 * The device answers status with the alias's stored mode. It returns a nonzero code for an alias
 * it has not opened, or when told to fail open or play. Channel A uses alias foo, B uses foob and
 * C uses fooc.
 */
#include "core/media.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "core/files.h"

namespace zel {
namespace {

// A device that keeps a mode per alias and logs every command it gets.
class FakeDevice : public MediaCommandSink {
 public:
  std::vector<Text> log;
  std::map<Text, Text> mode;  // alias -> "playing" / "paused" / "stopped"
  bool failOpen = false, failPlay = false;

  // Splits the command on spaces and acts on the first word. An open records its last word, the
  // alias, as stopped. Every other verb needs an open alias in its second word, or it returns a
  // nonzero code with no text.
  MediaReply Send(std::string_view command) override {
    log.emplace_back(command);
    std::vector<Text> w = SplitAll(command, " ");
    const Text& verb = w[0];
    if (verb == "open") {
      if (failOpen) return {275, {}};
      mode[w.back()] = "stopped";
      return {};
    }
    auto it = mode.find(w[1]);
    if (it == mode.end()) return {263, {}};
    if (verb == "status") return {0, it->second};
    if (verb == "play") {
      if (failPlay) return {291, {}};
      it->second = "playing";
    }
    // Pause and resume change only the mode they apply to, so pausing a stopped alias leaves it
    // stopped.
    if (verb == "pause" && it->second == "playing") it->second = "paused";
    if (verb == "resume" && it->second == "paused") it->second = "playing";
    if (verb == "stop") it->second = "stopped";
    // Close removes the alias, so after it any command but open gets the unknown-alias code.
    if (verb == "close") mode.erase(it);
    return {};
  }
  // Formats any code as "error N", which the last test reads back through Media.
  Text ErrorText(int32_t e) override { return "error " + NumberText(e); }
};

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the process id, so test processes running at once get separate folders.
    dir_ = std::filesystem::temp_directory_path() / ("zel_media_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    song_ = (dir_ / "song.mp3").string();
    other_ = (dir_ / "other.wav").string();
    WriteTextFile(song_, "x");
    WriteTextFile(other_, "x");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  Text song_, other_;
  FakeDevice dev_;
  // Members are built in declaration order, so dev_ exists before media_ is built with it.
  Media media_{dev_};
};

// Each play sends close before open, even on a channel never opened, so the log shows close, open
// and play twice under the same alias.
TEST_F(MediaTest, PlayClosesBeforeOpeningAndReplacesTheFirstFile) {
  media_.PlayChannelA(song_);
  media_.PlayChannelA(other_);
  std::vector<Text> want = {"close foo", "open \"" + song_ + "\" type MPEGVideo alias foo",  "play foo",
                            "close foo", "open \"" + other_ + "\" type MPEGVideo alias foo", "play foo"};
  EXPECT_EQ(dev_.log, want);
}

// A stop on a playing channel queries the mode, sends stop and queries again. Because the mode
// then reads stopped, it also closes.
TEST_F(MediaTest, ChannelsUseTheirOwnAliases) {
  media_.PlayChannelB(song_);
  media_.PlayChannelC(other_);
  media_.StopChannelB();
  media_.StopChannelC();
  std::vector<Text> want = {"close foob",
                            "open \"" + song_ + "\" type MPEGVideo alias foob",
                            "play foob",
                            "close fooc",
                            "open \"" + other_ + "\" type MPEGVideo alias fooc",
                            "play fooc",
                            "status foob mode",
                            "stop foob",
                            "status foob mode",
                            "close foob",
                            "status fooc mode",
                            "stop fooc",
                            "status fooc mode",
                            "close fooc"};
  EXPECT_EQ(dev_.log, want);
}

// A missing file, an empty path and a path holding a double quote are all turned away before any
// command.
TEST_F(MediaTest, MissingOrQuotedPathSendsNothing) {
  media_.PlayChannelA((dir_ / "nothere.mp3").string());
  media_.PlayChannelC("");
  // A quote could end the path inside the command text early.
  Text quoted = (dir_ / "a\" alias foob").string();
  WriteTextFile(quoted, "x");
  media_.PlayChannelA(quoted);
  EXPECT_TRUE(dev_.log.empty());
}

// With open failing, the log is close, open, close: three entries. With play failing, it is close,
// open, play, close, and the alias is gone from the device.
TEST_F(MediaTest, FailedOpenOrPlayClosesTheChannel) {
  dev_.failOpen = true;
  media_.PlayChannelC(song_);
  EXPECT_EQ(dev_.log.back(), "close fooc");
  EXPECT_EQ(dev_.log.size(), 3u);
  dev_.failOpen = false;
  dev_.failPlay = true;
  dev_.log.clear();
  media_.PlayChannelC(song_);
  ASSERT_EQ(dev_.log.size(), 4u);
  EXPECT_EQ(dev_.log[2], "play fooc");
  EXPECT_EQ(dev_.log[3], "close fooc");
  EXPECT_FALSE(dev_.mode.count("fooc"));
}

// A paused channel is not reported as playing. StopChannelA then only queries the mode twice and
// sends neither stop nor close, so the track stays paused until ResumeMusic sends resume and
// clears MusicPaused.
TEST_F(MediaTest, PausedMusicSurvivesStopAndResumes) {
  media_.PlayChannelA(song_);
  EXPECT_EQ(media_.IsMusicPlaying(), 1);
  media_.PauseMusic();
  EXPECT_EQ(media_.MusicPaused, 1);
  EXPECT_EQ(media_.IsMusicPlaying(), 0);
  dev_.log.clear();
  media_.StopChannelA();
  EXPECT_EQ(dev_.log, (std::vector<Text>{"status foo mode", "status foo mode"}));
  EXPECT_EQ(dev_.mode["foo"], "paused");
  media_.ResumeMusic();
  EXPECT_EQ(media_.MusicPaused, 0);
  EXPECT_EQ(dev_.log.back(), "resume foo");
  EXPECT_EQ(media_.IsMusicPlaying(), 1);
}

// Setting the mode to stopped by hand stands for the file reaching its end, so stop closes the
// alias without sending stop. Once the alias is closed, status gets the unknown-alias code, and a
// second stop sends only the two queries.
TEST_F(MediaTest, FinishedChannelIsClosedAndClosedChannelLeftAlone) {
  media_.PlayChannelA(song_);
  dev_.mode["foo"] = "stopped";  // the file ran to its end
  EXPECT_EQ(media_.IsMusicPlaying(), 0);
  dev_.log.clear();
  media_.StopChannelA();
  EXPECT_EQ(dev_.log, (std::vector<Text>{"status foo mode", "status foo mode", "close foo"}));
  dev_.log.clear();
  media_.StopChannelA();
  EXPECT_EQ(dev_.log, (std::vector<Text>{"status foo mode", "status foo mode"}));
  EXPECT_EQ(media_.IsMusicPlaying(), 0);
}

TEST_F(MediaTest, OnlyTheFirstSevenCharactersOfAReplyCount) {
  // Appends text to every non-empty reply, so status reads "playing (extra)". IsMusicPlaying still
  // gives 1, so only the leading "playing" is compared.
  class Wordy : public FakeDevice {
    MediaReply Send(std::string_view c) override {
      MediaReply r = FakeDevice::Send(c);
      if (!r.text.empty()) r.text += " (extra)";
      return r;
    }
  } dev;
  Media m(dev);
  m.PlayChannelA(song_);
  EXPECT_EQ(m.IsMusicPlaying(), 1);
  EXPECT_EQ(m.MciErrorText(263), "error 263");
}

}  // namespace
}  // namespace zel
