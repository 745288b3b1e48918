// The element rules without widgets: building by the table, the link
// lookups, qonsole lines, Enter, right-click texts and the quick list.
#include <gtest/gtest.h>

#include "play/element_model.h"
#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

// A session with one tool "box" built from the given rows.
std::unique_ptr<GameSession> Built(const std::function<void(ProjectModel&)>& rows) {
  // Only tool 1, named box, gets a window here; rows given to other tools stay in the tables until
  // a test builds their window itself.
  ProjectModel p;
  p.ToolTable[1] = "box";
  rows(p);
  auto s = std::make_unique<GameSession>(std::move(p));
  s->Screen.CreateToolWindow(s->Project, s->Tables, "box");
  return s;
}

// A text element sits 60 twips inside its frame on each side (600 + 60 = 660, 2000 - 120 = 1880)
// and a list 30. A short text keeps 360 as its frame height with 240 inside, while a tall one
// keeps 1200 inside and its frame grows to 1320.
TEST(ElementBuild, GeometryOfTheDesignedExamples) {
  auto s = Built([](ProjectModel& p) {
    AddElement(p, 1, "textshort", "box", "text", {"left:600", "top:900", "width:2000", "height:360"});
    AddElement(p, 2, "texttall", "box", "text", {"left:600", "top:900", "width:2000", "height:1200"});
    AddElement(p, 3, "listone", "box", "list", {"left:600", "top:900", "width:2000", "height:1500"});
    AddElement(p, 4, "buttonred", "box", "button", {"backcolor:255", "alignment:0", "left:120", "top:600"});
    AddElement(p, 5, "labelfar", "box", "label", {"left:3000", "width:1000", "top:2000", "height:1000"});
  });
  const auto& e = s->Screen.Elements;
  struct Case {
    int row;
    std::array<int32_t, 4> place, frame;
  } cases[] = {
      {1, {660, 960, 1880, 240}, {600, 900, 2000, 360}},
      {2, {660, 960, 1880, 1200}, {600, 900, 2000, 1320}},
      {3, {630, 930, 1940, 1500}, {600, 900, 2000, 1560}},
  };
  for (const Case& c : cases) {
    const ElementControl& x = e[c.row];
    EXPECT_EQ((std::array{x.Left, x.Top, x.Width, x.Height}), c.place) << "row " << c.row;
    EXPECT_EQ((std::array{x.FrameLeft, x.FrameTop, x.FrameWidth, x.FrameHeight}), c.frame) << "row " << c.row;
  }
  EXPECT_EQ(e[4].Look.Alignment, 2) << "buttons are centred whatever the row says";
  // The hover colour is the back colour plus 20: 255 gives 275.
  EXPECT_EQ(e[4].BackColorOnMouse, 275);
  // Elements from left 120 to right 4000 and top 600 to bottom 3000, under a
  // title bar 480 high.
  const ToolWindow& w = s->Screen.ToolWindows[1];
  // The window follows the elements' extent: 4000 + 120 = 4120 wide and 3000 + 240 = 3240 high.
  EXPECT_EQ((std::array{w.Width, w.Height}), (std::array{4120, 3240}));
}

TEST(ElementBuild, CaptionsMarginsAndCellValuesWithColons) {
  auto s = Built([](ProjectModel& p) {
    AddElement(p, 1, "labela", "box", "label", {"caption:Login", "backstyle:1", "alignment:0"});
    AddElement(p, 2, "labelb", "box", "label", {"caption:Login", "alignment:1"});
    AddElement(p, 3, "labelc", "box", "label", {"caption:Login", "alignment:2", "backstyle:1"});
    AddElement(p, 4, "labeld", "box", "label", {"caption:two`lines[empty]!", "alignment:2"});
    AddElement(p, 5, "labele", "box", "label", {"caption:Host: ready [EMPTY]", "alignment:2"});
    AddElement(p, 6, "textf", "box", "text", {"left:1", "top:1", "width:1", "height:1"});
  });
  const auto& e = s->Screen.Elements;
  // Alignment 0 pads the caption with a leading space and alignment 1 with a trailing one;
  // alignment 2 gets neither, with or without backstyle.
  EXPECT_EQ(e[1].Caption, " Login");
  EXPECT_EQ(e[2].Caption, "Login ");
  EXPECT_EQ(e[3].Caption, "Login");
  // A backtick becomes CR LF and the lowercase marker [empty] is removed.
  EXPECT_EQ(e[4].Caption, "two\r\nlines!");
  EXPECT_EQ(e[5].Caption, "Host: ready [EMPTY]") << "the whole text after the key's colon";
  EXPECT_EQ(e[6].Text_, "6") << "the kind cell sets a text element's text to its index";
}

TEST(ElementBuild, ListItemsAndCommandLists) {
  std::string many;
  for (int i = 1; i <= 120; ++i) many += "i" + std::to_string(i) + "//";
  auto s = Built([&](ProjectModel& p) {
    AddElement(p, 1, "lista", "box", "list", {"listitems:alpha//beta// //gamma"});
    AddElement(p, 2, "listb", "box", "list", {"listitems:one\\\\two//three"});
    AddElement(p, 3, "listc", "box", "list", {"listitems:" + many});
    AddElement(p, 4, "qonsolea", "box", "qonsole", {"commandlist:A``  B  `C"});
  });
  const auto& e = s->Screen.Elements;
  // Blank items are dropped, so the lone space between two separators leaves no entry.
  EXPECT_EQ(e[1].Items, (ListItems{"alpha", "beta", "gamma"}));
  // A double backslash, written as four in the C++ literal, splits items just as // does.
  EXPECT_EQ(e[2].Items, (ListItems{"one", "two", "three"}));
  // Of the 120 items only the first 100 are kept, so the list ends at i100.
  ASSERT_EQ(e[3].Items.size(), 100u);
  EXPECT_EQ(e[3].Items.back(), "i100");
  // Commands are split on backticks and trimmed, and the empty piece inside the doubled backtick
  // is skipped. A, B and C fill slots 1 to 3, and slot 4 stays empty.
  const auto& commands = s->Screen.QonsoleCommandTable[1];
  EXPECT_EQ((std::array{commands[1], commands[2], commands[3], commands[4]}),
            (std::array<Text, 4>{"A", "B", "C", ""}));
}

TEST(ElementBuild, UnknownKindsKeepTheirSlotAndTheLastRowsAreRead) {
  auto s = Built([](ProjectModel& p) {
    AddElement(p, 1, "gadget", "box", "gizmo", {});
    AddElement(p, 2, "OKButton", "box", "button", {"caption:OK"});
    AddElement(p, 3, "nametext", "box", "text", {"text:neo"});
    // Rows 4 to 1496 belong to another tool, which leaves only rows 1497 and 1498 without an
    // owner. Two such rows do not stop the scan, so row 1499 is still reached.
    for (int r = 4; r <= 1496; ++r) p.ElementTable[r][kElementOwnerColumn] = "atool:other";
    AddElement(p, 1499, "labellast", "box", "label", {"caption:last"});
  });
  const PlayState& ps = s->Screen;
  // The unknown kind builds no control, yet its name still takes load slot 1.
  EXPECT_FALSE(ps.Elements[1].Loaded());
  EXPECT_EQ(s->Tables.LoadedElementNames[1], "gadget");
  // The lookup ignores case and surrounding spaces, so "  okbutton " finds OKButton.
  const int ok = ps.LoadSlotOf("  okbutton ");
  EXPECT_EQ(ok, 2) << "an unknown kind's empty slot no longer ends the search";
  EXPECT_EQ(ps.LoadedElementValue(ok, "okbutton"), "OK");
  EXPECT_EQ(ps.LoadedElementValue(ps.LoadSlotOf("nametext"), "nametext"), "neo");
  // A name other than the slot's own, or slot 0, gives empty text.
  EXPECT_EQ(ps.LoadedElementValue(ok, "picture"), "");
  EXPECT_EQ(ps.LoadedElementValue(0, "button"), "");
  EXPECT_EQ(ps.LoadSlotOf("nothing"), 0);
  EXPECT_TRUE(ps.Elements[1499].Loaded()) << "the table's last row is built too";
  EXPECT_EQ(ps.Elements[1499].Caption, "last");
}

TEST(ElementBuild, ThreeRowsWithoutOwnerEndTheScan) {
  auto s = Built([](ProjectModel& p) {
    AddElement(p, 9, "labelnine", "box", "label", {});
    AddElement(p, 13, "labelthirteen", "box", "label", {});
    // Row 9 follows eight rows owned elsewhere; rows 10 to 12 are then three ownerless rows, which
    // end the scan before row 13.
    for (int r = 1; r <= 8; ++r) p.ElementTable[r][kElementOwnerColumn] = "atool:other";
  });
  EXPECT_TRUE(s->Screen.Elements[9].Loaded());
  EXPECT_FALSE(s->Screen.Elements[13].Loaded());
}

// With a line height above zero, the line count is height / line height rounded half to even. The
// first buffer line shown is 103 minus that count, kept between 1 and 100: 800 / 200 = 4 gives 99,
// and 3000 / 195 = 15.38 gives 15 and so 88.
TEST(QonsoleLines, FirstLineByHeight) {
  struct Case {
    double height, line;
    int first;
  } cases[] = {
      {600, 200, 100},  // three lines fit: only line 100 and the input
      {0, 200, 100},    // a qonsole without height
      {800, 200, 99},   // four lines
      {3000, 195, 88},  // 15.38 lines round to 15
      {2925, 195, 88},  // exactly 15
      {500, 200, 100},  // 2.5 rounds to the even 2
      {700, 200, 99},   // 3.5 rounds to the even 4
      {20400, 200, 1},  // 102 lines: from line 1
      {90000, 200, 1},  // more than 102 lines never start below line 1
      {2000, 0, 100},   // no line height: nothing fits
  };
  for (const Case& c : cases)
    EXPECT_EQ(QonsoleFirstLine(c.height, c.line), c.first) << c.height << " / " << c.line;
}

// A line starting with ~ takes its colour from the number after it and loses that prefix, with a ~
// closing the number shown as a space. A plain line gains one leading space. An empty line or a
// lone ~ shows as a single space with colour 0.
TEST(QonsoleLines, ColoredAndPlainLinesAndTheInputLine) {
  struct Case {
    const char* line;
    bool colored;
    int32_t color;
    const char* shown;
  } cases[] = {
      {"~255     alert", true, 255, "     alert"},
      {"~65280~    help", true, 65280, "     help"},
      {"~0     dark", true, 0, "     dark"},
      {"plain", false, 0, " plain"},
      {"", false, 0, " "},
      {"~", true, 0, " "},
  };
  for (const Case& c : cases) {
    const QonsoleLine l = QonsoleShownLine(c.line);
    EXPECT_EQ(l.Colored, c.colored) << c.line;
    EXPECT_EQ(l.Color, c.color) << c.line;
    EXPECT_EQ(l.Shown, c.shown) << c.line;
  }
  PlayState ps;
  // Slot 0 of buffer 1 holds 5, the number the prints below pass, and those prints land in buffer
  // 1.
  ps.QonsoleBuffer[1][0] = "5";
  ps.QonsoleInputLine[1] = "?:\\> dir";
  ps.PrintToQonsole("~255     red", 5);
  ps.PrintToQonsole("after", 5);
  const auto lines = QonsoleScreenLines(ps, 1, 98);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Shown, " ");
  EXPECT_TRUE(lines[1].Colored);
  EXPECT_EQ(lines[2].Shown, " after");
  EXPECT_EQ(lines[3].Shown, " ?:\\> dir_");
  EXPECT_TRUE(QonsoleScreenLines(ps, 100, 1).empty()) << "the 100th qonsole has no buffer";
}

// A text box left 660, top 960, 1880 x 240 (right 2540, bottom 1200) and
// buttons placed by the cases.
struct EnterCase {
  const char* what;
  std::vector<std::array<int32_t, 3>> buttons;  // left, top, width (height 375)
  int pressed;                                  // the element index, 0 for none
};

// The box's right edge is 2540 and its bottom 1200. In the row test a button at left 2900 passes
// but one at 2920 does not; in the column test a top of 1500 passes but 1600 does not. The first
// button is element 2.
TEST(EnterRule, ButtonsOfTheSameWindowByColumnThenRow) {
  const EnterCase cases[] = {
      {"one button anywhere", {{9000, 9000, 600}}, 2},
      {"none", {}, 0},
      {"column test", {{2000, 1500, 600}, {9000, 9000, 600}}, 2},
      {"too low for the column, off the row", {{2000, 1600, 600}, {9000, 9000, 600}}, 0},
      {"row test", {{2900, 1000, 600}, {9000, 9000, 600}}, 2},
      {"just past the row", {{2920, 1000, 600}, {9000, 9000, 600}}, 0},
      {"both pass: the lower index", {{2000, 1500, 600}, {2900, 1000, 600}}, 2},
      {"the second passes", {{9000, 9000, 600}, {2900, 1000, 600}}, 3},
  };
  for (const EnterCase& c : cases) {
    auto s = Built([&](ProjectModel& p) {
      AddElement(p, 1, "textin", "box", "text", {"left:600", "top:900", "width:2000", "height:360"});
      int row = 2;
      for (const auto& b : c.buttons) {
        const std::string name = "button" + std::to_string(row);
        AddElement(p, row++, name, "box", "button",
                   {"left:" + std::to_string(b[0]), "top:" + std::to_string(b[1]),
                    "width:" + std::to_string(b[2]), "height:375"});
      }
      // A second tool holds a button at the column-test spot, and its window is built too; the
      // rule still passes over that button because it belongs to another window.
      p.ToolTable[2] = "other";
      AddElement(p, row, "buttonelsewhere", "other", "button", {"left:2000", "top:1500", "width:600"});
    });
    s->Screen.CreateToolWindow(s->Project, s->Tables, "other");
    EXPECT_EQ(EnterRuleButton(s->Screen, 1), c.pressed) << c.what;
  }
}

TEST(EnterRule, LineBreaksLeaveSingleLineFields) {
  Text text = "ab\r\ncd";
  int64_t caret = 6;
  // The caret steps back once for each removed character before it: 6 - 2 = 4 here, and 2 - 2 = 0
  // below is raised to 1.
  EXPECT_TRUE(RemoveLineBreaks(text, caret));
  EXPECT_EQ(text, "abcd");
  EXPECT_EQ(caret, 4);
  text = "\r\nx";
  caret = 2;
  EXPECT_TRUE(RemoveLineBreaks(text, caret));
  EXPECT_EQ(caret, 1) << "never before the first character";
  EXPECT_FALSE(RemoveLineBreaks(text, caret));
  // For 1200, the scroll bar comes at 1141 but not at 1140, which is 60 below it.
  EXPECT_TRUE(ScrollBarWanted(1200, 1141));
  EXPECT_FALSE(ScrollBarWanted(1200, 1140));
}

TEST(PopupTexts, LabelsArraysAndTexts) {
  auto s = Built([](ProjectModel& p) {
    AddElement(p, 1, "labeltitle", "box", "label", {"caption:  Target  "});
    AddElement(p, 2, "labelip(1)", "box", "label", {"caption:10."});
    AddElement(p, 3, "labelip(2)", "box", "label", {"caption:4."});
    AddElement(p, 4, "labelip(4)", "box", "label", {"caption:7"});
  });
  EXPECT_EQ(LabelPopupText(*s, 1), "Target");
  // The captions of the labelip members join in index order with nothing put between them.
  EXPECT_EQ(LabelPopupText(*s, 2), "10.4.7") << "missing members leave nothing behind";
  EXPECT_EQ(LabelPopupText(*s, 9), "");
  // A blank selection gives the whole text; any other selection is kept as it is, spaces included.
  EXPECT_EQ(TextPopupText("", "whole text"), "whole text");
  EXPECT_EQ(TextPopupText("   ", "whole text"), "whole text");
  EXPECT_EQ(TextPopupText(" sel ", "whole text"), " sel ");
}

class QuickListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Project.QuickListOn = true;
    // Seven slots, of which slot 0 is unused, so Rows() shows slots 1 to 6.
    s.Screen.QuickListRows.assign(7, Text());
    LoadQuickList(s);
    s.Tables.DnsTable[1] = {"10.4.0.1", "relay01.net"};
    s.Tables.DnsTable[2] = {"10.4.0.2", "relay02.net"};
    s.Tables.DnsTable[3] = {"10.4.0.3", "relay-03.net"};
  }
  std::vector<Text> Rows() const {
    return {s.Screen.QuickListRows.begin() + 1, s.Screen.QuickListRows.end()};
  }
  GameSession s;
};

TEST_F(QuickListTest, NewestOnTopDuplicatesRefusedSeventhDropsTheOldest) {
  EXPECT_EQ(Rows(), (std::vector<Text>{"[quicklist]", "", "", "", "", ""}));
  EXPECT_TRUE(s.Screen.QuickListVisible);
  EXPECT_EQ(s.Screen.QuickListTop, 11520 - 1695 - 120);
  // Duplicates are refused regardless of case and surrounding spaces, and blank text is refused
  // too.
  AddQuickListText(s.Screen, "  [QUICKLIST] ");
  AddQuickListText(s.Screen, "   ");
  EXPECT_EQ(Rows()[0], "[quicklist]");
  for (const char* t : {" alpha ", "beta", "ALPHA", "gamma", "delta", "epsilon", "zeta"})
    AddQuickListText(s.Screen, t);
  // Six new entries fill the six rows, so the oldest, [quicklist], drops out; ALPHA was refused as
  // a duplicate of alpha.
  EXPECT_EQ(Rows(), (std::vector<Text>{"zeta", "epsilon", "delta", "gamma", "beta", "alpha"}));
  // Deleting row 3 drops delta and moves the rows below it up, which leaves the last row empty.
  DeleteQuickListRow(s.Screen, 3);
  EXPECT_EQ(Rows(), (std::vector<Text>{"zeta", "epsilon", "gamma", "beta", "alpha", ""}));
  DeleteQuickListRow(s.Screen, 6);
  DeleteQuickListRow(s.Screen, 1);
  EXPECT_EQ(Rows(), (std::vector<Text>{"epsilon", "gamma", "beta", "alpha", "", ""}));
}

TEST_F(QuickListTest, ServersAreAddedAsHostAndAddressAndPasteTheirHost) {
  // Only names and addresses found in the DNS table count, so nowhere.net is ignored; each server
  // is added as host - address.
  AddQuickListServer(s, "scan 10.4.0.1 then relay02.net and nowhere.net");
  EXPECT_EQ(Rows()[0], "relay02.net - 10.4.0.2") << "the server named last on top";
  EXPECT_EQ(Rows()[1], "relay01.net - 10.4.0.1");
  AddQuickListServer(s, "relay01.net");
  EXPECT_EQ(Rows()[2], "[quicklist]") << "already listed";
  AddQuickListServer(s, "nothing here");
  // A listed server's row pastes just its host; other text pastes as it stands.
  EXPECT_EQ(QuickListPasteText(s, "relay02.net - 10.4.0.2"), "relay02.net");
  EXPECT_EQ(QuickListPasteText(s, "to do - later"), "to do - later");
  AddQuickListServer(s, "relay-03.net");
  EXPECT_EQ(Rows()[0], "relay-03.net - 10.4.0.3");
  EXPECT_EQ(QuickListPasteText(s, Rows()[0]), "relay-03.net") << "a hyphen belongs to the host name";
  EXPECT_EQ(QuickListPasteText(s, "plain"), "plain");
  std::string words;
  for (int i = 0; i < 10000; ++i) words += "w" + std::to_string(i) + " ";
  AddQuickListServer(s, words + "10.4.0.1");
  AddQuickListText(s.Screen, words);
  EXPECT_EQ(Rows()[0].size(), Trim(words).size()) << "a long text is one entry";
}

// Without QuickListOn the list stays hidden and row 1 gets no [quicklist] entry.
TEST_F(QuickListTest, NothingWithoutTheProjectsQuickList) {
  GameSession off;
  off.Screen.QuickListRows.assign(7, Text());
  LoadQuickList(off);
  EXPECT_FALSE(off.Screen.QuickListVisible);
  EXPECT_EQ(off.Screen.QuickListRows[1], "");
}

}  // namespace
}  // namespace zel::test
