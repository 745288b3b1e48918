// Opening, reopening, framing, selecting and closing tool windows, and the
// side menu's locks, on the play screen's state.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

TEST(ToolWindows, FirstOpeningWidensCentresFramesAndFiresOpenThenActivate) {
  PlayView view;
  auto s = LoadedSession(view);
  PlayState& ps = s->Screen;
  OpenTool(*s, 4);  // Network: one narrow label and a text
  // ToolOpen gives the window's index in ToolWindows; index 0 belongs to the template, so the
  // first opened tool is 1.
  const int k = ps.ToolOpen("network");
  ASSERT_EQ(k, 1);
  const ToolWindow& w = ps.ToolWindows[k];
  EXPECT_EQ(w.Tag, "network");
  EXPECT_EQ(w.Caption, "Network");
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Width, 960 + 720) << "widened to the right title piece and 720";
  // Centred on 15360 by 11520: with Width 1680, Left is 7680 - 840 = 6840, and Top is lifted a
  // further 240 above centre.
  EXPECT_EQ(w.Left, 15360 / 2 - w.Width / 2);
  EXPECT_EQ(w.Top, 11520 / 2 - w.Height / 2 - 240);
  // Framed after the side menu, so in slot 2; title pieces from the style.
  EXPECT_EQ(w.Slot, 2);
  // With Width 1680 the right piece starts at 720 and the middle piece is 240 wide.
  EXPECT_EQ(w.RightLeft, w.Width - 960);
  EXPECT_EQ(w.MidWidth, w.Width - 1440);
  EXPECT_EQ((std::array{w.CaptionLeft, w.CaptionTop, w.ExiterLeft, w.ExiterTop}),
            (std::array{120, 60, w.Width - 360, 45}));
  EXPECT_TRUE(w.BorderVisible);
  EXPECT_EQ((std::array{w.BorderWidth, w.BorderHeight}), (std::array{w.Width - 2, w.Height - 2}));
  // OpenToolsList holds the tag between colons.
  EXPECT_EQ(ps.OpenToolsList, ":network:");
  EXPECT_TRUE(ps.SelectionFrameVisible);
  // The selection frame surrounds the window by 30 on every side.
  EXPECT_EQ((std::array{ps.ToolerLeft, ps.ToolerTop, ps.ToolerWidth, ps.ToolerHeight}),
            (std::array{w.Left - 30, w.Top - 30, w.Width + 60, w.Height + 60}));
  // Exact ownership: network's text, never net's.
  ASSERT_FALSE(view.focused.empty());
  // The count equals the size only if every focus call went to element 5.
  EXPECT_EQ(std::count(view.focused.begin(), view.focused.end(), 5), std::ssize(view.focused));
  // Triggers fire open first, then activate, each logged as '/' and the tag.
  EXPECT_EQ(TakeLog(*s), "/network open/network activate");
}

TEST(ToolWindows, ReopeningFiresOpenOnlyWhenHiddenAndComesBackToTheCentre) {
  PlayView view;
  auto s = LoadedSession(view);
  PlayState& ps = s->Screen;
  OpenToolNamed(*s, "Scanner");
  TakeLog(*s);
  ToolWindow& w = ps.ToolWindows[1];
  const int32_t left = w.Left, top = w.Top;
  w.Left = 50;  // dragged away
  w.Top = 70;
  OpenTool(*s, 1);
  EXPECT_EQ(TakeLog(*s), "/scanner activate") << "an open tool is only activated";
  // Opening a shown tool recentres it: Left and Top return to the values from before the drag.
  EXPECT_EQ((std::array{w.Left, w.Top}), (std::array{left, top}));

  ps.Elements[1].Text_ = "typed again";
  ps.Elements[2].ListIndex = 1;
  // Closing hides the window, fires close and empties the text element.
  CloseToolWindow(*s, 1);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(TakeLog(*s), "/scanner close");
  EXPECT_EQ(ps.Elements[1].Text_, "");
  EXPECT_EQ(ps.Elements[2].Items.size(), 2u);
  EXPECT_EQ(ps.Elements[2].ListIndex, 1) << "lists keep their items and choice";

  // The focus log is cleared first so only this opening's focus calls are counted.
  view.focused.clear();
  OpenTool(*s, 1);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(ps.ToolWindows.size(), 2u) << "the same window, shown again";
  EXPECT_EQ(TakeLog(*s), "/scanner open/scanner activate");
  ASSERT_FALSE(view.focused.empty());
  EXPECT_EQ(std::count(view.focused.begin(), view.focused.end(), 1), std::ssize(view.focused))
      << "the first text element in table order";
}

TEST(ToolWindows, OpenByNameIgnoresBracketsBlanksAndCase) {
  PlayView view;
  auto s = LoadedSession(view);
  // Outer blanks and both bracket pairs fall away and case is ignored, so this opens network.
  ExecuteActionLine(*s, "OPEN [ [NetWork] ]");
  EXPECT_EQ(s->Screen.GetToolIndex("[NETWORK]"), 1);
  EXPECT_EQ(TakeLog(*s), "/network open/network activate");
  // None of these opens a window: an empty or bracket-only name, a prefix of 'network', and the
  // separator's '-'.
  for (const char* none : {"", "  ", "[]", "netw", "-"}) OpenToolNamed(*s, none);
  EXPECT_EQ(s->Screen.ToolWindows.size(), 2u);
  EXPECT_EQ(s->Screen.GetToolIndex(""), 0);
  EXPECT_EQ(s->Screen.GetToolIndex("mail"), 0) << "no window: 0, as for no name";
}

TEST(ToolWindows, LockedEntriesOpenNothingAndLockingClosesAgain) {
  PlayView view;
  auto s = LoadedSession(view);
  PlayState& ps = s->Screen;
  ExecuteActionLine(*s, "MENU_LOCK_ON [ scanner ]");
  EXPECT_TRUE(ps.SideMenu[0].Locked);
  EXPECT_EQ(TakeLog(*s), "") << "no window yet: nothing to close";
  // With the entry locked, both the click and the named open are refused and nothing is logged.
  SideMenuClick(*s, 1);
  OpenToolNamed(*s, "scanner");
  EXPECT_EQ(ps.ToolWindows.size(), 1u);
  EXPECT_EQ(TakeLog(*s), "");

  ExecuteActionLine(*s, "MENU_LOCK_OFF [Scanner]");
  EXPECT_FALSE(ps.SideMenu[0].Locked);
  EXPECT_EQ(ps.ToolWindows.size(), 1u) << "unlocking opens nothing";
  SideMenuClick(*s, 1);
  // Open then close, so the relock below meets a closed window.
  CloseToolWindow(*s, 1);
  TakeLog(*s);
  // Locking a closed tool fires its close trigger again.
  ExecuteActionLine(*s, "MENU_LOCK_ON [scanner]");
  EXPECT_EQ(TakeLog(*s), "/scanner close");
}

TEST(ToolWindows, SelectingRedrawsTheFrameOnlyForAnotherWindowUnlessForced) {
  PlayView view;
  auto s = LoadedSession(view);
  PlayState& ps = s->Screen;
  OpenToolNamed(*s, "scanner");
  OpenToolNamed(*s, "mail");
  // The window framed last is the one opened last.
  EXPECT_EQ(ps.LastFramedTool, 2);
  ps.SelectionFrameVisible = false;  // hidden since, by a drag of a held window
  SelectToolWindow(*s, 2, false);
  EXPECT_FALSE(ps.SelectionFrameVisible) << "the window framed last is not framed again";
  SelectToolWindow(*s, 1, false);
  EXPECT_TRUE(ps.SelectionFrameVisible);
  EXPECT_EQ(ps.ToolerLeft, ps.ToolWindows[1].Left - 30);
  SelectToolWindow(*s, 7, true);
  EXPECT_FALSE(ps.SelectionFrameVisible) << "no window 7: the frame hides";
}

TEST(ToolWindows, PanelsCloseByHidingOnlyAndNeverAnswerToToolNames) {
  PlayView view;
  ProjectModel p = PlayProject();
  p.ToolTable[6] = "Tools";  // named like the side menu's title
  auto s = LoadedSession(view, std::move(p));
  PlayState& ps = s->Screen;
  OpenToolNamed(*s, "scanner");
  ps.Elements[1].Text_ = "kept";
  TakeLog(*s);
  UnloadBox(*s, 1);  // the side menu's slot
  EXPECT_FALSE(ps.SideMenuPanel.Visible);
  EXPECT_EQ(TakeLog(*s), "") << "no close trigger for a panel";
  EXPECT_EQ(ps.Elements[1].Text_, "kept") << "no tool's text emptied";
  ps.SideMenuPanel.Visible = true;
  // A tool named 'tools' locks its own entry, the sixth, and leaves the panel shown.
  MenuLock(*s, "tools");
  EXPECT_TRUE(ps.SideMenuPanel.Visible);
  EXPECT_TRUE(ps.SideMenu[5].Locked);
  UnloadBox(*s, 2);  // the scanner's slot
  EXPECT_EQ(TakeLog(*s), "/scanner close");
  // An unknown slot is expected to do nothing.
  UnloadBox(*s, 999);
}

TEST(ToolWindows, NarrowWindowsKeepAPositiveMiddlePiece) {
  PlayView view;
  auto s = LoadedSession(view);
  PlayState& ps = s->Screen;
  // Width 1000 against right pieces of 300, 1200 and 2000: the last two leave no room, yet
  // MidWidth must stay at least 1.
  for (int32_t right : {300, 1200, 2000}) {
    SCOPED_TRACE(right);
    ps.RightPieceWidth = right;
    ToolWindow w;
    w.Width = 1000;
    ps.Impose(s->Project, w, {FramedKind::Tool, 0}, "x");
    EXPECT_GE(w.MidWidth, 1);
  }
}

}  // namespace
}  // namespace zel::test
