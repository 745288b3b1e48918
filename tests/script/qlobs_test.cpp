/*
 * Exercises the QLOB, EXIT_SEQUENCE, QLOB_COUNTER and QLOB_COUNTER_KILL script commands. Each test
 * fills QlobTable with entries whose first word is the qlob's name and whose rest is a script that
 * logs into listlog. It then runs command lines through RunLines and checks the listlog log, the
 * timers in Screen.QlobTimers and, for countdowns, the fake sound device. The Countdown fixture
 * supplies that device, the media and the options, and the tests drive each timer by hand with
 * QlobTimerTick in place of real time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "script/commands.h"
#include "script/variables.h"
#include "tests/script/sound_fakes.h"

namespace zel::test {
namespace {

using Items = std::vector<std::string>;

// The first word of each entry is the name that QLOB looks up. BARE has no script to run. TICK
// logs the counter's current value, so each tick of a countdown shows what $count was decremented
// to. STOPPER exists to kill the DONE countdown from inside a qlob.
void AddQlobs(GameSession& s) {
  s.Project.QlobTable[1] = "ALARM listlog = RETURN_COMPLEX [alarm]";
  s.Project.QlobTable[2] = "A_ONE listlog = RETURN_COMPLEX [one]";
  s.Project.QlobTable[3] = "NONESUCH listlog = RETURN_COMPLEX [nonesuch]";
  s.Project.QlobTable[4] = "BARE";
  s.Project.QlobTable[5] = "TICK listlog = RETURN_COMPLEX [tick $count]";
  s.Project.QlobTable[6] = "DONE listlog = RETURN_COMPLEX [done]";
  s.Project.QlobTable[7] = "NEXT listlog = RETURN_COMPLEX [next]";
  s.Project.QlobTable[8] = "STOPPER QLOB_COUNTER_KILL [DONE]";
}

// The bracketed name must match a whole entry name, ignoring case and surrounding blanks. A
// prefix, a substring, a missing argument or an unknown name runs nothing.
TEST(Qlob, RunsTheQlobOfThatWholeName) {
  struct Case {
    const char* line;
    Items log;
  } cases[] = {
      {"QLOB [A]", {}},  // no prefix match: ALARM stays quiet
      {"QLOB [a_one]", {"one"}},
      {"QLOB [ Alarm ]", {"alarm"}},
      {"QLOB [none]", {}},
      {"QLOB [nonesuch]", {}},  // a name holding "none" runs nothing
      {"QLOB", {}},
      {"QLOB [bare]", {}},  // an entry without a script
      {"QLOB [unknown]", {}},
  };
  // Each case gets a fresh session, so its log starts empty and no earlier case leaks into it.
  for (const auto& c : cases) {
    auto s = FixtureSession();
    AddQlobs(*s);
    RunLines(*s, {c.line});
    EXPECT_EQ(Log(*s), c.log) << c.line;
  }
}

// A_ONE runs, then the rest of the script is dropped, so "after" is never logged.
TEST(Qlob, ExitSequenceRunsItsQlobThenStops) {
  auto s = FixtureSession();
  AddQlobs(*s);
  RunLines(*s, {"EXIT_SEQUENCE [A_ONE]", "listlog = RETURN_COMPLEX [after]"});
  EXPECT_EQ(Log(*s), Items({"one"}));
}

// A qlob that calls itself must still finish, with ScriptDepth unwound to zero.
TEST(Qlob, AQlobThatRunsItselfEnds) {
  auto s = FixtureSession();
  s->Project.QlobTable[1] = "LOOP listlog = RETURN_COMPLEX [x]`QLOB [LOOP]";
  RunLines(*s, {"QLOB [LOOP]"});
  EXPECT_FALSE(Log(*s).empty());
  EXPECT_EQ(s->ScriptDepth, 0);
}

using Countdown = SoundSession;

// The fourth argument is scaled by ten into the timer's Interval: 100 becomes 1000. The Tag joins
// finale, variable and interval qlob with ":". Starting a countdown with a sound pauses channel
// "foo" and opens the lower-cased file from Res/uimages on "foob".
TEST_F(Countdown, FromFiveRunsTheIntervalFiveTimesAndTheFinaleOnce) {
  AddQlobs(*s);
  s->Tables.RuntimeVariables[3] = {"$count", "5"};
  device.mode["foo"] = "playing";  // game music on channel A
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100] [Tick.WAV]"});
  // Countdown numbers start at 1 and index Screen.QlobTimers directly.
  const int m = s->QlobCounterCount;
  ASSERT_EQ(m, 1);
  const ScriptTimer& t = s->Screen.QlobTimers[m];
  EXPECT_EQ(t.Tag, "DONE:$count:TICK");
  EXPECT_EQ(t.Interval, 1000);
  EXPECT_TRUE(t.Enabled);
  EXPECT_EQ(media.MusicPaused, 1);
  EXPECT_EQ(device.mode["foo"], "paused");
  EXPECT_NE(device.Opened("foob").find(InRes("uimages/tick.wav")), Text::npos);

  // Each tick decrements $count and then runs TICK. Traced from 5: the ticks give 4, 3, 2, 1 and
  // 0, and reaching 0 runs DONE once, disables the timer and resumes the music.
  for (int k = 0; k < 5; ++k) QlobTimerTick(*s, m);
  EXPECT_EQ(Log(*s), Items({"tick 4", "tick 3", "tick 2", "tick 1", "tick 0", "done"}));
  EXPECT_FALSE(s->Screen.QlobTimers[m].Enabled);
  EXPECT_EQ(media.MusicPaused, 0);
  EXPECT_EQ(device.mode["foo"], "playing");
  // A stopped countdown does not tick again.
  QlobTimerTick(*s, m);
  EXPECT_EQ(Log(*s).size(), 6u);
  EXPECT_EQ(GetUserVariable(*s, "$count"), "0");
}

// With the Music option at "0", no sound is opened and the music is not paused. At the end the
// music is stopped instead of resumed.
TEST_F(Countdown, MusicOffPlaysNoSoundAndStopsTheMusicAtTheEnd) {
  AddQlobs(*s);
  options.values["Music"] = "0";
  s->Tables.RuntimeVariables[3] = {"$count", "1"};
  device.mode["foo"] = "playing";
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100] [tick.wav]"});
  EXPECT_EQ(device.Opened("foob"), "");
  EXPECT_EQ(media.MusicPaused, 0);
  QlobTimerTick(*s, s->QlobCounterCount);
  EXPECT_EQ(Log(*s), Items({"tick 0", "done"}));
  EXPECT_TRUE(device.Sent("stop foo"));
}

// A countdown that ends by itself stops its own sound first, then gives the
// music back.
TEST_F(Countdown, AtItsEndItsSoundStopsBeforeTheMusicComesBack) {
  // Starting at 1, a single tick reaches 0 and ends the countdown.
  AddQlobs(*s);
  s->Tables.RuntimeVariables[3] = {"$count", "1"};
  device.mode["foo"] = "playing";
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100] [tick.wav]"});
  ASSERT_TRUE(device.Playing("foob"));
  QlobTimerTick(*s, s->QlobCounterCount);
  EXPECT_FALSE(device.Playing("foob")) << "the countdown's sound goes on";
  EXPECT_TRUE(device.Playing("foo"));
  // Returns the index of the first matching command, or the log's length when it is absent, so the
  // comparison below also fails when "stop foob" was never sent.
  auto at = [&](const char* command) {
    return std::find(device.log.begin(), device.log.end(), Text(command)) - device.log.begin();
  };
  EXPECT_LT(at("stop foob"), at("resume foo"));
}

// A sound path that climbs out of Res opens nothing and leaves the music unpaused.
TEST_F(Countdown, SoundNeverComesFromOutsideItsFolder) {
  AddQlobs(*s);
  s->Tables.RuntimeVariables[3] = {"$count", "3"};
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100] [../../secret.wav]"});
  EXPECT_EQ(device.Opened("foob"), "");
  EXPECT_EQ(media.MusicPaused, 0);
}

// The first argument is matched, ignoring case, anywhere inside each timer's Tag. The second
// argument is a qlob that runs after the kill, but only when there are countdowns to stop.
TEST_F(Countdown, KillStopsMatchingCountdownsAndTheirSound) {
  AddQlobs(*s);
  s->Tables.RuntimeVariables[3] = {"$count", "5"};
  s->Tables.RuntimeVariables[4] = {"$other", "5"};
  // Before any countdown, a kill runs nothing.
  RunLines(*s, {"QLOB_COUNTER_KILL [DONE] [NEXT]"});
  EXPECT_TRUE(Log(*s).empty());

  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100] [tick.wav]",
                "QLOB_COUNTER [NEXT] [TICK] [$other] [50]"});
  auto& timers = s->Screen.QlobTimers;
  // Slot 0 is unused, so two countdowns give a size of 3.
  ASSERT_EQ(timers.size(), 3u);
  // The key is found anywhere in the Tag: the variable's name stops one.
  RunLines(*s, {"QLOB_COUNTER_KILL [$OTHER] [A_ONE]"});
  EXPECT_TRUE(timers[1].Enabled);
  EXPECT_FALSE(timers[2].Enabled);
  EXPECT_EQ(Log(*s), Items({"one"}));
  EXPECT_TRUE(device.Sent("resume foo"));

  // A second countdown with the same finale replaces the first.
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100]"});
  EXPECT_FALSE(timers[1].Enabled);
  EXPECT_TRUE(timers[3].Enabled);

  // An empty name stops every countdown.
  RunLines(*s, {"QLOB_COUNTER_KILL"});
  // The loop starts at 1 because slot 0 never holds a countdown.
  for (size_t m = 1; m < timers.size(); ++m) EXPECT_FALSE(timers[m].Enabled) << m;
}

// TICK now kills its own countdown. From 1, the tick still takes $count to 0 and runs DONE, and
// the log holds only "done" because TICK no longer logs.
TEST_F(Countdown, StoppedFromItsOwnIntervalQlobStillEndsBelowOne) {
  AddQlobs(*s);
  s->Project.QlobTable[5] = "TICK QLOB_COUNTER_KILL [DONE]";
  s->Tables.RuntimeVariables[3] = {"$count", "1"};
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100]"});
  QlobTimerTick(*s, 1);
  EXPECT_EQ(Log(*s), Items({"done"}));
}

// The interval is the argument times ten, which must fit 0 to 65535. 6553.5 gives 65535, the
// largest accepted value. 6554 gives 65540, and -5 and 1e12 also fall outside, so these report an
// error. Text that is not a number, and 0.05 (which gives 0.5, truncated to 0), give interval 0
// with no error: that timer stays disabled.
TEST_F(Countdown, BadArguments) {
  AddQlobs(*s);
  s->Tables.RuntimeVariables[3] = {"$count", "5"};
  struct Case {
    const char* line;
    bool error;
    bool enabled;
    int32_t interval;
  } cases[] = {
      {"QLOB_COUNTER [DONE] [TICK] [$count] [abc]", false, false, 0},  // never ticks
      {"QLOB_COUNTER [DONE] [TICK] [$count] [0.05]", false, false, 0},
      {"QLOB_COUNTER [DONE] [TICK] [$count] [6553.5]", false, true, 65535},
      {"QLOB_COUNTER [DONE] [TICK] [$count] [-5]", true, false, 0},
      {"QLOB_COUNTER [DONE] [TICK] [$count] [1e12]", true, false, 0},
      {"QLOB_COUNTER [DONE] [TICK] [$count] [6554]", true, false, 0},
  };
  for (const auto& c : cases) {
    RecordingView view;
    s->SetView(&view);
    RunLines(*s, {c.line});
    // Each case uses the same finale, so the newest countdown replaces the last one and is the one
    // read here.
    const ScriptTimer& t = s->Screen.QlobTimers[s->QlobCounterCount];
    EXPECT_EQ(!view.info.empty(), c.error) << c.line;
    EXPECT_EQ(t.Enabled, c.enabled) << c.line;
    EXPECT_EQ(t.Interval, c.interval) << c.line;
    if (c.error) {
      EXPECT_EQ(view.info[0], "|Qlob_Counter ERROR in \r\n\r\nDONE\r\nTICK");
    }
    // A zero-interval countdown must not count down even when the timer is forced on and ticked.
    if (!c.error && c.interval == 0) {
      // Not even a tick that arrives anyway counts down.
      s->Tables.RuntimeVariables[3] = {"$count", "2"};
      s->Screen.QlobTimers[s->QlobCounterCount].Enabled = true;
      QlobTimerTick(*s, s->QlobCounterCount);
      EXPECT_EQ(GetUserVariable(*s, "$count"), "2") << c.line;
    }
    // The view is a local of the loop body, so the session must drop its pointer before the view
    // is destroyed.
    s->SetView(nullptr);
  }
  // A name holding ":" cannot be read back from the Tag: refused.
  RecordingView view;
  s->SetView(&view);
  const int before = s->QlobCounterCount;
  // The Tag is split on ":", so a name containing one could not be read back. No countdown is
  // created and one message is shown.
  RunLines(*s, {"QLOB_COUNTER [DO:NE] [TICK] [$count] [100]"});
  EXPECT_EQ(s->QlobCounterCount, before);
  EXPECT_EQ(view.info.size(), 1u);
  s->SetView(nullptr);
}

// With the variable undefined, $count in TICK's text stays as written. The countdown ends on its
// first tick, and the variable is not created.
TEST_F(Countdown, MissingVariableEndsAtTheFirstTick) {
  AddQlobs(*s);
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$nothing] [100]"});
  QlobTimerTick(*s, 1);
  EXPECT_EQ(Log(*s), Items({"tick $count", "done"}));
  EXPECT_EQ(FindVariableSlot(*s, "$nothing"), 0);
}

// Countdown numbers keep rising across play screens. After the unload, slots 1 and 2 are unloaded
// gaps, and the new countdown is number 3.
TEST_F(Countdown, MemberNumbersGoOnAcrossPlayScreens) {
  AddQlobs(*s);
  s->Tables.RuntimeVariables[3] = {"$count", "2"};
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100]", "QLOB_COUNTER [NEXT] [TICK] [$count] [100]"});
  s->Screen.Unload();
  s->Screen.CreateToolWindow(s->Project, s->Tables, "mail");
  // The new play screen has no countdown yet: the kill runs nothing.
  RunLines(*s, {"QLOB_COUNTER_KILL [] [A_ONE]"});
  EXPECT_TRUE(Log(*s).empty());
  RunLines(*s, {"QLOB_COUNTER [DONE] [TICK] [$count] [100]"});
  EXPECT_EQ(s->QlobCounterCount, 3);
  ASSERT_EQ(s->Screen.QlobTimers.size(), 4u);
  EXPECT_FALSE(s->Screen.QlobTimers[1].Loaded);
  EXPECT_TRUE(s->Screen.QlobTimers[3].Enabled);
  // $count is still 2, so the two ticks on slot 3 give 1 and then 0, followed by DONE.
  QlobTimerTick(*s, 1);  // a gap never ticks
  QlobTimerTick(*s, 3);
  QlobTimerTick(*s, 3);
  EXPECT_EQ(Log(*s), Items({"tick 1", "tick 0", "done"}));
}

}  // namespace
}  // namespace zel::test
