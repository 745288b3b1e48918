/*
 * Tests the element commands on a screen built by ScreenSession and ScreenView: hiding and
 * showing, colours, focus, list editing, console printing, and how far each command scans the
 * element table. Commands run through Perform. Results are read from the session's element slots,
 * tool windows and console buffers, or from what the view recorded.
 */
#include <gtest/gtest.h>

#include "tests/script/screen_fixture.h"

namespace zel::test {
namespace {

TEST(ElementCommands, HideAndShowTakeTheFrameAlong) {
  ScreenView view;
  auto s = ScreenSession(view);
  // A reference into the slot, so the changes made by later commands show through it.
  const ElementControl& text = s->Screen.Elements[3];
  // The tool argument plays no part; the name is compared trimmed, in any case.
  Perform(*s, "ELEMENT_HIDE [network] [ TextName ]");
  EXPECT_FALSE(text.Visible);
  EXPECT_FALSE(text.FrameVisible);
  Perform(*s, "ELEMENT_SHOW [mail] [textname]");
  EXPECT_TRUE(text.Visible);
  EXPECT_TRUE(text.FrameVisible);

  // The name's index variable is substituted before lookup: labelhits($n) becomes labelhits(3),
  // which the test expects in slot 8.
  s->Tables.RuntimeVariables[3] = {"$n", "3"};
  Perform(*s, "ELEMENT_HIDE [mail] [labelhits($n)]");
  EXPECT_FALSE(s->Screen.Elements[8].Visible);

  // A name without a kind word, and an element whose tool has no window.
  Perform(*s, "ELEMENT_HIDE [mail] [box(3)]");
  Perform(*s, "ELEMENT_HIDE [network] [labelnet]");
  // box(3) carries no kind word, so slot 6 stays visible. labelnet's tool has no window, so slot 7
  // is never loaded.
  EXPECT_TRUE(s->Screen.Elements[6].Visible);
  EXPECT_FALSE(s->Screen.Elements[7].Loaded());
}

TEST(ElementCommands, ScanEndsAtThreeEmptyNamesWhileListsAreFoundBehind) {
  ProjectModel p = ScreenProject();
  // Rows 12 to 14 have an owner but no name. Three empty names in a row end the scan that
  // ELEMENT_HIDE uses, so listlate at row 15 is not hidden, yet LIST_ADD still finds it.
  for (int r = 12; r <= 14; ++r) p.ElementTable[r][kElementOwnerColumn] = "atool:mail";  // nameless rows
  AddElement(p, 15, "listlate", "mail", "list", {});
  GameSession s(p);
  // Opening the mail window loads row 15 in spite of the nameless rows before it.
  s.Screen.CreateToolWindow(s.Project, s.Tables, "mail");
  ASSERT_TRUE(s.Screen.Elements[15].Loaded());
  Perform(s, "ELEMENT_HIDE [mail] [listlate]");
  EXPECT_TRUE(s.Screen.Elements[15].Visible);
  Perform(s, "LIST_ADD [listlate] [found]");
  EXPECT_EQ(s.Screen.Elements[15].Items, ListItems{"found"});
}

TEST(ElementCommands, Colors) {
  ScreenView view;
  auto s = ScreenSession(view);
  const auto& e = s->Screen.Elements;
  Perform(*s, "ELEMENT_BACKCOLOR [mail] [buttonok] [ 65280 ]");
  // 12.5 is rounded to the even neighbour, 12.
  Perform(*s, "ELEMENT_FORECOLOR [mail] [labelhello] [12.5]");
  Perform(*s, "ELEMENT_BACKCOLOR [mail] [qonsolemain] [33023]");
  EXPECT_EQ(e[4].Look.BackColor, 65280);
  EXPECT_EQ(e[2].Look.ForeColor, 12);  // a half goes to the even neighbour
  EXPECT_EQ(e[5].Look.BackColor, 33023);
  // An image takes no colour; a number too big for a colour changes nothing.
  Perform(*s, "ELEMENT_BACKCOLOR [mail] [imagelogo] [7]");
  Perform(*s, "ELEMENT_BACKCOLOR [mail] [buttonok] [99999999999]");
  // The image in slot 9 keeps its earlier colour 5, and a value of 99999999999 leaves the button
  // at 65280.
  EXPECT_EQ(e[9].Look.BackColor, 5);
  EXPECT_EQ(e[4].Look.BackColor, 65280);

  Perform(*s, "TOOL_BACKCOLOR [mail] [255]");
  EXPECT_EQ(s->Screen.ToolWindows[1].BackColor, 255);
  // ToolWindows[0] is kept apart from the open tools; a blank or unknown tool name must leave it
  // untouched.
  const int32_t template_ = s->Screen.ToolWindows[0].BackColor;
  Perform(*s, "TOOL_BACKCOLOR [ ] [255]");
  Perform(*s, "TOOL_BACKCOLOR [nosuch] [255]");
  EXPECT_EQ(s->Screen.ToolWindows[0].BackColor, template_);
}

TEST(ElementCommands, FocusGoesToButtonsTextsAndListsOnly) {
  ScreenView view;
  auto s = ScreenSession(view);
  // Only textname (slot 3, a text) and buttonok (slot 4, a button) take focus, recorded in that
  // order; labels, images, consoles and unknown names are skipped.
  for (const char* name : {"textname", "labelhello", "imagelogo", "qonsolemain", "buttonok", "nosuch"})
    Perform(*s, std::string("SET_FOCUS [mail] [") + name + "]");
  using F = std::pair<Family, int>;
  EXPECT_EQ(view.focus, (std::vector<F>{{Family::Text, 3}, {Family::Button, 4}}));
}

TEST(ElementCommands, ListAddRemoveClear) {
  ScreenView view;
  auto s = ScreenSession(view);
  auto& items = s->Screen.Elements[1].Items;
  Perform(*s, "LIST_ADD [ListLog] [$gold]");  // a variable's name adds its value
  // A blank value adds nothing, and an unknown list name is ignored.
  Perform(*s, "LIST_ADD [listlog] [   ]");
  Perform(*s, "LIST_ADD [nosuch] [x]");
  EXPECT_EQ(items, ListItems{"150"});

  items = {"alpha", "Alpha ", "beta"};
  // The match is trimmed and ignores case, and every matching item goes, so "alpha" and "Alpha "
  // are both removed.
  Perform(*s, "LIST_REMOVE [listlog] [ALPHA]");
  EXPECT_EQ(items, ListItems{"beta"});
  Perform(*s, "LIST_CLEAR [listlog]");
  EXPECT_TRUE(items.empty());
  // Removing from an empty list and clearing it again are both no-ops.
  Perform(*s, "LIST_REMOVE [listlog] [beta]");
  Perform(*s, "LIST_CLEAR [listlog]");
  EXPECT_TRUE(items.empty());
}

TEST(ElementCommands, AListStopsTakingItemsWhenFull) {
  ScreenView view;
  auto s = ScreenSession(view);
  auto& items = s->Screen.Elements[1].Items;
  // One below the cap of 32767 items, so "last" fills the list and both later adds, by LIST_ADD or
  // by a stored value, are refused.
  items.assign(kMaxListItems - 1, "old");
  Perform(*s, "LIST_ADD [listlog] [last]");
  Perform(*s, "LIST_ADD [listlog] [more]");
  Perform(*s, "listlog = RETURN_COMPLEX [more]");  // a value stored into a list adds too
  ASSERT_EQ(items.size(), 32767u);
  EXPECT_EQ(items.back(), "last");
  // Room again after a remove.
  Perform(*s, "LIST_REMOVE [listlog] [last]");
  // The remove frees one place, so the next add fits again.
  Perform(*s, "LIST_ADD [listlog] [again]");
  EXPECT_EQ(items.size(), 32767u);
  EXPECT_EQ(items.back(), "again");
}

TEST(ElementCommands, ConsolePrintAddsAColoredLine) {
  ScreenView view;
  auto s = ScreenSession(view);
  PlayState& ps = s->Screen;
  // The slot of the console's history buffer, shared by its input line and its buffer rows.
  const int slot = ps.QonsoleHistoryIndex(5);
  ps.QonsoleInputLine[slot] = "?:\\> ab";
  Perform(*s, "CONSOLE_PRINT [QonsoleMain] [Hi $name] [ 65280 ]");
  // The new line goes into the last buffer row, 100, as "~", the trimmed colour, spaces and the
  // text with $name replaced. The earlier line moves up to row 99 and the view redraws once.
  EXPECT_EQ(ps.QonsoleBuffer[slot][100], "~65280     Hi Zed");
  EXPECT_EQ(ps.QonsoleBuffer[slot][99], "Welcome to this console");
  EXPECT_EQ(ps.QonsoleInputLine[slot], "?:\\> ab");  // the typed line stays
  EXPECT_EQ(view.qonsoleRedraws, 1);

  // textname is no console and nosuch does not exist, so the buffer and the redraw count stay
  // unchanged.
  Perform(*s, "CONSOLE_PRINT [textname] [x] [255]");
  Perform(*s, "CONSOLE_PRINT [nosuch] [x] [255]");
  EXPECT_EQ(ps.QonsoleBuffer[slot][100], "~65280     Hi Zed");
  EXPECT_EQ(view.qonsoleRedraws, 1);
}

TEST(ElementCommands, ValueCommandsScanToTheLastRowElementCommandsStopEarlier) {
  // A full table, and label controls at its last rows (a script cannot
  // open them, but a value still reaches them by name).
  ScreenView view;
  auto s = ScreenSession(view);
  // Every row from 12 to kElementRows gets a name, so no run of empty names ends a scan early.
  for (int r = 12; r <= kElementRows; ++r)
    s->Project.ElementTable[r][kElementNameColumn] = "fill" + std::to_string(r);
  for (int r : {1497, 1498, 1499}) {
    s->Project.ElementTable[r][kElementNameColumn] = "labelrow" + std::to_string(r);
    ElementControl& c = s->Screen.Elements[r];
    c.Kind = Family::Label;
    c.Visible = true;
  }
  for (int r : {1497, 1498, 1499}) {
    SCOPED_TRACE(r);
    const std::string name = "labelrow" + std::to_string(r);
    Perform(*s, name + " = RETURN_LCASE [SET]");
    EXPECT_EQ(s->Screen.Elements[r].Caption, "set");
    Perform(*s, "ELEMENT_HIDE [mail] [" + name + "]");
    // The value reaches all three rows, but ELEMENT_HIDE reaches row 1497 only; rows 1498 and 1499
    // stay visible.
    EXPECT_EQ(s->Screen.Elements[r].Visible, r > 1497);
  }
}

}  // namespace
}  // namespace zel::test
