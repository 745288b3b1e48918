// The side menu's entries, layout, highlight and lock numbering.
#include <gtest/gtest.h>

#include "script/profiles.h"
#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

// Starts from PlayProject with an emptied tool table and puts the names at keys 1, 2, 3 and so on,
// so tools[0] becomes entry 1; an empty list leaves the table empty.
ProjectModel MenuProject(const std::vector<std::string>& tools) {
  ProjectModel p = PlayProject();
  p.ToolTable.Clear();
  for (size_t i = 0; i < tools.size(); ++i) p.ToolTable[static_cast<int>(i) + 1] = tools[i];
  return p;
}

// Marks hidden entries with a leading '~' so visibility and order are checked in one comparison; a
// separator shows its caption, which these tests expect to be empty.
std::vector<std::string> Captions(const PlayState& ps) {
  std::vector<std::string> out;
  for (const SideMenuEntry& e : ps.SideMenu) out.push_back((e.Hidden ? "~" : "") + e.Caption);
  return out;
}

TEST(SideMenu, EntriesSeparatorsExclusionsAndHiddenEntries) {
  // Runs with two spellings of the exclusion list, one split by '//' and one by two backslashes in
  // other letter case; both must drop 'Notes', and 'Gone' names no tool.
  for (const char* exclude : {"Notes//Gone", "notes\\\\gone"}) {
    SCOPED_TRACE(exclude);
    PlayView view;
    ProjectModel p = MenuProject({"Scanner", "-", "Mail", "", "Notes", "Port Scanner", "Network"});
    p.SideExcludeList = exclude;
    // Blanks around the name, and no space where 'Port Scanner' has one; the captions check still
    // expects that entry hidden.
    p.HiddenTools = ": portscanner :";
    auto s = LoadedSession(view, std::move(p));
    const PlayState& ps = s->Screen;
    // Of the seven rows, the empty name gives no entry and 'Notes' is excluded, which leaves five;
    // the hidden entry stays in the list.
    EXPECT_EQ(Captions(ps), (std::vector<std::string>{"Scanner", "", "Mail", "~Port Scanner", "Network"}));
    EXPECT_TRUE(ps.SideMenu[1].Separator);
    EXPECT_EQ(s->Project.HiddenTools, ":portscanner:") << "kept without blanks";
    // Title bar 480 + 240, then entry height 240 + 120 apart; the hidden
    // entry takes no room.
    std::vector<int32_t> tops;
    for (const SideMenuEntry& e : ps.SideMenu) tops.push_back(e.Top);
    // From 720 each entry steps 360, so 1080 and 1440; the hidden fourth entry repeats 1440 and
    // the fifth takes 1800.
    EXPECT_EQ(tops, (std::vector<int32_t>{720, 1080, 1440, 1440, 1800}));
    // The last top 1800, plus one entry height 240, plus 480.
    EXPECT_EQ(ps.SideMenuPanel.Height, 1800 + 240 + 480);
    EXPECT_EQ(ps.SideMenuPanel.Width, 2655);
    EXPECT_EQ(ps.SideMenuPanel.BorderHeight, ps.SideMenuPanel.Height - 2);
    // The lock icon sits 240 + 120 in from the right edge, 2655 - 360 = 2295, on the entry's own
    // top.
    EXPECT_EQ((std::array{ps.SideMenu[0].LockLeft, ps.SideMenu[0].LockTop}),
              (std::array{2655 - 240 - 120, 720}));
    // Framed first, the panel takes slot 1; the tool window tests expect the first tool window in
    // slot 2.
    EXPECT_EQ(ps.SideMenuPanel.Slot, 1);
    EXPECT_FALSE(ps.SideMenuPanel.ExiterVisible);
    EXPECT_FALSE(ps.SideMenuPanel.RightVisible);
    EXPECT_EQ(ps.SideMenuPanel.MidWidth, 10000);
  }
}

TEST(SideMenu, HiddenEntriesStillOpenByNameAndNumbersHoldForProfiles) {
  PlayView view;
  ProjectModel p = MenuProject({"Scanner", "-", "Mail"});
  p.HiddenTools = ":mail:";
  auto s = LoadedSession(view, std::move(p));
  OpenToolNamed(*s, "mail");
  EXPECT_TRUE(s->Screen.ToolWindows[1].Visible);
  MenuLock(*s, "mail");
  // The profile's lock lines count every entry, separators and hidden ones too.
  const ProfileScreen& screen = s->Screen;
  // Scanner, the separator and mail give three lock lines, and locking mail shows only the third.
  ASSERT_EQ(screen.LockIconCount(), 3);
  EXPECT_EQ((std::array{screen.LockIconShown(1), screen.LockIconShown(2), screen.LockIconShown(3)}),
            (std::array{false, false, true}));
  EXPECT_FALSE(s->Screen.ToolWindows[1].Visible);
}

TEST(SideMenu, LongCaptionsAndIconsWidenThePanel) {
  PlayView view;
  ProjectModel p = MenuProject({std::string(30, 'W'), "-", "Mail"});
  p.ToolsIconOn = true;
  p.ToolsIconFile = "icon.bmp";
  auto s = LoadedSession(view, std::move(p));
  const PlayState& ps = s->Screen;
  // 30 characters at 120 twips, plus 600; then the icon's 300 and 60.
  EXPECT_EQ(ps.SideMenuPanel.Width, 3600 + 600 + 300 + 60);
  EXPECT_EQ(ps.SideMenuPanel.BorderWidth, ps.SideMenuPanel.Width - 2);
  // The icon's 300 shifts the caption from 240 and the highlight from 120.
  EXPECT_EQ(ps.SideMenu[0].Left, 240 + 300);
  EXPECT_TRUE(ps.SideMenu[0].IconVisible);
  EXPECT_FALSE(ps.SideMenu[1].IconVisible) << "a separator has no icon";
  EXPECT_EQ(ps.SideMenu[0].LockLeft, ps.SideMenuPanel.Width - 240 - 120);
  EXPECT_EQ(ps.SideMenuSelLeft, 120 + 300);
  EXPECT_EQ(ps.SideMenu[0].IconTop, 720 + 120 - 150);
}

TEST(SideMenu, HighlightFollowsTheMouseButSkipsSeparatorsAndLocks) {
  PlayView view;
  auto s = LoadedSession(view, MenuProject({"-", "Scanner", "Mail"}));
  PlayState& ps = s->Screen;
  EXPECT_EQ(ps.LastSideMenuSel, 1) << "the first entry is highlighted, even a separator";
  EXPECT_TRUE(ps.SideMenuSelVisible);
  // The highlight starts 60 above its entry and is one entry height plus the 120 gap tall, so 660
  // and 360 here.
  EXPECT_EQ(ps.SideMenuSelTop, 720 - 60);
  EXPECT_EQ(ps.SideMenuSelHeight, 240 + 120);
  SideMenuHover(*s, 2);
  EXPECT_EQ(ps.SideMenuSelTop, 1080 - 60);
  SideMenuHover(*s, 1);  // the separator answers no hover
  EXPECT_EQ(ps.LastSideMenuSel, 2);
  MenuLock(*s, "mail");
  SideMenuHover(*s, 3);
  EXPECT_EQ(ps.SideMenuSelTop, 1080 - 60) << "a locked entry is never highlighted";
  // Clicking the separator opens nothing; ToolWindows keeps its single first element.
  SideMenuClick(*s, 1);
  EXPECT_EQ(ps.ToolWindows.size(), 1u);
  ps.QonsoleFocusIndex = 5;
  // Clicking a tool entry resets QonsoleFocusIndex to 0 as well as opening the window.
  SideMenuClick(*s, 2);
  EXPECT_EQ(ps.QonsoleFocusIndex, 0);
  EXPECT_EQ(ps.ToolWindows.size(), 2u);
}

TEST(SideMenu, BadTablesGiveASafeMenu) {
  struct Case {
    const char* name;
    std::vector<std::string> tools;
    const char* exclude;
    size_t entries;
    size_t windowsAfterClick;  // the template included
  } cases[] = {
      {"separators only", {"-", "-", "-"}, "", 3, 1},
      {"every tool excluded", {"Mail", "Scanner"}, "mail//scanner", 0, 1},
      {"99 long captions", std::vector<std::string>(99, std::string(200, 'x')), "", 99, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayView view;
    ProjectModel p = MenuProject(c.tools);
    p.SideExcludeList = c.exclude;
    auto s = LoadedSession(view, std::move(p));
    const PlayState& ps = s->Screen;
    // Each case checks the entry count, a width no less than 2655, a positive height and what a
    // click on entry 1 opens: nothing for a separator or an empty menu, one window for a long
    // caption.
    EXPECT_EQ(ps.SideMenu.size(), c.entries);
    EXPECT_GE(ps.SideMenuPanel.Width, 2655);
    EXPECT_GT(ps.SideMenuPanel.Height, 0);
    SideMenuClick(*s, 1);
    EXPECT_EQ(ps.ToolWindows.size(), c.windowsAfterClick);
  }
}

TEST(SideMenu, WithoutASideMenuNothingLocksAndProfilesHoldNoLocks) {
  PlayView view;
  ProjectModel p = PlayProject();
  p.SideMenuOn = false;
  auto s = LoadedSession(view, std::move(p));
  ExecuteActionLine(*s, "MENU_LOCK_ON [scanner]");
  ExecuteActionLine(*s, "OPEN [scanner]");
  // With SideMenuOn false the menu has no entries, and after both lines ToolWindows still holds a
  // single window.
  EXPECT_TRUE(s->Screen.SideMenu.empty());
  EXPECT_EQ(s->Screen.ToolWindows.size(), 1u);
  EXPECT_EQ(static_cast<const ProfileScreen&>(s->Screen).LockIconCount(), 0);
}

}  // namespace
}  // namespace zel::test
