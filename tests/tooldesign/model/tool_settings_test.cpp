// The settings pages and the default styles without widgets: a scripted
// host stands in for the colour, font, file and action dialogs.
#include "tooldesign/model/tool_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "tooldesign/model/default_styles.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Replays scripted dialog answers and records what each dialog was opened with, so the tests can
// check both what the pages asked for and what they kept.
class ScriptedHost : public ToolSettingsHost {
 public:
  // Each call records the colour the dialog opened on, then takes the next queued answer; an empty
  // queue answers like Cancel.
  std::optional<int32_t> PickColor(int32_t current) override {
    colorsGiven.push_back(current);
    if (colors.empty()) return std::nullopt;
    auto c = colors.front();
    colors.pop_front();
    return c;
  }
  // The choice is overwritten with fontReply whatever fontResult says, so a test can show that a
  // cancelled dialog's values are not taken.
  int16_t PickFont(FontLook& choice) override {
    fontGiven = choice;
    // What the author tried is in the choice even when cancelled.
    choice = fontReply;
    return fontResult;
  }
  Text PickPictureFile() override { return picked; }
  // Only an existing file gets a size, the scripted 3000 by 600 unless a test sets another.
  std::optional<std::pair<int32_t, int32_t>> PictureSize(std::string_view path) override {
    if (!FileExists(path)) return std::nullopt;
    return size;
  }
  // Only the text is kept; tests count these notes to see whether a message was shown.
  void Inform(std::string_view title, std::string_view text) override { notes.push_back(Text(text)); }
  // The call is copied before the reply is written, so calls keeps the text the editor was opened
  // with.
  void EditAction(ActionEditorCall& call) override {
    calls.push_back(call);
    call.ActionEditorText = actionReply;
  }

  std::deque<std::optional<int32_t>> colors;  // nullopt: Cancel
  std::vector<int32_t> colorsGiven;
  FontLook fontGiven, fontReply;
  int16_t fontResult = kFontChoiceCancelled;
  Text picked;
  std::pair<int32_t, int32_t> size{3000, 600};
  std::vector<Text> notes;
  std::vector<ActionEditorCall> calls;
  Text actionReply = "cancel";
};

// Builds a folder tree under the temp directory, with the process id in its name, and points the
// app folder at it; remove_all first clears anything an earlier run left under the same name.
class TempRes {
 public:
  TempRes() {
    root_ = fs::temp_directory_path() / ("zel_pages_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Res" / "toolstyle");
    fs::create_directories(root_ / "Res" / "uimages");
    fs::create_directories(root_ / "pick");
    previous_ = AppFolder();
    SetAppFolder(root_.string());
  }
  // Puts back the app folder that was set before; the error_code form keeps a failed removal from
  // throwing out of the destructor.
  ~TempRes() {
    SetAppFolder(previous_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Writes the bytes to a path under the root and returns the full path; the folder must already
  // exist. The default bytes begin a GIF file.
  Text File(const fs::path& rel, std::string_view bytes = "GIF89a") {
    std::ofstream(root_ / rel, std::ios::binary) << bytes;
    return (root_ / rel).string();
  }
  fs::path Root() const { return root_; }

 private:
  fs::path root_;
  Text previous_;
};

// Members are built in declaration order, so the app folder is redirected and p and host exist
// before pages is built on them; on teardown res goes last and restores the folder.
class ToolSettingsTest : public ::testing::Test {
 protected:
  TempRes res;
  ProjectModel p;
  ScriptedHost host;
  ToolSettings pages{p, host};
};

// ---------------------------------------------------------------- Tool Style

TEST_F(ToolSettingsTest, APictureIsCopiedIntoItsFolderBeforeItsNameIsStored) {
  // Each case pairs a pick kind with the Res subfolder it must copy into and a pointer to the
  // setting that must receive the bare file name.
  struct Case {
    PicturePick which;
    const char* folder;
    Text ProjectSettings::*setting;
  } cases[] = {
      {PicturePick::Template, "toolstyle", &ProjectSettings::ToolsImageBg},
      {PicturePick::Stretcher, "toolstyle", &ProjectSettings::ToolsImageStretcher},
      {PicturePick::Icon, "uimages", &ProjectSettings::ToolsIconFile},
      {PicturePick::Lock, "uimages", &ProjectSettings::ToolsLockFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // Resetting the project each round keeps a name stored by the previous case from passing this
    // case's check.
    p = {};
    host.picked = res.File("pick/bar.gif");
    ASSERT_TRUE(pages.PickPictureFile(c.which));
    EXPECT_EQ(p.*c.setting, "bar.gif");
    EXPECT_TRUE(fs::exists(res.Root() / "Res" / c.folder / "bar.gif"));
    // Two kinds share each folder, so the copy is removed to make the next case prove its own
    // copy.
    fs::remove(res.Root() / "Res" / c.folder / "bar.gif");
  }
  EXPECT_TRUE(host.notes.empty());
}

// Traced: the host reports 3000 by 600 and the border is 3, so the frame takes width 3000 and the
// border box becomes 3000 - 3 = 2997 by 600 - 3 = 597.
TEST_F(ToolSettingsTest, TheTemplateFitsTheBorderLessItsWidth) {
  pages.Frame.BorderWidth = 3;
  host.picked = res.File("pick/bar.gif");
  host.size = {3000, 600};
  ASSERT_TRUE(pages.PickPictureFile(PicturePick::Template));
  EXPECT_EQ(pages.Frame.Width, 3000);
  EXPECT_EQ(pages.Frame.BorderW, 2997);
  EXPECT_EQ(pages.Frame.BorderH, 597);
}

// A picture already inside Res/toolstyle is used in place: its name is stored and its bytes stay
// "PNGDATA".
TEST_F(ToolSettingsTest, AFileAlreadyInTheFolderIsKept) {
  host.picked = res.File("Res/toolstyle/own.png", "PNGDATA");
  ASSERT_TRUE(pages.PickPictureFile(PicturePick::Stretcher));
  EXPECT_EQ(p.ToolsImageStretcher, "own.png");
  EXPECT_EQ(ReadTextFile((res.Root() / "Res/toolstyle/own.png").string()), "PNGDATA");
}

// Each case must leave "old.gif" in place; only the missing file and the name with a line break
// show a message, the other three fail silently.
TEST_F(ToolSettingsTest, PicturesThatCannotBeTakenChangeNothing) {
  p.ToolsImageBg = "old.gif";
  struct Case {
    const char* name;
    Text picked;
    bool message;
  } cases[] = {
      {"cancelled", "", false},
      {"blank", "   ", false},
      {"not a picture", res.File("pick/notes.txt"), false},
      {"missing file", (res.Root() / "pick" / "gone.gif").string(), true},
      {"name with a line break", res.File("pick/a\nb.gif"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.notes.clear();
    host.picked = c.picked;
    EXPECT_FALSE(pages.PickPictureFile(PicturePick::Template));
    EXPECT_EQ(p.ToolsImageBg, "old.gif");
    EXPECT_EQ(host.notes.size(), c.message ? 1u : 0u);
  }
}

// The setting is reset to -1 before each case, so -1 afterwards shows that nothing was stored: a
// step at either limit (1 going down, kMaxBorderWidth going up) leaves the width and the setting
// alone, while each real step stores the new width.
TEST_F(ToolSettingsTest, BorderWidthStepsAndStops) {
  struct Case {
    int16_t from;
    bool more;
    int16_t width;
    int16_t stored;  // -1: the setting untouched
  } cases[] = {
      {1, false, 1, -1},
      {1, true, 2, 2},
      {2, false, 1, 1},
      {kMaxBorderWidth, true, kMaxBorderWidth, -1},
  };
  for (const Case& c : cases) {
    p.ToolsBorderWidth = -1;
    pages.Frame.BorderWidth = c.from;
    c.more ? pages.MoreWidth() : pages.LessWidth();
    EXPECT_EQ(pages.Frame.BorderWidth, c.width) << c.from;
    EXPECT_EQ(p.ToolsBorderWidth, c.stored) << c.from;
  }
}

// The first check controls the caption and close handles on the frame only; the second shows the
// border and is also stored in ToolsBorder.
TEST_F(ToolSettingsTest, SetVisShowsTheCaptionAndCloseHandlesAndStoresTheBorder) {
  pages.ApplyStyleChecks(true, false);
  EXPECT_TRUE(pages.Frame.HandlesVisible);
  EXPECT_FALSE(pages.Frame.BorderVisible);
  EXPECT_FALSE(p.ToolsBorder);
  pages.ApplyStyleChecks(false, true);
  EXPECT_FALSE(pages.Frame.HandlesVisible);
  EXPECT_TRUE(pages.Frame.BorderVisible);
  EXPECT_TRUE(p.ToolsBorder);
}

// Queued answers are Cancel then blue: the first call keeps 0x123456, the second stores 0x0000FF,
// and both dialogs opened on 0x123456 since the cancel changed nothing.
TEST_F(ToolSettingsTest, TheBorderAndBackColorDialogsOpenOnTheirColorAndCancelKeepsIt) {
  pages.Frame.BorderColor = 0x123456;
  p.ToolsBorderColor = 0x123456;
  host.colors = {std::nullopt, 0x0000FF};
  pages.SetBorderColor();
  EXPECT_EQ(p.ToolsBorderColor, 0x123456);
  pages.SetBorderColor();
  EXPECT_EQ(p.ToolsBorderColor, 0x0000FF);
  EXPECT_EQ(host.colorsGiven, (std::vector<int32_t>{0x123456, 0x123456}));

  p.ToolsBackColor = 0xABCDEF;
  host.colors = {std::nullopt};
  pages.BackColorClick();
  EXPECT_EQ(p.ToolsBackColor, 0xABCDEF);
  EXPECT_EQ(host.colorsGiven.back(), 0xABCDEF);
}

// With frame width 2910, traced: XLeft 2700 is pulled back to 2535, and the stored reverse left is
// 2910 - left (2910 - 2520 = 390, 2910 - 1000.5 = 1909.5 stored as 1910). XTop -400 is raised to
// -187.5, which is stored as -188, and 10.5 is stored as 10; both round half to even.
TEST_F(ToolSettingsTest, SavePosiKeepsTheCloseHandleWithinItsLimits) {
  struct Case {
    float xLeft, xTop;
    float keptLeft, keptTop;
    int16_t reverseLeft, exitTop;
  } cases[] = {
      {2700, 0, 2535, 0, 375, 0},
      {2520, 0, 2520, 0, 390, 0},
      {1000, -100, 1000, -100, 1910, -100},
      {1000, -400, 1000, -187.5f, 1910, -188},  // -187.5 to the even neighbour
      {1000.5f, 10.5f, 1000.5f, 10.5f, 1910, 10},
  };
  for (const Case& c : cases) {
    pages.Frame.Width = 2910;
    pages.Frame.XLeft = c.xLeft;
    pages.Frame.XTop = c.xTop;
    pages.SaveHandlePositions();
    EXPECT_EQ(pages.Frame.XLeft, c.keptLeft) << c.xLeft;
    EXPECT_EQ(pages.Frame.XTop, c.keptTop) << c.xTop;
    EXPECT_EQ(p.ToolsExitReverseLeft, c.reverseLeft) << c.xLeft;
    EXPECT_EQ(p.ToolsExitTop, c.exitTop) << c.xTop;
  }
}

// Caption and divider positions are copied through with no clamping, negative or large.
TEST_F(ToolSettingsTest, CaptionAndDividerAreStoredAsDropped) {
  pages.Frame.CapLeft = -300;
  pages.Frame.CapTop = 5000;
  pages.Frame.DivLeft = -45;
  pages.SaveHandlePositions();
  EXPECT_EQ(p.ToolsTitleLeft, -300);
  EXPECT_EQ(p.ToolsTitleTop, 5000);
  EXPECT_EQ(p.ToolsDividerLeft, -45);
}

// Traced for a 9000 wide canvas and a 2910 wide template: the template is drawn at 0 and at 9000 -
// 2910 = 6090, and the band runs from 720 to 8280, 720 in from each end. A template width of 0
// puts the right copy at the canvas edge, 9000.
TEST_F(ToolSettingsTest, FrameLayoutPutsTheTemplateAtBothEndsAndTheBandBetween) {
  p.ToolsTitleLeft = 240;
  p.ToolsTitleTop = 60;
  CanvasFrameLayout s = pages.FrameLayout(9000, 2910);
  EXPECT_EQ(s.LeftX, 0);
  EXPECT_EQ(s.RightX, 6090);
  EXPECT_EQ(s.BandLeft, 720);
  EXPECT_EQ(s.BandLeft + s.BandWidth, 8280);
  EXPECT_EQ(s.TitleLeft, 240);
  EXPECT_EQ(s.TitleTop, 60);
  // A template that could not be read.
  s = pages.FrameLayout(9000, 0);
  EXPECT_EQ(s.RightX, 9000);
}

// ---------------------------------------------------------------- Menu Config

TEST_F(ToolSettingsTest, SetOptStoresAllThreeFlagsButNotWhileLoading) {
  pages.ApplyMenuChecks(true, true, true, true);
  EXPECT_FALSE(p.TopMenuOn || p.SideMenuOn || p.ButtonMenuOn);
  pages.ApplyMenuChecks(true, false, true, false);
  EXPECT_TRUE(p.ButtonMenuOn);
  EXPECT_FALSE(p.SideMenuOn);
  EXPECT_TRUE(p.TopMenuOn);
}

// The caption is trimmed, while hidden tools keep their spaces and are ignored when the second
// argument is true. Each line break, CRLF or LF, becomes "//"; 1000 lines each ending in LF give
// exactly 1000 separators, so nothing is cut at that size.
TEST_F(ToolSettingsTest, TextsOfThePagesAreStoredAsTheyMustBe) {
  pages.SetCaption("  My Tools  ");
  EXPECT_EQ(p.SideMenuCaption, "My Tools");
  pages.SetHiddenTools(" :Mail: :Bank: ", false);
  EXPECT_EQ(p.HiddenTools, " :Mail: :Bank: ");
  pages.SetHiddenTools("ignored", true);
  EXPECT_EQ(p.HiddenTools, " :Mail: :Bank: ");
  pages.SaveTopMenu("File\r\n-Exit=exit\nEdit");
  EXPECT_EQ(p.TopMenuDefinition, "File//-Exit=exit//Edit");
  Text big;
  for (int i = 0; i < 1000; ++i) big += "-Item" + std::to_string(i) + "=x\n";
  pages.SaveTopMenu(big);
  EXPECT_EQ(CountOccurrences(p.TopMenuDefinition, "//"), 1000);
}

// Each button's setting is seeded with its own value. Blue is answered first and taken, then the
// value is restored and a Cancel must leave it and report false. The final check proves two of the
// buttons edit different settings.
TEST_F(ToolSettingsTest, ColorButtonsOpenOnTheirOwnColorAndCancelChangesNothing) {
  for (ColorButton b :
       {ColorButton::TopFore, ColorButton::TopBack, ColorButton::TopForeSel, ColorButton::TopBackSel,
        ColorButton::QuickBack, ColorButton::QuickBorder, ColorButton::QuickSel}) {
    int32_t& setting = pages.ColorOf(b);
    setting = 0x112233 + static_cast<int>(b);
    const int32_t before = setting;
    // Red chosen first, then Cancel: the old colour stays, not red.
    host.colors = {0x0000FF, std::nullopt};
    EXPECT_TRUE(pages.PickDialogColor(b));
    EXPECT_EQ(setting, 0x0000FF);
    setting = before;
    EXPECT_FALSE(pages.PickDialogColor(b));
    EXPECT_EQ(setting, before);
    EXPECT_EQ(host.colorsGiven.back(), before);
  }
  EXPECT_NE(&pages.ColorOf(ColorButton::QuickSel), &pages.ColorOf(ColorButton::QuickBack));
}

// LoadFrame fills SideMenuExample from the settings, and the dialog opens on it with the stored
// text "2" read as alignment 2. On Cancel neither the settings nor the example change, though the
// host wrote Courier into the choice. On OK the alignment is stored back as the text "1".
TEST_F(ToolSettingsTest, TheSideMenuFontIsTakenOnlyOnSave) {
  p.SideMenuLook.Name = "Arial";
  p.SideMenuLook.Size = 9;
  p.SideMenuAlign = "2";
  pages.LoadFrame(2910, 1725);
  host.fontReply.Name = "Courier";
  host.fontReply.Size = 11;
  host.fontReply.Alignment = 1;
  host.fontResult = kFontChoiceCancelled;
  EXPECT_FALSE(pages.SideMenuFont());
  EXPECT_EQ(p.SideMenuLook.Size, 9);
  EXPECT_EQ(pages.SideMenuExample.Name, "Arial");
  // The dialog opens on the side menu example, its alignment included.
  EXPECT_EQ(host.fontGiven.Name, "Arial");
  EXPECT_EQ(host.fontGiven.Alignment, 2);

  host.fontResult = kFontChoiceOk;
  EXPECT_TRUE(pages.SideMenuFont());
  EXPECT_EQ(p.SideMenuLook.Name, "Courier");
  EXPECT_EQ(p.SideMenuLook.Size, 11);
  EXPECT_EQ(p.SideMenuAlign, "1");
  EXPECT_EQ(pages.SideMenuExample.Alignment, 1);
}

// The first call runs with the default Cancel result. On OK only the foreground colour is stored;
// the reply's font name is dropped and "Verdana" stays.
TEST_F(ToolSettingsTest, TheQuickListFontTakesOnlyTheForeColor) {
  p.QuickListLook.ForeColor = 0x00FF00;
  p.QuickListLook.Name = "Verdana";
  pages.LoadFrame(2910, 1725);
  host.fontReply.ForeColor = 0x0000FF;
  host.fontReply.Name = "Courier";
  EXPECT_FALSE(pages.QuickListFont());
  EXPECT_EQ(p.QuickListLook.ForeColor, 0x00FF00);
  host.fontResult = kFontChoiceOk;
  EXPECT_TRUE(pages.QuickListFont());
  EXPECT_EQ(p.QuickListLook.ForeColor, 0x0000FF);
  EXPECT_EQ(p.QuickListLook.Name, "Verdana");
}

// ---------------------------------------------------------------- Options, Help, icon

TEST_F(ToolSettingsTest, TheStartupScriptGoesThroughTheEditorAndCannotBeEmptied) {
  p.MainLoadScript = "PRINT [hi]`";
  struct Case {
    const char* reply;
    const char* script;
  } cases[] = {
      {"cancel", "PRINT [hi]`"},
      {" Cancel ", "PRINT [hi]`"},
      {"action:", "PRINT [hi]`"},
      {"action:WAIT 1`", "WAIT 1`"},
  };
  for (const Case& c : cases) {
    host.actionReply = c.reply;
    pages.AssignStartup();
    EXPECT_EQ(p.MainLoadScript, c.script) << c.reply;
  }
  ASSERT_FALSE(host.calls.empty());
  EXPECT_EQ(host.calls[0].ActionEditorTool, "main-load");
  EXPECT_EQ(host.calls[0].ActionEditorMode, "3000");
  EXPECT_EQ(host.calls[0].ActionEditorText, "PRINT [hi]`");
}

// Slot 50 is dirtied before each case to prove that every slot from 1 to 99 not given an entry is
// cleared. Blank lines are dropped, entries trimmed and a backtick splits an entry.
TEST_F(ToolSettingsTest, HelpEntriesArePackedFromTheFirstSlot) {
  struct Case {
    const char* name;
    Text box;
    std::vector<Text> entries;
  } cases[] = {
      {"blank line dropped", "alpha\n\nbeta", {"alpha", "beta"}},
      {"blanks trimmed", "   \n  gamma  \r\ndelta", {"gamma", "delta"}},
      {"a backtick ends an entry", "one`two", {"one", "two"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.HelpTable[50] = "stale";
    pages.SaveNewHelp(c.box, false);
    for (int i = 1; i <= 99; ++i)
      EXPECT_EQ(p.HelpTable[i], i <= static_cast<int>(c.entries.size()) ? c.entries[i - 1] : "") << i;
  }
}

// Only the first 99 lines are read. Traced for the second box: two blank lines, "x", then topics 1
// to 96 make those 99 lines, so x lands in slot 1, topic 96 in slot 97 and slot 98 is empty.
TEST_F(ToolSettingsTest, AHelpBoxOfFiveHundredLinesKeepsTheFirstNinetyNine) {
  Text box;
  for (int i = 1; i <= 500; ++i) box += "topic " + std::to_string(i) + "\n";
  pages.SaveNewHelp(box, false);
  EXPECT_EQ(p.HelpTable[1], "topic 1");
  EXPECT_EQ(p.HelpTable[99], "topic 99");
  // Lines after the 99th are never read, blank lines among them or not.
  pages.SaveNewHelp("\n\nx\n" + box, false);
  EXPECT_EQ(p.HelpTable[1], "x");
  EXPECT_EQ(p.HelpTable[97], "topic 96");
  EXPECT_EQ(p.HelpTable[98], "");
  // Loading stores nothing.
  pages.SaveNewHelp("other", true);
  EXPECT_EQ(p.HelpTable[1], "x");
}

// Removing clears the flag and the stored name, but the copy made in Res/uimages stays on disk.
TEST_F(ToolSettingsTest, RemoveIconKeepsTheFile) {
  host.picked = res.File("pick/icon.png");
  ASSERT_TRUE(pages.PickPictureFile(PicturePick::Icon));
  EXPECT_TRUE(p.ToolsIconOn);
  pages.RemoveIcon();
  EXPECT_FALSE(p.ToolsIconOn);
  EXPECT_EQ(p.ToolsIconFile, "");
  EXPECT_TRUE(fs::exists(res.Root() / "Res/uimages/icon.png"));
}

// ---------------------------------------------------------------- Default styles

TEST_F(ToolSettingsTest, ConfigureAppliesOnSaveOnlyAndKeepsAlignmentWhereTheKindHasOne) {
  p.DefStyleButton.Alignment = 2;
  p.DefStyleText.Alignment = 0;
  p.DefStyleButton.Name = "Arial";
  StyleSample button = SampleOf(p, StyleKind::Button);
  host.fontReply.Name = "Courier";
  host.fontReply.Size = 12;
  host.fontReply.Alignment = 1;
  host.fontResult = kFontChoiceCancelled;
  EXPECT_FALSE(ConfigureStyle(p, StyleKind::Button, button, host));
  EXPECT_EQ(button.Name, "Arial");
  EXPECT_EQ(p.DefStyleButton.Name, "Arial");
  EXPECT_EQ(host.fontGiven.Alignment, 2);

  host.fontResult = kFontChoiceOk;
  EXPECT_TRUE(ConfigureStyle(p, StyleKind::Button, button, host));
  EXPECT_EQ(p.DefStyleButton.Alignment, 1);
  EXPECT_EQ(p.DefStyleButton.Name, "Courier");
  EXPECT_EQ(p.DefStyleButton.Size, 12);
  EXPECT_EQ(p.DefStyleText.Alignment, 0);

  // A kind without alignment is not given the last dialog's.
  StyleSample list = SampleOf(p, StyleKind::List);
  EXPECT_TRUE(ConfigureStyle(p, StyleKind::List, list, host));
  EXPECT_EQ(host.fontGiven.Alignment, 0);
}

// The dialog opens on the stored back colour 0x000000, and the reply's back colour 0x800000 is
// what gets stored.
TEST_F(ToolSettingsTest, TheQonsoleBackColorGoesToTheBox) {
  p.DefStyleQonsole.BackColor = 0x000000;
  p.DefStyleQonsole.ForeColor = 0x00FF00;
  StyleSample q = SampleOf(p, StyleKind::Qonsole);
  host.fontReply.BackColor = 0x800000;
  host.fontReply.ForeColor = 0x00FF00;
  host.fontResult = kFontChoiceOk;
  ASSERT_TRUE(ConfigureStyle(p, StyleKind::Qonsole, q, host));
  EXPECT_EQ(host.fontGiven.BackColor, 0x000000);
  EXPECT_EQ(p.DefStyleQonsole.BackColor, 0x800000);
  EXPECT_EQ(p.DefStyleQonsole.ForeColor, 0x00FF00);
}

// Each kind is given distinct values from n = 1 to 5 and read back. Alignment comes back as 1 only
// for kinds that have one, and 0 for the rest. Label is the third kind, so its setting holds
// "Font3".
TEST_F(ToolSettingsTest, EachKindReadsAndStoresItsOwnSettings) {
  const StyleKind kinds[] = {StyleKind::List, StyleKind::Button, StyleKind::Label, StyleKind::Text,
                             StyleKind::Qonsole};
  int n = 1;
  for (StyleKind k : kinds) {
    StyleSample s;
    s.Name = "Font" + std::to_string(n);
    s.Size = 8 + n;
    s.ForeColor = n;
    s.BackColor = 100 + n;
    s.Bold = n % 2;
    s.Alignment = 1;
    StoreStyle(p, k, s);
    ++n;
  }
  n = 1;
  for (StyleKind k : kinds) {
    StyleSample s = SampleOf(p, k);
    EXPECT_EQ(s.Name, "Font" + std::to_string(n));
    EXPECT_EQ(s.Size, 8 + n);
    EXPECT_EQ(s.BackColor, 100 + n);
    EXPECT_EQ(s.Alignment, StyleHasAlignment(k) ? 1 : 0) << StylePageCaption(k);
    ++n;
  }
  EXPECT_EQ(p.DefStyleLabel.Name, "Font3");
}

// The sample starts from DefStyleButtonBackColor2. Cancel reports false and keeps it; the next
// answer, blue, goes to both the setting and the sample. Both dialogs open on 0x445566.
TEST_F(ToolSettingsTest, TheMouseOverSwatchStartsFromItsSettingAndCancelKeepsIt) {
  p.DefStyleButtonBackColor2 = 0x445566;
  StyleSample b = SampleOf(p, StyleKind::Button);
  EXPECT_EQ(b.BackColorOnMouse, 0x445566);
  host.colors = {std::nullopt, 0x0000FF};
  EXPECT_FALSE(PickButtonHoverColor(p, b, host));
  EXPECT_EQ(p.DefStyleButtonBackColor2, 0x445566);
  EXPECT_TRUE(PickButtonHoverColor(p, b, host));
  EXPECT_EQ(p.DefStyleButtonBackColor2, 0x0000FF);
  EXPECT_EQ(b.BackColorOnMouse, 0x0000FF);
  EXPECT_EQ(host.colorsGiven, (std::vector<int32_t>{0x445566, 0x445566}));
}

}  // namespace
}  // namespace zel
