// The text-menu preview's rules and the design positions of dragged items,
// without a widget.
#include <gtest/gtest.h>

#include "core/menu_store.h"
#include "core/model.h"
#include "menudesign/text_menu.h"
#include "platform/look_font.h"

namespace zel {
namespace {

// Four captions and a centred menu, with every optional item left off.
ProjectSettings NewMenu() {
  ProjectSettings s;
  s.MenuStringNew = "New Game";
  s.MenuStringLoad = "Load Game";
  s.MenuStringOptions = "Options";
  s.MenuStringExit = "Exit Game";
  s.MenuCenter = true;
  return s;
}

TEST(TextMenuLayout, CaptionsFollowTheOptionalItems) {
  struct Case {
    const char* name;
    bool website, credits, help, highScores;
    std::vector<Text> captions;
  } cases[] = {
      {"default", false, false, false, false, {"New Game", "Load Game", "Options", "Exit Game"}},
      {"all options",
       true,
       true,
       true,
       true,
       {"New Game", "Load Game", "Options", "Open Website", "Credits", "Help", "Exit Game"}},
  };
  // Optional items sit between Options and Exit Game in the order website, credits, help; high
  // scores adds no caption here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectSettings s = NewMenu();
    s.MenuWebsite = c.website;
    s.MenuCredits = c.credits;
    s.MenuHelp = c.help;
    s.MenuHighScores = c.highScores;
    EXPECT_EQ(TextMenuCaptions(s), c.captions);
  }
  // A blank name shows its default, as in the game; others as stored.
  ProjectSettings s = NewMenu();
  s.MenuStringLoad = "   ";
  s.MenuStringExit = " Quit ";
  EXPECT_EQ(TextMenuCaptions(s), (std::vector<Text>{"New Game", "Load Game", "Options", " Quit "}));
}

// Size 0 and name "0" are corrected to 14 and Verdana and written back into the settings. A blank
// name set later is not stored as Verdana, but LookFont still shows Verdana.
TEST(TextMenuLayout, FontCorrectionsStayInTheSettings) {
  ProjectSettings s = NewMenu();
  s.TextMenuLook.Size = 0;
  s.TextMenuLook.Name = "0";
  CorrectMenuFont(s);
  EXPECT_EQ(s.TextMenuLook.Size, 14);
  EXPECT_EQ(s.TextMenuLook.Name, "Verdana");
  s.TextMenuLook.Name = "  ";
  EXPECT_EQ(LookFont(s.TextMenuLook, kTextMenuTemplate).family(), "Verdana");
}

// With border width 3 the outline starts 30 left of and above the box, and is 75 wider and taller:
// 2970, 1970, 2075, 1575.
TEST(TextMenuOutline, StandsOffTheBoxByTheBorderWidth) {
  MenuOutline o = OutlineAround(3000, 2000, 2000, 1500, 3);
  EXPECT_EQ(o.Left, 2970);
  EXPECT_EQ(o.Top, 1970);
  EXPECT_EQ(o.Width, 2075);
  EXPECT_EQ(o.Height, 1575);
}

// Widths of 0 and below are drawn as 1, and 32767 is drawn as 1310. The stored value is never
// changed.
TEST(TextMenuOutline, StoredWidthsAreDrawable) {
  struct Case {
    int16_t stored, drawn, kept;
  } cases[] = {{0, 1, 1}, {-5, 1, -5}, {3, 3, 3}, {32767, 1310, 32767}};
  for (const Case& c : cases) {
    ProjectSettings s;
    s.MenuBorderWidth = c.stored;
    EXPECT_EQ(BorderWidthForOutline(s), c.drawn) << c.stored;
    EXPECT_EQ(s.MenuBorderWidth, c.kept) << c.stored;
  }
}

// Accepted answers round to 1..1310 and may have surrounding spaces. "2.5" gives 2 and "3.5" gives
// 4 (half to even), while "0.4" rounds to 0 and is refused. Blank, letters, negatives and anything
// above 1310 give no width.
TEST(TextMenuOutline, BorderWidthAnswers) {
  struct Case {
    const char* answer;
    std::optional<int16_t> width;
  } cases[] = {{"0.4", std::nullopt},
               {"abc", std::nullopt},
               {"", std::nullopt},
               {"   ", std::nullopt},
               {"2.5", 2},
               {"3.5", 4},
               {" 7 ", 7},
               {"1310", 1310},
               {"1311", std::nullopt},
               {"40000", std::nullopt},
               {"-5", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(BorderWidthAnswer(c.answer), c.width) << c.answer;
}

// ItemNames trims stored names and fills blanks with defaults. A blank rename is refused and
// leaves the string empty. A good rename trims its text and writes all four names back, defaults
// included.
TEST(TextMenuNames, BlankNamesShowDefaultsAndRenamesTakeAllFour) {
  ProjectSettings s;
  s.MenuStringLoad = "  Resume ";
  std::array<Text, 4> names = ItemNames(s);
  EXPECT_EQ(names, (std::array<Text, 4>{"New Game", "Resume", "Options", "Exit Game"}));

  EXPECT_FALSE(RenameItem(s, names, 0, "   "));
  EXPECT_EQ(s.MenuStringNew, "");
  EXPECT_TRUE(RenameItem(s, names, 0, "  Play  "));
  // Every string is taken from the names, the shown defaults included.
  EXPECT_EQ(s.MenuStringNew, "Play");
  EXPECT_EQ(s.MenuStringLoad, "Resume");
  EXPECT_EQ(s.MenuStringExit, "Exit Game");
}

// Select reports whether the highlight changed. 99 clears it, so selecting 1 again counts as a
// change.
TEST(TextMenuHighlight, NinetyNineOnlyForgets) {
  MenuHighlight h;
  EXPECT_TRUE(h.Select(1));
  EXPECT_FALSE(h.Select(1));
  EXPECT_TRUE(h.Select(99));
  EXPECT_TRUE(h.Select(1));
}

// The result is "x:y" in design units, negative positions included. The second case exceeds 16
// bits. An empty, zero or non-numeric origin width gives an empty field.
TEST(DesignPosition, ScalesCanvasPlacesToTheDesignScreenIn32Bits) {
  struct Case {
    float left, top;
    const char* originWidth;
    const char* originHeight;
    const char* dataField;
  } cases[] = {
      {5107, 3367, "15360", "11520", "7679:5759"},
      // A 2,560-pixel design screen: positions past 16 bits.
      {10000, 6000, "38400", "24000", "37592:21381"},
      {-300, 10, "15360", "11520", "-451:17"},
      {10, 10, "", "11520", ""},
      {10, 10, "0", "11520", ""},
      {10, 10, "wide", "11520", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuStore::DesignDataField(c.left, c.top, c.originWidth, c.originHeight), c.dataField)
        << c.left << "," << c.top << " on " << c.originWidth;
}

}  // namespace
}  // namespace zel
