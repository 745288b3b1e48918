#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

// One element of each kind in the tool "t": label 1, text 2, list 3,
// button 4, image 5, qonsole 6.
class Edits : public DesignerTest {
 protected:
  void SetUp() override {
    PutElement(project, 1, "t", "label", 1000, 1000, 1200, 240);
    project.ElementTable[1][17] = "alignment:1";
    project.ElementTable[1][11] = "caption:Host";
    PutElement(project, 2, "t", "text", 1000, 1500, 2055, 315);
    PutElement(project, 3, "t", "list", 1000, 2000, 2535, 990);
    PutElement(project, 4, "t", "button", 1000, 3200, 1455, 495);
    PutElement(project, 5, "t", "image", 3000, 1000, 495, 255);
    PutElement(project, 6, "t", "qonsole", 3000, 2000, 1215, 615);
    designer.DrawTool("t");
    // Rows as the designer writes them, every cell filled.
    for (int i = 1; i <= 6; ++i) designer.SaveProperties(i, MoverOf(i).Tag);
  }
  ElementRow Row(int i) { return project.ElementTable[i]; }
  void Popup(int i) { ASSERT_NE(designer.ElementRightPress(i), Family::None) << i; }
};

TEST_F(Edits, ActionEditsOfButtonsAndImages) {
  project.ElementTable[4][kElementScriptColumn] = "action:PRINT [a]`";
  project.ElementTable[5][kElementScriptColumn] = "action:PRINT [b]`";
  struct Case {
    int element;
    const char* reply;
    const char* stored;
  } cases[] = {
      {4, "cancel", "action:PRINT [a]`"},
      {4, "   ", "action:PRINT [a]`"},
      {5, "cancel", "action:PRINT [b]`"},
      {5, "", "action:PRINT [b]`"},
      {4, "action:SHOW [x]`", "action:SHOW [x]`"},
      {4, "SHOW [x]`", "SHOW [x]`"},
      {5, "action:SHOW [y]`", "action:SHOW [y]`"},
      {5, "SHOW [y]`", "action:SHOW [y]`"},
      {5, "action:action:HIDE [y]`", "action:HIDE [y]`"},
  };
  for (const Case& c : cases) {
    host.actionReply = c.reply;
    const Text before = Cell(c.element, 20);
    designer.ElementClick(c.element);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back().ActionEditorText, before);
    EXPECT_EQ(host.calls.back().ActionEditorTool, "t");
    EXPECT_EQ(host.calls.back().ActionEditorMode, std::to_string(c.element));
    EXPECT_EQ(Cell(c.element, 20), c.stored) << c.reply;
  }
  // A left click on the other kinds opens nothing.
  const size_t opened = host.calls.size();
  for (int i : {1, 2, 3, 6}) designer.ElementClick(i);
  EXPECT_EQ(host.calls.size(), opened);
}

TEST_F(Edits, RightPressRemembersTheElementUntilTheNextOne) {
  EXPECT_EQ(designer.ElementRightPress(5), Family::None);  // images have no menu
  EXPECT_EQ(designer.PopupElement, 0);
  EXPECT_EQ(designer.ElementRightPress(1), Family::Label);
  EXPECT_EQ(designer.ElementRightPress(6), Family::Qonsole);
  designer.SelectElement(2);
  EXPECT_EQ(designer.PopupElement, 6);
  EXPECT_EQ(designer.CurrentElement, 2);
}

TEST_F(Edits, FontEditsSaveOrCancel) {
  host.fontReply.Name = "Courier New";
  host.fontReply.Size = 12;
  host.fontReply.Bold = true;
  host.fontReply.ForeColor = 255;
  host.fontReply.BackColor = 16;
  host.fontReply.Alignment = 2;
  struct Case {
    int element;
    void (ToolDesigner::*edit)();
  } cases[] = {{1, &ToolDesigner::SetFontLabel},
               {2, &ToolDesigner::SetFontText},
               {3, &ToolDesigner::SetFontList},
               {4, &ToolDesigner::SetFontButton},
               {6, &ToolDesigner::SetFontQonsole}};
  // Cancelled: nothing changes, the row least of all.
  host.fontResult = kFontChoiceCancelled;
  for (const Case& c : cases) {
    Popup(c.element);
    ElementRow before = Row(c.element);
    (designer.*c.edit)();
    EXPECT_EQ(Row(c.element), before) << c.element;
  }
  host.fontResult = kFontChoiceOk;
  for (const Case& c : cases) {
    Popup(c.element);
    (designer.*c.edit)();
    EXPECT_EQ(Cell(c.element, 4), "fontname:Courier New") << c.element;
    EXPECT_EQ(Cell(c.element, 5), "fontsize:12") << c.element;
    EXPECT_EQ(Cell(c.element, 6), "forecolor:255") << c.element;
    EXPECT_EQ(Cell(c.element, 8), "fontbold:True") << c.element;
  }
  EXPECT_EQ(Cell(1, 18), "backcolor:16");
  EXPECT_EQ(Cell(1, 17), "alignment:2");
  EXPECT_EQ(Cell(2, 7), "backcolor:16");
  // The button: hover back colour 20 above, centred whatever was asked.
  EXPECT_EQ(Cell(4, 17), "backcolor2:36");
  EXPECT_EQ(Cell(4, 18), "alignment:2");
  EXPECT_EQ(Control(4).ForeColorOnMouse, 255);
}

TEST_F(Edits, TheFontDialogStartsFromTheElementsAlignment) {
  host.fontResult = kFontChoiceOk;
  Popup(1);
  designer.SetFontLabel();  // the reply's alignment is 0 ...
  Popup(1);
  host.fontReply = host.fontGiven;
  Control(1).Look.Alignment = 1;
  designer.SetFontLabel();
  // ... but a Save that touches nothing keeps the element's own.
  EXPECT_EQ(host.fontGiven.Alignment, 1);
  EXPECT_EQ(Cell(1, 17), "alignment:1");
}

TEST_F(Edits, TransparencyTextsAndListItems) {
  Popup(1);
  const ElementRow label = Row(1);
  // The row stores no back style: drawn see-through as in the game, the
  // first toggle makes it opaque.
  designer.SetFontLabelTransparency();
  EXPECT_EQ(Cell(1, 7), "backstyle:1");
  designer.SetFontLabelTransparency();
  EXPECT_EQ(Row(1), label);

  host.textReply = "  ";
  designer.SetTextLabel();
  EXPECT_EQ(host.textsGiven.back(), "Host");
  EXPECT_EQ(Control(1).Caption, "[empty]");
  EXPECT_EQ(Cell(1, 11), "caption:[empty]");
  host.textReply = "Scan\r\nnow: 10:30";
  Popup(4);
  designer.SetTextButton();
  EXPECT_EQ(Cell(4, 11), "caption:Scan`now: 10:30");
  Popup(2);
  host.textReply = "";
  designer.SetTextText();  // a text input may be emptied
  EXPECT_EQ(Cell(2, 11), "text:");

  Popup(3);
  host.listReply = ListItems{"alpha", " ", "beta"};
  designer.SetListItems();
  EXPECT_EQ(Cell(3, 11), "listitems:alpha//beta//");
  host.listReply.reset();
  designer.SetListItems();
  EXPECT_EQ(host.listGiven, (ListItems{"alpha", "beta"}));

  // The entry selected stays selected while the edited list still holds it.
  Control(3).ListIndex = 1;
  host.listReply = ListItems{"first", "alpha", "beta"};
  designer.SetListItems();
  EXPECT_EQ(Control(3).ListIndex, 2);
  EXPECT_EQ(Cell(3, 12), "text:beta");
  host.listReply = ListItems{"alpha"};
  designer.SetListItems();
  EXPECT_EQ(Control(3).ListIndex, -1);
  EXPECT_EQ(Cell(3, 12), "");
}

TEST_F(Edits, QonsoleCommandListOnTheCurrentElement) {
  // The row as the reader may leave it: no command-list cell at all.
  project.ElementTable[6][15].clear();
  designer.SelectElement(6);
  ASSERT_FALSE(ElementRecord::Read(project.ElementTable[6]).CommandList);
  host.qonsoleReply = "";
  designer.SetQonsoleCommands();
  ASSERT_EQ(host.qonsoleGiven.size(), 1u);
  EXPECT_EQ(host.qonsoleGiven[0], "commandlist:");  // not the element's name
  EXPECT_EQ(Cell(6, 15), "");

  host.qonsoleReply = "SCAN [HOST] (Scans.) = MESSAGE`";
  designer.SetQonsoleCommands();
  EXPECT_EQ(Cell(6, 15), "commandlist:SCAN [HOST] (Scans.) = MESSAGE`");
  EXPECT_EQ(ElementRecord::Read(project.ElementTable[6]).CommandList, "SCAN [HOST] (Scans.) = MESSAGE`");
  host.qonsoleReply = "  ";  // cancelled: the list stays
  designer.SetQonsoleCommands();
  EXPECT_EQ(host.qonsoleGiven.back(), "commandlist:SCAN [HOST] (Scans.) = MESSAGE`");
  EXPECT_EQ(Cell(6, 15), "commandlist:SCAN [HOST] (Scans.) = MESSAGE`");
  // A key written with capitals is the same key: its list, not a command.
  project.ElementTable[6][15] = "CommandList:PING = PONG`";
  designer.SetQonsoleCommands();
  EXPECT_EQ(host.qonsoleGiven.back(), "commandlist:PING = PONG`");

  // It acts on the element under the mouse, not on the last popup's.
  Popup(1);
  designer.SelectElement(2);
  host.qonsoleReply = "X = Y`";
  designer.SetQonsoleCommands();
  EXPECT_EQ(host.qonsoleGiven.size(), 4u);
}

TEST_F(Edits, PasteDoesNothingBeforeACopy) {
  Popup(1);
  const ElementRow before = Row(1);
  designer.PasteProperties();
  EXPECT_EQ(Row(1), before);
}

TEST_F(Edits, CopyAndPasteAcrossKindsAndTools) {
  Control(1).Look.BackColor = 255;
  Control(1).Look.ForeColor = 65280;
  Control(1).Look.Name = "Arial";
  Control(1).Look.Size = 14;
  Control(1).Look.Bold = true;
  Control(1).BackStyle = 0;
  Popup(1);
  designer.CopyProperties();

  // The copy survives drawing another tool and back.
  PutElement(project, 7, "u", "label", 100, 100, 500, 240);
  designer.DrawTool("u");
  designer.DrawTool("t");
  Popup(2);
  designer.PasteProperties();  // a text input has no back style
  EXPECT_EQ(Cell(2, 13 + 2), "width:1200");
  EXPECT_EQ(Cell(2, 4), "fontname:Arial");
  EXPECT_EQ(Cell(2, 5), "fontsize:14");
  EXPECT_EQ(Cell(2, 7), "backcolor:255");
  EXPECT_EQ(Cell(2, 17), "alignment:1");

  Popup(4);
  designer.PasteProperties();
  EXPECT_EQ(Cell(4, 15), "width:1200");
  EXPECT_EQ(Cell(4, 16), "height:240");
  EXPECT_EQ(Cell(4, 7), "backcolor:255");
  EXPECT_EQ(Cell(4, 6), "forecolor:65280");
  EXPECT_NE(Cell(4, 4), "fontname:Arial");  // not by that name on a button
  EXPECT_EQ(Cell(4, 18), "alignment:1");

  // A copy from a button keeps the label's font properties as copied before.
  Control(4).Width = 40000;  // beyond a 16-bit width: that copy stays
  designer.CopyProperties();
  PutElement(project, 8, "t", "label", 100, 100, 500, 240);
  designer.DrawTool("t");
  Popup(8);
  designer.PasteProperties();
  EXPECT_EQ(Cell(8, 15), "width:1200");
  EXPECT_EQ(Cell(8, 4), "fontname:Arial");
  EXPECT_EQ(Cell(8, 7), "backstyle:0");
}

TEST_F(Edits, ToolListRowsAndDeletingOneRow) {
  project.ToolTable[1] = " Scanner ";
  project.ToolTable[2] = "-";
  project.ToolTable[4] = "Mail";
  project.ToolTable[5] = "-";
  std::vector<ToolListRow> rows = designer.ToolListRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Name, "Scanner");
  EXPECT_EQ(rows[2].Name, "Mail");
  EXPECT_EQ(rows[2].Slot, 4);

  host.answer = false;
  EXPECT_FALSE(designer.DeleteTool(rows[3]));
  EXPECT_EQ(project.ToolTable[5], "-");
  EXPECT_TRUE(host.notes.empty());

  host.answer = true;
  EXPECT_TRUE(designer.DeleteTool(rows[3]));  // the second separator alone
  EXPECT_EQ(project.ToolTable[5], "");
  EXPECT_EQ(project.ToolTable[2], "-");
  ASSERT_EQ(host.notes.size(), 1u);
  EXPECT_EQ(host.notes[0], Text("Note|") + kRestartAfterRemovingTools);
  EXPECT_EQ(host.questions.back(), Text("Delete|") + kDeleteToolQuestion + "|info");

  // The tool's elements and triggers stay; the drawn tool stays selected.
  project.ToolTable[6] = "t";
  designer.DrawTool("t");
  EXPECT_TRUE(designer.DeleteTool({"t", 6}));
  EXPECT_EQ(designer.SelectedTool, "t");
  EXPECT_EQ(Cell(1, 1), "atool:t");
}

TEST(Variables, LinesAndTheirSplit) {
  ProjectModel p;
  FakeHost host;
  ToolDesigner d(p, host);
  p.ProjectVariables[3] = {"$score", "10"};
  p.ProjectVariables[7] = {"$url", "a=b"};
  p.ProjectVariables[9] = {"  ", "lost"};
  EXPECT_EQ(d.VariableLines(), (ListItems{"$score=10", "$url=a=b"}));
  auto split = ToolDesigner::SplitVariableLine(" $url=a=b ");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->first, "$url");
  EXPECT_EQ(split->second, "a=b");
  EXPECT_FALSE(ToolDesigner::SplitVariableLine("$score"));
}

}  // namespace
}  // namespace zel::testing
