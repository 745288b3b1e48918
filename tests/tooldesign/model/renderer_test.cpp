/*
 * Tests how the tool designer draws a tool's element rows onto its canvas. The Renderer fixture
 * writes rows straight into the project's element table: a name, an owner cell atool:<tool>, a
 * kind cell <kind>:<row>, and key:value cells from column 3 on. DrawTool draws the rows owned by
 * the named tool, giving each a control and a hidden mover, and reads the cells into control
 * properties. Later tests cover bad cells, rows read from settings text, image files found under
 * the app folder's Res/uimages, a save-and-reload round trip, and the picker and qombo rules of
 * DrawToolRows.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/settings.h"
#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

namespace fs = std::filesystem;

class Renderer : public DesignerTest {
 protected:
  // Cell i lands in column 3 + i. The name and the kind number come from the row; for example, row
  // 2 of kind button is named buttonx2, with kind cell button:2.
  void Put(int row, std::string_view tool, std::string_view kind, std::vector<Text> cells) {
    ElementRow& r = project.ElementTable[row];
    r[kElementNameColumn] = Text(kind) + "x" + std::to_string(row);
    r[kElementOwnerColumn] = "atool:" + Text(tool);
    r[kElementKindColumn] = Text(kind) + ":" + std::to_string(row);
    for (size_t i = 0; i < cells.size(); ++i) r[3 + i] = cells[i];
  }
};

TEST_F(Renderer, DrawsExactlyTheToolsRowsAtTheirIndexes) {
  PutElement(project, 3, " MAIL ", "label", 120, 240, 1125, 240);
  PutElement(project, 9, "mailbox", "button", 0, 0, 1455, 495);
  PutElement(project, 12, "Mail", "image", 500, 600, 495, 255);
  // The name is trimmed and matched without regard to case, so the MAIL and Mail rows draw but
  // mailbox does not. SelectedTool and Title keep the trimmed text as typed.
  designer.DrawTool("  Mail ");
  EXPECT_EQ(designer.SelectedTool, "Mail");
  EXPECT_EQ(designer.Title, "Mail");
  EXPECT_TRUE(designer.AddElementEnabled);
  EXPECT_TRUE(designer.ToolListEnabled);
  EXPECT_EQ(designer.Canvas().ControlCount(), 2);
  EXPECT_EQ(Control(3).Kind, Family::Label);
  EXPECT_EQ(Control(3).Left, 120);
  EXPECT_TRUE(Control(3).Visible);
  EXPECT_EQ(Control(3).Tag, "1");  // drawing numbers count in row order
  EXPECT_EQ(Control(12).Tag, "2");
  EXPECT_EQ(designer.Canvas().Control(9), nullptr);
  // Movers sit hidden on the corners, tagged with the kind word.
  EXPECT_EQ(MoverOf(12).Tag, "image");
  EXPECT_EQ(MoverOf(12).Left, 500);
  EXPECT_EQ(MoverOf(12).Top, 600);
  EXPECT_FALSE(MoverOf(12).Visible);
  EXPECT_EQ(host.yields, 2);

  // Another tool replaces the drawing; a blank name leaves it and disables
  // the add-element button.
  designer.DrawTool("mailbox");
  EXPECT_EQ(designer.Canvas().ControlCount(), 1);
  // Redrawing removes the old drawing's movers as well as its controls.
  EXPECT_EQ(designer.Canvas().MoverAt(3), nullptr);
  designer.DrawTool("   ");
  EXPECT_FALSE(designer.AddElementEnabled);
  EXPECT_EQ(designer.SelectedTool, "mailbox");
  EXPECT_EQ(designer.Canvas().ControlCount(), 1);
}

TEST_F(Renderer, EveryElementOfALargeToolIsDrawn) {
  // Every row of the table belongs to big, so the control count equals kElementRows. Row 1499 is
  // then rewritten as a label.
  for (int i = 1; i <= kElementRows; ++i) PutElement(project, i, "big", "text", i, 10, 100, 100);
  PutElement(project, 1499, "big", "label", 1499, 10, 100, 100);
  designer.DrawTool("big");
  EXPECT_EQ(designer.Canvas().ControlCount(), kElementRows);
  EXPECT_TRUE(Control(1499).Visible);
  EXPECT_EQ(Control(1499).Left, 1499);
  EXPECT_EQ(MoverOf(1499).Left, 1499);

  // Sixty elements: the ones past fifty draw their own rows too.
  ProjectModel p;
  ToolDesigner d(p, host);
  for (int i = 1; i <= 60; ++i) PutElement(p, i, "t", "button", 100 + i, 200, 300, 400);
  d.DrawTool("t");
  for (int i = 1; i <= 60; ++i) {
    ASSERT_NE(d.Canvas().Control(i), nullptr);
    EXPECT_TRUE(d.Canvas().Control(i)->Visible);
    EXPECT_EQ(d.Canvas().Control(i)->Left, 100 + i);
    EXPECT_EQ(d.Canvas().MoverAt(i)->Left, 100 + i);
  }
}

TEST_F(Renderer, KeyTableAppliesColumnsThreeToTwentyOneLaterOverEarlier) {
  // Where two fontname cells appear, the later one wins. Bold, italic and underline accept True,
  // true and 1 alike.
  Put(1, "t", "label",
      {"fontname:Old Font", "fontname:Courier New", "fontsize:12", "forecolor:255", "backstyle:0",
       "fontbold:True", "fontitalic:true", "fontunderline:1", "caption:two`lines", "", "left:120", "top:-240",
       "width:1000", "height:300", "alignment:1", "backcolor:65280"});
  Put(2, "t", "button",
      {"fill", "fontname:Arial", "fontsize:10.123456", "forecolor:16711680", "backcolor:255",
       "fontbold:False", "fontitalic:False", "fontunderline:False", "caption:[empty]", "fill", "left:0",
       "top:0", "width:99", "height:99", "backcolor2:255", "alignment:0", "tag:t"});
  Put(3, "t", "list", {"", "", "", "", "", "", "", "", "listitems:one//two//three//"});
  Put(4, "t", "text",
      {"", "", "", "", "", "", "", "", "text:10.0.0.1:8080", "", "", "", "", "", "alignment:2"});
  Put(5, "t", "qonsole", {"", "", "", "", "", "", "", "", "left:50", "", "", "", "commandlist:ls`scan:1`"});
  Put(6, "t", "label", {"caption:12:30", "", "", "", "", "", "action:PRINT [hi]`"});
  designer.DrawTool("t");

  DesignControl& l = Control(1);
  EXPECT_EQ(l.Look.Name, "Courier New");
  EXPECT_EQ(l.Look.Size, 12);
  EXPECT_EQ(l.Look.ForeColor, 255);
  EXPECT_EQ(l.BackStyle, 0);
  EXPECT_TRUE(l.Look.Bold && l.Look.Italic && l.Look.Underline);
  // A backquote in a caption is drawn as a line break.
  EXPECT_EQ(l.Caption, "two\r\nlines");
  EXPECT_EQ(l.Left, 120);
  EXPECT_EQ(l.Top, -240);
  EXPECT_EQ(MoverOf(1).Top, -240);  // only a negative left is raised
  EXPECT_EQ(l.Look.Alignment, 1);
  EXPECT_EQ(l.Look.BackColor, 65280);

  DesignControl& b = Control(2);
  EXPECT_EQ(b.Caption, "[empty]");
  // 10.123456 comes out as 10.1235, rounded to four decimal places.
  EXPECT_FLOAT_EQ(b.Look.Size, 10.1235f);
  // A button's forecolor also sets its focus and mouse-over text colours.
  EXPECT_EQ(b.ForeColorOnFocus, 16711680);
  EXPECT_EQ(b.ForeColorOnMouse, 16711680);
  EXPECT_EQ(b.BackColorOnMouse, 255);  // as stored, not grown
  EXPECT_EQ(b.Look.Alignment, 2);      // a drawn button is always centred

  // listitems are split on //, and the trailing empty field is dropped.
  EXPECT_EQ(Control(3).Items, (ListItems{"one", "two", "three"}));
  // Only the first colon separates the key from the value, so values may hold colons, as in this
  // address and the 12:30 caption.
  EXPECT_EQ(Control(4).Text_, "10.0.0.1:8080");
  EXPECT_EQ(Control(4).Look.Alignment, 2);
  // A qonsole's commandlist cell goes to DataField without its key.
  EXPECT_EQ(Control(5).DataField, "ls`scan:1`");
  EXPECT_EQ(Control(6).Caption, "12:30");
  // A stray action cell is copied to the action column.
  EXPECT_EQ(Cell(6, 20), "action:PRINT [hi]`");

  // Drawing and saving again keeps every value, the hover colour included.
  designer.SaveProperties(2, "button");
  designer.DrawTool("t");
  EXPECT_EQ(Control(2).BackColorOnMouse, 255);
  designer.SaveProperties(4, "text");
  EXPECT_EQ(Cell(4, 11), "text:10.0.0.1:8080");
}

TEST_F(Renderer, ListItemsSkipEmptyFieldsAndStopAtAHundred) {
  // Both // and a pair of backslashes split items, and the blank field between a and b is dropped.
  EXPECT_EQ(ElementListItems("a// //b//c\\\\d::"), (ListItems{"a", "b", "c", "d"}));
  Text many;
  for (int i = 1; i <= 120; ++i) many += "i" + std::to_string(i) + "//";
  const ListItems items = ElementListItems(many);
  // 120 items are cut to the first 100.
  ASSERT_EQ(items.size(), 100u);
  EXPECT_EQ(items.back(), "i100");
}

// Cells are read as the game reads them: a value the key cannot use is
// skipped, a number of any 32-bit value is taken, and one beyond is held at
// the edge of the range.
TEST_F(Renderer, BadCellsAreSkippedAndTheRestDrawn) {
  // left:abc is skipped and the later left:60 wins, and width:1e30 is held at 2147483647.
  // fontsize:0, fontbold:maybe, backstyle:7, an empty fontname and a caption with no colon each
  // leave the template's value, and a label ignores a text cell.
  Put(1, "t", "label",
      {"nocolon", "left:abc", "width:1e30", "height:-5", "forecolor:-5", "backcolor:-2147483633",
       "fontsize:0", "fontbold:maybe", "backstyle:7", "alignment:3", "mystery:1", ":", "top:77", "caption",
       "fontname:", "text:not for a label", "left:60"});
  // A kind the designer does not know draws nothing.
  Put(2, "t", "gadget", {"left:10"});
  // An image keeps its datafield as typed, path and all, but its picture stays empty here.
  Put(3, "t", "image", {"fontname:Arial", "forecolor:255", "left:5", "datafield:../../etc/passwd"});
  ElementRow& r = project.ElementTable[4];
  // A row with an owner but no kind cell is not drawn.
  r[kElementOwnerColumn] = "atool:t";  // no kind at all
  designer.DrawTool("t");
  DesignControl& l = Control(1);
  // The label template gives the expected values for every skipped cell.
  DesignControl tpl = designer.Canvas().Template(Family::Label);
  EXPECT_EQ(l.Left, 60);
  EXPECT_EQ(l.Top, 77);
  EXPECT_EQ(l.Width, 2147483647.0f);
  EXPECT_EQ(l.Height, -5);
  EXPECT_EQ(l.Look.ForeColor, -5);
  EXPECT_EQ(l.Look.BackColor, -2147483633);  // a named colour of the window system
  EXPECT_EQ(l.Look.Size, tpl.Look.Size);
  EXPECT_EQ(l.Look.Name, tpl.Look.Name);
  EXPECT_EQ(l.Look.Bold, tpl.Look.Bold);
  EXPECT_EQ(l.BackStyle, tpl.BackStyle);  // a control takes 0 or 1 only
  EXPECT_EQ(l.Look.Alignment, 3);
  EXPECT_EQ(l.Caption, tpl.Caption);
  EXPECT_EQ(designer.Canvas().Control(2), nullptr);
  EXPECT_EQ(designer.Canvas().Control(4), nullptr);
  EXPECT_EQ(Control(3).Left, 5);
  EXPECT_EQ(Control(3).DataField, "../../etc/passwd");
  EXPECT_EQ(Control(3).Picture, "");
}

TEST_F(Renderer, ThirtyCellsReadFromAFileStillDraw) {
  // One label row of tool t with thirty left cells, set to 0, 10, …, 290.
  Text text = "[newel]:label:labelwide\r\nelement:1:atool:t\r\nelement:1:label:1\r\n";
  for (int i = 0; i < 30; ++i) text += "element:1:left:" + std::to_string(i * 10) + "\r\n";
  FixedScreen screen;
  ProjectModel p;
  // Reading packs the cells from column 3 on, so left:0 lands in column 3 and column 19 holds
  // left:160.
  ReadProjectSettingsText(p, "x", text, screen);
  ToolDesigner d(p, host);
  d.DrawTool("t");
  ASSERT_NE(d.Canvas().Control(1), nullptr);
  // The reader piles the cells past column 19 into column 21, which the
  // game does not read (column 20 is the script's): the canvas shows the
  // left of column 19, as the game does.
  EXPECT_EQ(d.Canvas().Control(1)->Left, 160);
}

// Each test gets a fresh folder under the temp directory, named after the process id. It holds
// Res/uimages/logo.png, and the app folder points at it; TearDown removes the folder.
class Pictures : public Renderer {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zel_tooldesign_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Res" / "uimages");
    // The file only needs to exist; its content is no real image.
    std::ofstream(root_ / "Res" / "uimages" / "logo.png") << "png";
    SetAppFolder(root_.string());
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(Pictures, DataFieldNamesAFileOfTheImageFolder) {
  // Of the two datafield cells the later one wins, and logo.png is found in the image folder.
  Put(1, "t", "image", {"datafield:other.png", "datafield:logo.png"});
  Put(2, "t", "image", {"datafield:missing.png"});
  // The backslash path is reduced to its file name, logo.png, which is found in the image folder.
  Put(3, "t", "image", {"datafield:..\\..\\Res\\uimages\\logo.png"});
  designer.DrawTool("t");
  EXPECT_EQ(Control(1).DataField, "logo.png");
  EXPECT_EQ(fs::path(Control(1).Picture), root_ / "Res" / "uimages" / "logo.png");
  EXPECT_EQ(Control(2).DataField, "missing.png");
  EXPECT_EQ(Control(2).Picture, "");
  // Only the file name counts: the path never leaves the image folder.
  EXPECT_EQ(fs::path(Control(3).Picture), root_ / "Res" / "uimages" / "logo.png");
}

TEST_F(Pictures, ASavedAndReloadedToolDrawsAsDesigned) {
  designer.SelectedTool = "Scanner";
  // Controls are made on the canvas directly, and SaveProperties then writes them into rows 1 and
  // 2.
  DesignControl* label = designer.Canvas().CreateControl(1, Family::Label);
  label->Look.Name = "Courier New";
  label->Caption = "Host:";
  DesignControl* image = designer.Canvas().CreateControl(2, Family::Image);
  image->Left = 1234;
  image->DataField = "logo.png";
  project.ElementTable[1][kElementNameColumn] = "labelhost";
  project.ElementTable[2][kElementNameColumn] = "imagelogo";
  // The script column must survive saving and reloading unchanged.
  project.ElementTable[2][kElementScriptColumn] = "action:PRINT [x]`";
  designer.SaveProperties(1, "label");
  designer.SaveProperties(2, "image");

  FixedScreen screen;
  ProjectModel reloaded;
  ReadProjectSettingsText(reloaded, "x", BuildSettingsText(project), screen);
  // The reader packs the cells: the label's font name and the image's left
  // now stand in column 3.
  ASSERT_EQ(reloaded.ElementTable[1][3], "fontname:Courier New");
  ASSERT_EQ(reloaded.ElementTable[2][3], "left:1234");
  ToolDesigner d(reloaded, host);
  // Drawn as lower-case scanner, which still matches the saved tool Scanner.
  d.DrawTool("scanner");
  ASSERT_NE(d.Canvas().Control(1), nullptr);
  EXPECT_EQ(d.Canvas().Control(1)->Look.Name, "Courier New");
  EXPECT_EQ(d.Canvas().Control(1)->Caption, "Host:");
  EXPECT_EQ(d.Canvas().Control(2)->Left, 1234);
  EXPECT_NE(d.Canvas().Control(2)->Picture, "");

  // Moving it and saving twice more keeps what was designed.
  d.CurrentElement = 2;
  // MoreLeft moves element 2 from 1234 to 1354, 120 further, before two more rounds of building
  // and reading.
  d.MoreLeft();
  for (int round = 0; round < 2; ++round) {
    ProjectModel again;
    ReadProjectSettingsText(again, "x", BuildSettingsText(reloaded), screen);
    reloaded = std::move(again);
  }
  ToolDesigner d2(reloaded, host);
  d2.DrawTool("Scanner");
  EXPECT_EQ(d2.Canvas().Control(2)->Left, 1354);
  EXPECT_EQ(d2.Canvas().Control(1)->Look.Name, "Courier New");
  EXPECT_EQ(reloaded.ElementTable[2][kElementScriptColumn], "action:PRINT [x]`");
}

TEST(RendererCopies, PickerAndQomboDrawWithTheirOwnRules) {
  ProjectModel p;
  auto put = [&](int row, std::string_view kind, std::vector<Text> cells) {
    p.ElementTable[row][kElementNameColumn] = "e" + std::to_string(row);
    p.ElementTable[row][kElementOwnerColumn] = "atool:t";
    p.ElementTable[row][kElementKindColumn] = Text(kind) + ":" + std::to_string(row);
    for (size_t i = 0; i < cells.size(); ++i) p.ElementTable[row][3 + i] = cells[i];
  };
  put(1, "label", {"backstyle:0", "caption:hi"});
  put(2, "list", {"listitems:a//b//"});
  put(3, "qonsole", {"commandlist:ls`"});
  put(9, "button", {"caption:far"});  // past a run of free rows
  DesignCanvas picker, qombo;
  // Both rule sets return 4 for the four rows of t, including row 9 past the free rows.
  EXPECT_EQ(DrawToolRows(p, "t", RenderRules::Picker(), picker), 4);
  EXPECT_EQ(DrawToolRows(p, "t", RenderRules::Qombo(), qombo), 4);
  for (DesignCanvas* c : {&picker, &qombo}) {
    // Neither rule set loads movers. Both give a label the template's backstyle, autosize it, and
    // leave list items empty.
    EXPECT_FALSE(c->AnyMoverLoaded());
    EXPECT_EQ(c->Control(1)->BackStyle, c->Template(Family::Label).BackStyle);
    EXPECT_TRUE(c->Control(1)->AutoSize);
    EXPECT_EQ(c->Control(1)->Caption, "hi");
    EXPECT_TRUE(c->Control(2)->Items.empty());
    ASSERT_NE(c->Control(9), nullptr);
    EXPECT_EQ(c->Control(9)->Tag, "4");  // the qonsole kept its drawing number
  }
  // The picker draws the qonsole with an empty DataField. The qombo leaves the qonsole out but
  // still counts it, so row 9 is numbered 4 in both.
  ASSERT_NE(picker.Control(3), nullptr);
  EXPECT_EQ(picker.Control(3)->DataField, "");
  EXPECT_EQ(qombo.Control(3), nullptr);
}

}  // namespace
}  // namespace zel::testing
