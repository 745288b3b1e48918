/*
 * Drives SdlMediaDevice with real sound files, partly through the Media channel calls and partly
 * with raw text commands sent through Send. Mode reads a channel's state with a status query, so
 * each Media call is paired with the mode it should leave behind. The tests also follow the audio
 * output as it pauses, resumes and closes while sounds start and end, and check the error codes
 * for bad files, aliases and verbs. SettlesWithin lets event-loop timers run for changes that
 * happen with no command sent.
 */
#include "platform/sdl_media.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "core/media.h"

namespace zel {
namespace {

// The music and effect outlast every check, so they are still playing when queried; the blip is
// short enough to end during a test.
const Text kMusic = ZEL_FIXTURES "/sound/music.mp3";    // 4 s
const Text kEffect = ZEL_FIXTURES "/sound/effect.wav";  // 4 s
const Text kBlip = ZEL_FIXTURES "/sound/blip.wav";      // a quarter second

// Returns only the reply text and drops its error code; a closed alias reads as "".
Text Mode(SdlMediaDevice& dev, std::string_view alias) {
  return dev.Send("status " + Text(alias) + " mode").text;
}

TEST(SdlMedia, RealFilesPlayOnThreeChannelsAtOnce) {
  SdlMediaDevice dev;
  Media media(dev);
  media.PlayChannelA(kMusic);
  media.PlayChannelB(kEffect);
  media.PlayChannelC(kMusic);  // an MP3 decoded whole on an effects channel
  EXPECT_EQ(Mode(dev, kChannelA), "playing");
  EXPECT_EQ(Mode(dev, kChannelB), "playing");
  EXPECT_EQ(Mode(dev, kChannelC), "playing");
  EXPECT_EQ(media.IsMusicPlaying(), 1);

  media.PauseMusic();
  EXPECT_EQ(Mode(dev, kChannelA), "paused");
  EXPECT_EQ(media.IsMusicPlaying(), 0);
  // Stopping channel A while the music is paused leaves it paused, and ResumeMusic afterwards
  // still plays it.
  media.StopChannelA();
  EXPECT_EQ(Mode(dev, kChannelA), "paused");
  media.ResumeMusic();
  EXPECT_EQ(Mode(dev, kChannelA), "playing");

  // Stopping closes each alias: a later status query fails with kNotOpen and returns empty text.
  media.StopChannelA();
  media.StopChannelB();
  media.StopChannelC();
  for (auto alias : {kChannelA, kChannelB, kChannelC}) {
    MediaReply r = dev.Send("status " + Text(alias) + " mode");
    EXPECT_EQ(r.error, SdlMediaDevice::kNotOpen) << alias;
    EXPECT_EQ(r.text, "");
  }
}

TEST(SdlMedia, TheEndOfAShortFileIsNoticed) {
  SdlMediaDevice dev;
  Media media(dev);
  media.PlayChannelC(kBlip);
  // A quarter-second file may already have ended by the first query, so either mode passes.
  Text mode = Mode(dev, kChannelC);
  EXPECT_TRUE(mode == "playing" || mode == "stopped") << mode;
  // Generous bound: only a hang fails here.
  for (int i = 0; i < 600 && Mode(dev, kChannelC) == "playing"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Mode(dev, kChannelC), "stopped");
  media.StopChannelC();
  EXPECT_EQ(dev.Send("status fooc mode").error, SdlMediaDevice::kNotOpen);
}

// Lets timer events run until `done` holds or about `limitMs` have passed.
bool SettlesWithin(const std::function<bool()>& done, int limitMs) {
  // waited counts only the 20 ms sleeps, and processEvents may spend up to another 20 ms per pass,
  // so the real wait can reach about twice limitMs. With limitMs 30000 the loop gives up when
  // waited reaches 30020, after 1501 passes without done holding.
  for (int waited = 0; !done(); waited += 20) {
    if (waited > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST(SdlMedia, OutputRunsOnlyWhileSomethingPlays) {
  SdlMediaDevice dev;
  // A fresh device with nothing opened reports its output paused.
  EXPECT_TRUE(dev.OutputPaused()) << "nothing opened";
  Media media(dev);
  media.PlayChannelA(kMusic);
  EXPECT_FALSE(dev.OutputPaused());
  media.PauseMusic();
  EXPECT_TRUE(dev.OutputPaused()) << "the only sound is paused";
  media.ResumeMusic();
  EXPECT_FALSE(dev.OutputPaused());
  media.PlayChannelB(kEffect);
  media.StopChannelA();
  EXPECT_FALSE(dev.OutputPaused()) << "the effect still plays";
  media.StopChannelB();
  EXPECT_TRUE(dev.OutputPaused()) << "music and sounds off: an idle device";

  // A sound that ends by itself, with no command after it.
  media.PlayChannelC(kBlip);
  // The blip can end before this line, so the expectation ties the output state to the channel's
  // mode instead of a fixed value.
  EXPECT_EQ(Mode(dev, kChannelC) == "playing", !dev.OutputPaused());
  EXPECT_TRUE(SettlesWithin([&] { return dev.OutputPaused(); }, 30000));
  media.PlayChannelA(kMusic);
  EXPECT_FALSE(dev.OutputPaused()) << "the next play resumes the output";
  EXPECT_EQ(Mode(dev, kChannelA), "playing");

  // Nothing open any more: a while later the output is let go whole, and
  // the next sound takes it again.
  media.StopChannelA();
  media.StopChannelC();
  // Right after the last stop the output stays open; it closes only some time later, which
  // SettlesWithin waits for.
  EXPECT_TRUE(dev.OutputOpen()) << "kept for a sound played again at once";
  EXPECT_TRUE(SettlesWithin([&] { return !dev.OutputOpen(); }, 30000));
  media.PlayChannelC(kBlip);
  EXPECT_TRUE(dev.OutputOpen());
  // The same race as above: the freshly started blip may already be over.
  EXPECT_EQ(Mode(dev, kChannelC) == "playing", !dev.OutputPaused());
  media.PlayChannelA(kMusic);
  EXPECT_EQ(Mode(dev, kChannelA), "playing");
  EXPECT_FALSE(dev.OutputPaused());
}

TEST(SdlMedia, BadFilesAndCommandsFailQuietly) {
  SdlMediaDevice dev;
  EXPECT_EQ(dev.Send("open \"/no/such/file.mp3\" type MPEGVideo alias foo").error,
            SdlMediaDevice::kFileNotFound);
  // A directory path fails with some nonzero error; the exact code is not checked. ZEL_FIXTURES is
  // joined to the literal at compile time.
  EXPECT_EQ(dev.Send("open \"" ZEL_FIXTURES "/sound\" type MPEGVideo alias fooc").error != 0, true);
  EXPECT_EQ(dev.Send("play foo").error, SdlMediaDevice::kNotOpen);
  EXPECT_EQ(dev.Send("dance foo").error, SdlMediaDevice::kUnknownCommand);
  ASSERT_EQ(dev.Send("open \"" + kBlip + "\" type MPEGVideo alias foob").error, 0);
  // A second open under a name already in use fails with kAliasInUse and leaves the first open, as
  // its status shows.
  EXPECT_EQ(dev.Send("open \"" + kBlip + "\" type MPEGVideo alias foob").error, SdlMediaDevice::kAliasInUse);
  EXPECT_EQ(Mode(dev, "foob"), "stopped");  // open, not yet played
  EXPECT_FALSE(dev.ErrorText(SdlMediaDevice::kFileNotFound).empty());
}

TEST(SdlMedia, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv may overwrite the memory getenv returned.
  Text saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    // The inner scope destroys the device before the environment variable is restored.
    SdlMediaDevice dev;
    EXPECT_TRUE(dev.StartAudio());
    EXPECT_EQ(dev.DriverName(), "dummy");
    Media media(dev);
    media.PlayChannelA(kMusic);
    EXPECT_EQ(media.IsMusicPlaying(), 1);
  }
  // A variable that was unset is unset again instead of being set to an empty value.
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace zel
