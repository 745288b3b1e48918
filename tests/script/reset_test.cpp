/*
 * Exercises RESET_TOOL and RESET_ELEMENT, which restore the elements of an open tool window to
 * their design values from the project. Disturb changes captions, places, text and colours, then
 * the tests check which values each command restores and which it leaves alone. RESET_TOOL
 * reapplies the margins that creation adds, such as a label's leading blank and the text inset.
 * RESET_ELEMENT restores the bare design values.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "tests/script/screen_fixture.h"

namespace zel::test {
namespace {

using Box = std::array<int32_t, 4>;
Box Place(const ElementControl& c) { return {c.Left, c.Top, c.Width, c.Height}; }

// Scripts move things about; the resets bring the design back.
void Disturb(GameSession& s) {
  // Element 1's items and visibility are changed too, to show that resets leave them alone.
  auto& e = s.Screen.Elements;
  e[2].Caption = "changed";
  e[3].Left = e[3].Top = e[3].Width = e[3].Height = 1;
  e[3].Text_ = "typed";
  e[4].Look.BackColor = e[4].BackColorOnMouse = e[4].ForeColorOnFocus = 0;
  e[1].Items = {"kept"};
  e[1].Visible = false;
  e[11].Caption = "changed";
}

TEST(ResetCommands, ResetToolAddsTheMarginsResetElementDoesNot) {
  ScreenView view;
  auto s = ScreenSession(view);
  auto& e = s->Screen.Elements;
  Disturb(*s);
  Perform(*s, "RESET_TOOL [Mail]");
  EXPECT_EQ(e[2].Caption, " Hello");  // opaque, left-aligned label
  // The text box sits inside its frame of 600, 900, 2000, 360 with a 60-twip inset: 600+60,
  // 900+60, 2000−120, 360−120.
  EXPECT_EQ(Place(e[3]), (Box{660, 960, 1880, 240}));
  EXPECT_EQ(e[3].Text_, "Ann");
  EXPECT_EQ(e[4].Look.BackColor, 255);
  EXPECT_EQ(e[4].BackColorOnMouse, 275);
  EXPECT_EQ(e[4].ForeColorOnFocus, 7);
  // The design caption "One`Two[empty]" comes back with the backquote turned into CRLF and [empty]
  // dropped.
  EXPECT_EQ(e[11].Caption, "One\r\nTwo");
  // Items added by scripts stay, and so does a hidden element.
  EXPECT_EQ(e[1].Items, ListItems{"kept"});
  EXPECT_FALSE(e[1].Visible);
  // The frame keeps the place the play screen gave it.
  EXPECT_EQ((Box{e[3].FrameLeft, e[3].FrameTop, e[3].FrameWidth, e[3].FrameHeight}),
            (Box{600, 900, 2000, 360}));

  Disturb(*s);
  // The element name is matched ignoring case and surrounding blanks. An unknown tool changes
  // nothing, and element 11 stays changed because only LabelHello was named.
  Perform(*s, "RESET_ELEMENT [mail] [ LabelHello ]");
  Perform(*s, "RESET_ELEMENT [nosuch] [textname]");
  EXPECT_EQ(e[2].Caption, "Hello");
  EXPECT_EQ(Place(e[3]), (Box{600, 900, 2000, 360}));
  EXPECT_EQ(e[11].Caption, "changed");
}

// A value is the whole text after the key's ":", from the file to the
// screen and back through the resets.
TEST(ResetCommands, CellValuesHoldingColonsStayWhole) {
  // Only the first ":" after each key separates it from its value, so "12:30" and "host:8080"
  // survive loading and both reset commands.
  ProjectModel p;
  ReadProjectSettingsText(p, "Test",
                          "mytoolcaption:1:mail\r\n[tools]\r\n"
                          "[newel]:button:buttonsend\r\nelement:1:atool:mail\r\n"
                          "element:1:button:1\r\nelement:1:caption:Send at 12:30\r\n"
                          "[newel]:text:texthost\r\nelement:2:atool:mail\r\nelement:2:text:2\r\n"
                          "element:2:text:host:8080\r\n",
                          FixedScreen({15360, 11520}));
  ScreenView view;
  GameSession s(std::move(p));
  s.SetView(&view);
  s.Screen.CreateToolWindow(s.Project, s.Tables, "mail");
  auto& e = s.Screen.Elements;
  EXPECT_EQ(e[1].Caption, "Send at 12:30");
  EXPECT_EQ(e[2].Text_, "host:8080");
  e[1].Caption = e[2].Text_ = "changed";
  Perform(s, "RESET_TOOL [mail]");
  EXPECT_EQ(e[1].Caption, "Send at 12:30");
  EXPECT_EQ(e[2].Text_, "host:8080");
  e[1].Caption = "changed";
  Perform(s, "RESET_ELEMENT [mail] [buttonsend]");
  EXPECT_EQ(e[1].Caption, "Send at 12:30");
}

// Each extra argument of at least four characters spares every element whose name contains it:
// "hello" spares labelhello and "name" spares textname. Shorter arguments spare nothing.
TEST(ResetCommands, ExceptionsSpareNamesHoldingThem) {
  struct Case {
    const char* line;
    bool labelReset, textReset;
  } cases[] = {
      {"RESET_TOOL [mail] [hello]", false, true},
      {"RESET_TOOL [mail] [abc] [name]", true, false},
      {"RESET_TOOL [mail] [ell] [nam]", true, true},  // shorter than 4: no exception
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScreenView view;
    auto s = ScreenSession(view);
    Disturb(*s);
    Perform(*s, c.line);
    EXPECT_EQ(s->Screen.Elements[2].Caption == " Hello", c.labelReset);
    EXPECT_EQ(s->Screen.Elements[3].Text_ == "Ann", c.textReset);
  }
}

// The window "net" does not own the elements of "network", even though one name starts with the
// other.
TEST(ResetCommands, ToolOwnershipIsTheExactName) {
  ScreenView view;
  auto s = ScreenSession(view);
  s->Screen.CreateToolWindow(s->Project, s->Tables, "network");
  s->Screen.CreateToolWindow(s->Project, s->Tables, "net");
  auto& e = s->Screen.Elements;
  e[7].Caption = e[10].Caption = "changed";
  Perform(*s, "RESET_TOOL [net]");
  EXPECT_EQ(e[10].Caption, "X");
  EXPECT_EQ(e[7].Caption, "changed");  // belongs to "network"
}

TEST(ResetCommands, LabelMarginOfARightAlignedLabel) {
  // Created, any right-aligned label gets its trailing blank; a reset gives
  // it only to an opaque one.
  struct Case {
    const char* backstyle;
    const char* created;
    const char* reset;
  } cases[] = {{"backstyle:0", "Hi ", "Hi"}, {"backstyle:1", "Hi ", "Hi "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backstyle);
    ProjectModel p = ScreenProject();
    AddElement(p, 12, "labelright", "mail", "label", {"caption:Hi", "alignment:1", c.backstyle});
    GameSession s(std::move(p));
    s.Screen.CreateToolWindow(s.Project, s.Tables, "mail");
    EXPECT_EQ(s.Screen.Elements[12].Caption, c.created);
    Perform(s, "RESET_TOOL [mail]");
    EXPECT_EQ(s.Screen.Elements[12].Caption, c.reset);
  }
}

// The inset is added with saturation. Left INT32_MIN+60 fits, top INT32_MAX+60 clamps to
// INT32_MAX, width INT32_MIN−120 clamps to INT32_MIN, and height 360−120 gives 240.
TEST(ResetCommands, TextInsetSaturatesAtTheEdgeOfTheRange) {
  ProjectModel p = ScreenProject();
  p.ElementTable[3][3] = "left:-2147483648";
  p.ElementTable[3][4] = "top:2147483647";
  p.ElementTable[3][5] = "width:-2147483648";
  GameSession s(std::move(p));
  s.Screen.CreateToolWindow(s.Project, s.Tables, "mail");
  Perform(s, "RESET_TOOL [mail]");
  EXPECT_EQ(Place(s.Screen.Elements[3]), (Box{INT32_MIN + 60, INT32_MAX, INT32_MIN, 240}));
}

// A tool with no window, an empty tool name, an unknown element and a name without a kind word all
// match nothing. Element 7 stays unloaded and element 6 keeps its caption.
TEST(ResetCommands, UnknownOrClosedElementsChangeNothing) {
  ScreenView view;
  auto s = ScreenSession(view);
  Perform(*s, "RESET_TOOL [network]");  // never opened: no controls
  Perform(*s, "RESET_TOOL []");
  Perform(*s, "RESET_ELEMENT [mail] [nosuch]");
  Perform(*s, "RESET_ELEMENT [mail] [box(3)]");  // no kind word
  EXPECT_FALSE(s->Screen.Elements[7].Loaded());
  EXPECT_EQ(s->Screen.Elements[6].Caption, "three");
}

}  // namespace
}  // namespace zel::test
