/*
 * Checks the play screen's window commands by running them through Perform on a ScreenSession
 * bound to a ScreenView: open, close, side-menu locks, move, the close button and drag switches,
 * and WAIT. The fixture's trigger scripts log lines into list element 1, and Triggers reads and
 * then clears that log, so each check sees only the triggers of the commands since the last check.
 * The mail tool sits at window 1, and network gets window 2 when it is first opened.
 */
#include <gtest/gtest.h>

#include "tests/script/screen_fixture.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;

// The trigger lines logged since the last call.
Lines Triggers(GameSession& s) {
  Lines out = Log(s);
  // Clearing the items means the next call returns only newer lines.
  s.Screen.Elements[1].Items.clear();
  return out;
}

// OPEN on a hidden tool runs its open trigger and then its activate trigger. CLOSE hides the
// window, hides the selection frame and runs the close trigger.
TEST(WindowCommands, OpenRunsOpenThenActivateAndCloseRunsClose) {
  ScreenView view;
  auto s = ScreenSession(view);
  PlayState& ps = s->Screen;
  Perform(*s, "OPEN [Network]");
  ASSERT_EQ(ps.GetToolIndex("network"), 2);
  EXPECT_TRUE(ps.ToolWindows[2].Visible);
  EXPECT_TRUE(ps.Elements[7].Loaded());
  EXPECT_EQ(Triggers(*s), (Lines{"network open", "network activate"}));

  Perform(*s, "OPEN [network]");  // already showing: activate only
  EXPECT_EQ(Triggers(*s), (Lines{"network activate"}));

  ps.SelectionFrameVisible = true;
  Perform(*s, "CLOSE [network]");
  EXPECT_FALSE(ps.ToolWindows[2].Visible);
  EXPECT_FALSE(ps.SelectionFrameVisible);
  EXPECT_EQ(Triggers(*s), (Lines{"network close"}));

  // Reopening reuses window 2 instead of adding a fourth window, and runs both triggers again.
  Perform(*s, "OPEN [network]");  // the same window, shown again
  EXPECT_EQ(ps.ToolWindows.size(), 3u);
  EXPECT_TRUE(ps.ToolWindows[2].Visible);
  EXPECT_EQ(Triggers(*s), (Lines{"network open", "network activate"}));

  // Unknown or blank tool names add no window.
  Perform(*s, "OPEN [nosuch]");
  Perform(*s, "OPEN [ ]");
  EXPECT_EQ(ps.ToolWindows.size(), 3u);
}

// The close trigger runs even though no window was ever built, and the other windows stay
// untouched.
TEST(WindowCommands, CloseOfANeverOpenedToolStillRunsItsTrigger) {
  ScreenView view;
  auto s = ScreenSession(view);
  Perform(*s, "CLOSE [network]");
  EXPECT_EQ(Triggers(*s), (Lines{"network close"}));
  EXPECT_EQ(s->Screen.ToolWindows.size(), 2u);
  EXPECT_TRUE(s->Screen.ToolWindows[1].Visible);
}

TEST(WindowCommands, MenuLockClosesTheWindowAndBlocksOpenUntilUnlocked) {
  ScreenView view;
  auto s = ScreenSession(view);
  PlayState& ps = s->Screen;
  s->Tables.RuntimeVariables[3] = {"$locked", "MAIL"};
  ps.SelectionFrameVisible = true;
  // The name comes through a variable in capitals and still matches the mail tool. Locking closes
  // its window, hides the frame, empties its text inputs and runs the close trigger.
  Perform(*s, "MENU_LOCK_ON [$locked]");
  EXPECT_TRUE(ps.SideMenu[0].Locked);
  EXPECT_FALSE(ps.SideMenu[1].Locked);
  EXPECT_FALSE(ps.ToolWindows[1].Visible);
  EXPECT_FALSE(ps.SelectionFrameVisible);
  EXPECT_EQ(ps.Elements[3].Text_, "");  // its text inputs emptied
  EXPECT_EQ(Triggers(*s), (Lines{"mail close"}));

  // OPEN is refused while the entry is locked, and unlocking does not open the window by itself.
  Perform(*s, "OPEN [mail]");
  EXPECT_FALSE(ps.ToolWindows[1].Visible);
  Perform(*s, "MENU_LOCK_OFF [mail]");
  EXPECT_FALSE(ps.SideMenu[0].Locked);
  EXPECT_FALSE(ps.ToolWindows[1].Visible);  // unlocking opens nothing
  Perform(*s, "OPEN [mail]");
  EXPECT_TRUE(ps.ToolWindows[1].Visible);
  EXPECT_EQ(Triggers(*s), (Lines{"mail open"}));

  // A tool without a window: only the entry is locked.
  Perform(*s, "MENU_LOCK_ON [network]");
  EXPECT_TRUE(ps.SideMenu[1].Locked);
  EXPECT_EQ(ps.ToolWindows.size(), 2u);
}

// Only a third or fourth argument reading "true" (trimmed, any case) counts from the right or
// bottom edge. For example, 15360 - 120 - 3000 = 12240 and 11520 - 50 - 2000 = 9470. "yes" and "1"
// count from the left. 12.5 becomes 12 and "abc" becomes 0.
TEST(WindowCommands, MoveCountsFromEitherEdge) {
  struct Case {
    const char* args;
    int32_t left, top;
  } cases[] = {
      {"[120] [50] [TRUE ] []", 15360 - 120 - 3000, 50},
      {"[120] [50] [yes] [true]", 120, 11520 - 50 - 2000},
      {"[120] [50] [1]", 120, 50},
      {"[12.5] [abc]", 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ScreenView view;
    auto s = ScreenSession(view);
    ToolWindow& w = s->Screen.ToolWindows[1];
    w.Width = 3000;
    w.Height = 2000;
    s->Screen.SelectionFrameVisible = true;
    Perform(*s, std::string("MOVE [mail] ") + c.args);
    EXPECT_EQ(w.Left, c.left);
    EXPECT_EQ(w.Top, c.top);
    EXPECT_FALSE(s->Screen.SelectionFrameVisible);
  }
  ScreenView view;
  auto s = ScreenSession(view);
  s->Screen.SelectionFrameVisible = true;
  // An unknown tool moves nothing, yet the frame is still hidden.
  Perform(*s, "MOVE [nosuch] [1] [1]");
  EXPECT_EQ(s->Screen.ToolWindows[1].Left, 10);  // where its first build put it
  EXPECT_FALSE(s->Screen.SelectionFrameVisible);
}

// A second CLOSE_DISABLE does not widen MidWidth again (it stays 1420), and one CLOSE_ENABLE
// restores 1000. WINDOW_DISABLE_MOVE appends ":mail:" on each call, and one enable removes every
// copy.
TEST(WindowCommands, CloseButtonAndDragSwitchesDoNotStack) {
  ScreenView view;
  auto s = ScreenSession(view);
  ToolWindow& w = s->Screen.ToolWindows[1];
  w.MidWidth = 1000;
  w.RightWidth = 300;
  Perform(*s, "CLOSE_DISABLE [Mail]");
  Perform(*s, "CLOSE_DISABLE [mail]");
  EXPECT_FALSE(w.ExiterVisible);
  EXPECT_FALSE(w.RightVisible);
  EXPECT_EQ(w.MidWidth, 1420);
  Perform(*s, "CLOSE_ENABLE [mail]");
  Perform(*s, "CLOSE_ENABLE [mail]");
  EXPECT_TRUE(w.ExiterVisible);
  EXPECT_EQ(w.MidWidth, 1000);
  Perform(*s, "CLOSE_DISABLE [nosuch]");

  Perform(*s, "WINDOW_DISABLE_MOVE [Mail]");
  Perform(*s, "WINDOW_DISABLE_MOVE [mail]");
  EXPECT_EQ(s->Screen.LockedPositionTools, ":mail::mail:");
  Perform(*s, "WINDOW_ENABLE_MOVE [mail]");
  EXPECT_EQ(s->Screen.LockedPositionTools, "");
}

// Only counts in 1..2147483647 sleep. A leading number is read from "1500ms", and $delay is
// substituted. Zero, negative, non-numeric and larger counts are skipped.
TEST(WindowCommands, WaitSleepsOnlyForCountsInRange) {
  ScreenView view;
  auto s = ScreenSession(view);
  s->Tables.RuntimeVariables[3] = {"$delay", "250"};
  for (const char* arg : {"1500ms", "$delay", "abc", "0", "-5", "2147483648", "1e300", "2147483647"})
    Perform(*s, std::string("WAIT [") + arg + "]");
  EXPECT_EQ(view.sleeps, (std::vector<int64_t>{1500, 250, 2147483647}));
}

}  // namespace
}  // namespace zel::test
