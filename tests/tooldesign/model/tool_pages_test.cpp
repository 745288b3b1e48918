// The tool list with its moves and triggers, the project variables and the
// Qlob functions, on a project in memory with a host double.
#include "tooldesign/model/tool_pages.h"

#include <gtest/gtest.h>

#include <deque>

#include "tests/tooldesign/model/designer_fixture.h"

namespace zel::testing {
namespace {

// Records each call the pages make to their host and replies from fields a test sets before
// acting.
class FakePagesHost : public ToolPagesHost {
 public:
  void DoEvents() override {
    ++yields;
    steps += "yield ";
  }
  void ToolNameTaken() override { steps += "box emptied "; }
  void Message(std::string_view title, std::string_view text, Icon icon) override {
    messages.push_back(Text(title) + "|" + Text(text) + (icon == Icon::Critical ? "|critical" : "|info"));
  }
  bool AskYesNo(std::string_view title, std::string_view text, Icon) override {
    questions.push_back(Text(title) + "|" + Text(text));
    return answer;
  }
  // Queued answers are returned front first; std::nullopt, queued or from an empty queue, stands
  // for a cancelled prompt.
  std::optional<Text> Input(std::string_view prompt) override {
    prompts.push_back(Text(prompt));
    if (inputs.empty()) return std::nullopt;
    auto a = inputs.front();
    inputs.pop_front();
    return a;
  }
  // The call is recorded before the throw, so a test can still see what was passed when the editor
  // fails.
  void EditAction(ActionEditorCall& call) override {
    calls.push_back(call);
    if (throwInEditor) throw std::runtime_error("editor");
    call.ActionEditorText = actionReply;
  }
  void ToolRowSelected(int row) override { selections.push_back(row); }

  int yields = 0;
  // Appended to by DoEvents and ToolNameTaken, so a test can check that the name box was emptied
  // before the yield.
  Text steps;  // the name box emptied and the yields, in their order
  bool answer = true, throwInEditor = false;
  std::vector<Text> messages, questions, prompts;
  std::deque<std::optional<Text>> inputs;
  std::vector<ActionEditorCall> calls;
  Text actionReply = "cancel";
  std::vector<int> selections;
};

// Members are built in declaration order, so project, designer, rows and host exist before pages
// is built on them.
class ToolPagesTest : public ::testing::Test {
 protected:
  ProjectModel project;
  FakeHost designerHost;
  ToolDesigner designer{project, designerHost};
  std::vector<ToolListRow> rows;
  FakePagesHost host;
  ToolPages pages{designer, rows, host};

  // Names go into slots 1, 2, ... and the list rows are rebuilt from the table.
  void Tools(std::initializer_list<const char*> names) {
    int slot = 1;
    for (const char* n : names) project.ToolTable[slot++] = n;
    pages.LoadToolList();
  }
  std::vector<Text> Names() const {
    std::vector<Text> out;
    for (const ToolListRow& r : rows) out.push_back(r.Name);
    return out;
  }
  std::vector<Text> Slots(int n) const {
    std::vector<Text> out;
    for (int i = 1; i <= n; ++i) out.push_back(project.ToolTable[i]);
    return out;
  }
  // Counts the rows 1 to 2000 whose name cell is not empty.
  int UsedVariableRows() const {
    int n = 0;
    for (int r = 1; r <= 2000; ++r) n += !project.ProjectVariables[r][0].empty();
    return n;
  }
};

// ---------------------------------------------------------------- tools

TEST_F(ToolPagesTest, AddToolRefusesAndAcceptsAsTheListStands) {
  struct Case {
    int before;  // rows already in the list
    const char* name;
    bool added;
    const char* message;
  } cases[] = {
      {99, "", false, "Error|Sorry, you have reached the maximum number of tools.|info"},
      {98, "Last", true, ""},
      {3, "  scanner ", false, "Error|A tool with that name already exists.|critical"},
      {3, "-", true, ""},
      {3, "   ", false, ""},
      {3, "Web:80", false, "Error|A tool name cannot hold \":\".|critical"},
      {3, "  New Tool ", true, ""},
  };
  for (const Case& c : cases) {
    ProjectModel fresh;
    // Each case starts from an empty project so slots and rows do not carry over.
    project = fresh;
    host.messages.clear();
    host.steps.clear();
    project.ToolTable[1] = "Scanner";
    project.ToolTable[2] = "-";
    for (int i = 3; i <= c.before; ++i) project.ToolTable[i] = "T" + std::to_string(i);
    pages.LoadToolList();
    EXPECT_EQ(pages.AddTool(c.name), c.added) << c.name;
    EXPECT_EQ(static_cast<int>(rows.size()), c.before + (c.added ? 1 : 0)) << c.name;
    EXPECT_EQ(host.messages.empty() ? Text() : host.messages[0], c.message) << c.name;
    if (c.added) {
      // The new tool goes into the slot after the last filled one, stored trimmed.
      EXPECT_EQ(project.ToolTable[c.before + 1], Trim(c.name)) << c.name;
    }
    // Keys typed after Enter run in the yield: they start the next name in
    // an empty box instead of running on after this one.
    EXPECT_EQ(host.steps, c.added ? "box emptied yield " : "") << c.name;
  }
}

TEST_F(ToolPagesTest, SeparatorsCountTowardsTheLimit) {
  // Separators fill slots like tools, so after 99 of them a named tool is refused.
  for (int i = 0; i < 99; ++i) ASSERT_TRUE(pages.AddTool("-"));
  EXPECT_FALSE(pages.AddTool("Mail"));
  EXPECT_EQ(project.ToolTable[99], "-");
}

TEST_F(ToolPagesTest, MovesSwapSlotsAndKeepTheMovedToolSelected) {
  Tools({"A", "B", "C"});
  pages.ToolIndex = 2;
  // Moving up swaps the table slots of rows 2 and 1, and the selection follows the moved tool to
  // index 1.
  pages.MoveItemUp();
  EXPECT_EQ(Slots(3), (std::vector<Text>{"A", "C", "B"}));
  EXPECT_EQ(pages.ToolIndex, 1);
  EXPECT_FALSE(designer.ToolListMoving);
  pages.ToolIndex = 0;
  pages.MoveItemDown();
  EXPECT_EQ(Slots(3), (std::vector<Text>{"C", "A", "B"}));
  EXPECT_EQ(pages.ToolIndex, 1);

  // The first row up, the last down, nothing selected: no change.
  for (auto [index, up] : {std::pair{0, true}, {2, false}, {-1, true}, {-1, false}}) {
    pages.ToolIndex = index;
    up ? pages.MoveItemUp() : pages.MoveItemDown();
    EXPECT_EQ(Slots(3), (std::vector<Text>{"C", "A", "B"}));
    EXPECT_FALSE(designer.ToolListMoving);
  }
}

TEST_F(ToolPagesTest, MoveToTopTakesOneStepPerRow) {
  Tools({"A", "B", "C", "D", "E", "F"});
  pages.ToolIndex = 0;
  pages.MoveToTop();
  EXPECT_EQ(host.yields, 0);
  pages.ToolIndex = 5;
  // Five single-row moves, with 5 yields each, give the 25 counted below.
  pages.MoveToTop();
  EXPECT_EQ(Slots(6), (std::vector<Text>{"F", "A", "B", "C", "D", "E"}));
  EXPECT_EQ(pages.ToolIndex, 0);
  EXPECT_EQ(host.yields, 5 * (2 + 3));
}

TEST_F(ToolPagesTest, MovesAfterADeletionKeepEveryTool) {
  Tools({"A", "B", "C", "D"});
  // Deleting B empties slot 2; the rows then hold A, C and D from slots 1, 3 and 4.
  ASSERT_TRUE(designer.DeleteTool(rows[1]));  // B's slot 2 is now free
  rows.erase(rows.begin() + 1);
  pages.ToolIndex = 2;  // D in slot 4
  pages.MoveItemUp();
  // The move swaps the slots behind the two rows, 3 and 4, and leaves the empty slot 2 untouched.
  EXPECT_EQ(Slots(4), (std::vector<Text>{"A", "", "D", "C"}));
  EXPECT_EQ(Names(), (std::vector<Text>{"A", "D", "C"}));
  EXPECT_EQ(rows[pages.ToolIndex].Name, "D");

  // A new tool takes the freed slot and its row stands there at once.
  pages.ToolIndex = 2;
  // N fills free slot 2 and its row goes in at that place, so the index moves from 2 to 3 and C
  // stays selected.
  ASSERT_TRUE(pages.AddTool("N"));
  EXPECT_EQ(project.ToolTable[2], "N");
  EXPECT_EQ(Names(), (std::vector<Text>{"A", "N", "D", "C"}));
  EXPECT_EQ(rows[pages.ToolIndex].Name, "C");
  pages.ToolIndex = 1;
  pages.MoveItemDown();
  EXPECT_EQ(Slots(4), (std::vector<Text>{"A", "D", "N", "C"}));
}

TEST_F(ToolPagesTest, ListRowsFromAFileWithGapsAndDuplicates) {
  project.ToolTable[2] = "Mail";
  project.ToolTable[5] = "mail";
  project.ToolTable[9] = "  Bank ";
  pages.LoadToolList();
  // Rows follow slot order, skip empty slots, keep names differing only in case and show names
  // trimmed.
  EXPECT_EQ(Names(), (std::vector<Text>{"Mail", "mail", "Bank"}));
  pages.ToolIndex = 2;
  pages.MoveItemUp();
  // The swap moves whole slot contents, untrimmed, between slots 5 and 9.
  EXPECT_EQ(project.ToolTable[5], "  Bank ");
  EXPECT_EQ(project.ToolTable[9], "mail");
  EXPECT_EQ(project.ToolTable[2], "Mail");
}

TEST_F(ToolPagesTest, TriggerScriptsAreKeyedByToolAndTrigger) {
  designer.SelectedTool = "My Tool";
  host.actionReply = "action:PRINT [hi]`";
  pages.OpenAnAssignments(" open ");
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].ActionEditorMode, "2000");
  // The editor gets the tool name in lower case and the trigger trimmed and upper-cased, while the
  // row key is "tool:trigger" in lower case.
  EXPECT_EQ(host.calls[0].ActionEditorTool, "my tool");
  EXPECT_EQ(host.calls[0].ActionEditorSubName, "OPEN");
  EXPECT_EQ(host.calls[0].ActionEditorText, "");
  EXPECT_EQ(project.ToolSubTable[1][0], "my tool:open");
  // The "action:" prefix of the editor's reply is stripped before storing.
  EXPECT_EQ(project.ToolSubTable[1][1], "PRINT [hi]`");

  // A second Assign on the pair finds and replaces that row.
  host.actionReply = "action:WAIT [5]`";
  pages.OpenAnAssignments("open");
  EXPECT_EQ(host.calls[1].ActionEditorText, "PRINT [hi]`");
  EXPECT_EQ(project.ToolSubTable[1][1], "WAIT [5]`");
  EXPECT_TRUE(project.ToolSubTable[2][0].empty());

  // A cancel reply is recognised after trimming and without regard to case, and leaves the row as
  // it was.
  host.actionReply = " Cancel ";
  pages.OpenAnAssignments("open");
  EXPECT_EQ(project.ToolSubTable[1][1], "WAIT [5]`");

  // An emptied script frees its row.
  host.actionReply = "action:";
  pages.OpenAnAssignments("open");
  EXPECT_TRUE(project.ToolSubTable[1][0].empty());
  EXPECT_TRUE(project.ToolSubTable[1][1].empty());
}

TEST_F(ToolPagesTest, AssignRefusals) {
  host.actionReply = "action:PRINT [x]`";
  // A blank trigger name only shows this message and opens no editor.
  pages.OpenAnAssignments("  ");
  EXPECT_EQ(
      host.messages.at(0),
      "Hello|You must select a Sub from the list above. You will be able to assign commands to the opening "
      "and closing of tools.|info");
  // No tool drawn: nothing opens, nothing is stored, however often.
  pages.OpenAnAssignments("open");
  pages.OpenAnAssignments("open");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(project.ToolSubTable[1][0].empty());

  // All 299 rows used: another tool's script is never replaced.
  designer.SelectedTool = "Mail";
  // Every one of the 299 rows is filled with other tools' triggers.
  for (int r = 1; r <= 299; ++r) project.ToolSubTable[r] = Row2{"t" + std::to_string(r) + ":open", "X`"};
  pages.OpenAnAssignments("close");
  EXPECT_TRUE(host.calls.empty());
  // The last row is not reused for the new pair.
  EXPECT_EQ(project.ToolSubTable[299][0], "t299:open");
  EXPECT_EQ(host.messages.back(), Text("Error|") + kTriggersFullMessage + "|critical");
  // An existing row of a full table can still be edited.
  project.ToolSubTable[5] = Row2{"mail:close", "A`"};
  pages.OpenAnAssignments("close");
  EXPECT_EQ(project.ToolSubTable[5][1], "PRINT [x]`");
}

TEST_F(ToolPagesTest, UncalledToolListHelpers) {
  Tools({"A", "B"});
  // Lines read "slot - name" with CRLF, and empty slots are listed too, from slot 3 on.
  EXPECT_EQ(pages.ShowToolSlots().substr(0, 16), "1 - A\r\n2 - B\r\n3 ");
  pages.ToolIndex = 0;
  pages.RemoveSelectedToolRow();
  EXPECT_EQ(host.questions.back(), "Remove|Would you like to remove this item?");
  // The row leaves the list but slot 1 still holds "A".
  EXPECT_EQ(Names(), (std::vector<Text>{"B"}));
  EXPECT_EQ(project.ToolTable[1], "A");
}

// ---------------------------------------------------------------- variables

TEST_F(ToolPagesTest, AddXVarNamesValuesAndArrays) {
  struct Case {
    const char* name;
    const char* value;
    std::vector<Text> rows;  // name=value rows added, in table order
    const char* message;
    bool emptied;  // the boxes after the add
  } cases[] = {
      {"MyVar", "10", {"$myvar=10"}, "", true},
      {"$$a$", "1", {"$a=1"}, "", true},
      {"$ScoreTable(2)", "0", {"$ScoreTable(0)=0", "$ScoreTable(1)=0", "$ScoreTable(2)=0"}, "", true},
      {"v", " a_b ", {"$v=a-b"}, "Note|Your underscores are being replaced with dashes -|info", true},
      {"grid(x)", "5", {"$grid(0)=5"}, "", true},
      {"neg(-1)", "5", {}, "", true},
      {" $ ", "5", {}, "", false},
      {"a=b", "5", {}, "Error|A variable name cannot hold \"=\".|critical", false},
      {"big(40000)", "5", {}, "Error|An array can have at most 32767 as its size.|critical", false},
      {"v2", "x=y", {"$v2=x=y"}, "", true},
  };
  for (const Case& c : cases) {
    // The table and the list start empty in each case.
    project.ProjectVariables.Clear();
    pages.LoadVariables();
    host.messages.clear();
    Text name = c.name, value = c.value;
    pages.AddNewVariable(name, value);
    std::vector<Text> got;
    for (int r = 1; r <= 2000; ++r)
      if (!project.ProjectVariables[r][0].empty())
        got.push_back(project.ProjectVariables[r][0] + "=" + project.ProjectVariables[r][1]);
    EXPECT_EQ(got, c.rows) << c.name;
    EXPECT_EQ(pages.Variables.size(), c.rows.size()) << c.name;
    EXPECT_EQ(host.messages.empty() ? Text() : host.messages[0], c.message) << c.name;
    // Boxes are emptied after an add and keep their text otherwise.
    EXPECT_EQ(name.empty() && value.empty(), c.emptied) << c.name;
  }
}

TEST_F(ToolPagesTest, TheListLimitLetsOneArrayPast) {
  for (int i = 0; i < 249; ++i) project.ProjectVariables[i + 1] = Row2{"$v" + std::to_string(i), "0"};
  pages.LoadVariables();
  Text name = "list(9)", value = "0";
  pages.AddNewVariable(name, value);
  // The count is checked before adding, so at 249 the array's ten rows all go in: 249 + 10 = 259.
  EXPECT_EQ(pages.Variables.size(), 259u);
  name = "next";
  pages.AddNewVariable(name, value);
  EXPECT_EQ(host.messages.back(), "Error|You have the max number of variables, about 250.|critical");
  // The name box is rewritten to "$next" even though the add is refused.
  EXPECT_EQ(name, "$next");
  EXPECT_EQ(UsedVariableRows(), 259);
}

TEST_F(ToolPagesTest, AFullTableIsNeverOverwritten) {
  // The list shows few rows, but the table has only two free.
  for (int r = 1; r <= 2000; ++r) project.ProjectVariables[r] = Row2{"$v" + std::to_string(r), "0"};
  project.ProjectVariables[7] = Row2{};
  project.ProjectVariables[1500] = Row2{};
  // The list is empty, so only the table's two free rows, 7 and 1500, limit the adds.
  pages.Variables.clear();
  for (const char* name : {"arr(2)", "plain", "two(1)"}) {
    Text n = name, v = "1";
    // arr(2) needs three rows and two(1) needs two; with too few free, neither writes any, while
    // plain takes row 7.
    pages.AddNewVariable(n, v);
  }
  EXPECT_EQ(project.ProjectVariables[7][0], "$plain");
  // Row 1500 is still free after the refused arrays.
  EXPECT_EQ(project.ProjectVariables[1500][0], "");
  EXPECT_EQ(project.ProjectVariables[2000][0], "$v2000");
  EXPECT_EQ(host.messages.at(0), Text("Error|") + kVariablesFullMessage + "|critical");
  EXPECT_EQ(host.messages.at(1), Text("Error|") + kVariablesFullMessage + "|critical");
  Text n = "last", v = "1";
  pages.AddNewVariable(n, v);
  EXPECT_EQ(project.ProjectVariables[1500][0], "$last");
  n = "over";
  pages.AddNewVariable(n, v);
  // With no free row left, the last row is not overwritten.
  EXPECT_EQ(project.ProjectVariables[2000][0], "$v2000");
}

TEST_F(ToolPagesTest, DuplicatesAndRemoveClearsTheFirstMatchOnly) {
  project.ProjectVariables[1] = Row2{"$b", "2"};
  project.ProjectVariables[2] = Row2{"$zed", "0"};
  project.ProjectVariables[3] = Row2{"$MyVar", "1"};
  project.ProjectVariables[8] = Row2{"$myvar", "2"};
  pages.LoadVariables();
  Text n = "myvar", v = "10";
  pages.AddNewVariable(n, v);
  // The new variable takes the first free row, 4, though a name equal apart from case exists.
  EXPECT_EQ(project.ProjectVariables[4][0], "$myvar");
  // The list is sorted on "name=value" without regard to case, so "$myvar=10" sorts before
  // "$myvar=2".
  EXPECT_EQ(pages.Variables, (ListItems{"$b=2", "$MyVar=1", "$myvar=10", "$myvar=2", "$zed=0"}));

  pages.VariableIndex = 3;
  host.answer = false;
  // The false answer keeps every row and list entry.
  pages.RemoveSelectedVariable();
  EXPECT_EQ(pages.Variables.size(), 5u);
  host.answer = true;
  pages.RemoveSelectedVariable();
  // List entry 3 is "$myvar=2" from row 8, yet row 3 is cleared: the first row whose name matches
  // without regard to case is the one removed.
  EXPECT_TRUE(project.ProjectVariables[3][0].empty());
  EXPECT_EQ(project.ProjectVariables[4][0], "$myvar");
  EXPECT_EQ(project.ProjectVariables[8][0], "$myvar");
  // The list is rebuilt from the table and the index stays at 3.
  EXPECT_EQ(pages.Variables, (ListItems{"$b=2", "$myvar=10", "$myvar=2", "$zed=0"}));
  EXPECT_EQ(pages.VariableIndex, 3);

  // Nothing selected: the question is asked and nothing is removed.
  pages.VariableIndex = -1;
  pages.RemoveSelectedVariable();
  EXPECT_EQ(UsedVariableRows(), 4);
  EXPECT_EQ(host.questions.back(), "Remove|Would you like to remove this item?");
}

// ---------------------------------------------------------------- Qlobs

TEST_F(ToolPagesTest, NewQlobAndRemove) {
  // The five prompts get a name with a space, a cancel, a blank answer and the same name twice.
  host.inputs = {" my qlob", std::nullopt, Text("   "), Text("dup"), Text("dup")};
  for (int i = 0; i < 5; ++i) pages.NewQlob();
  EXPECT_EQ(host.prompts.at(0), "Enter a name for this Qlob function (NO SPACES)");
  // Spaces become underscores and the list shows names upper-cased, while the table stores them
  // lower-cased; duplicates are accepted.
  EXPECT_EQ(pages.Qlobs, (ListItems{"_MY_QLOB", "DUP", "DUP"}));
  EXPECT_EQ(project.QlobTable[1], "_my_qlob");
  EXPECT_EQ(project.QlobTable[2], "dup");
  EXPECT_EQ(project.QlobTable[3], "dup");

  pages.QlobIndex = 1;
  // One list row goes, but both slots named "dup" are emptied.
  pages.RemoveQlob();
  EXPECT_EQ(host.questions.back(), "Remove|Would you like to remove this qlob?");
  EXPECT_EQ(pages.Qlobs, (ListItems{"_MY_QLOB", "DUP"}));
  EXPECT_TRUE(project.QlobTable[2].empty());
  EXPECT_TRUE(project.QlobTable[3].empty());
  EXPECT_EQ(project.QlobTable[1], "_my_qlob");
}

TEST_F(ToolPagesTest, ANewQlobNeverReplacesTheLastSlot) {
  for (int i = 1; i <= 199; ++i) project.QlobTable[i] = "Q" + std::to_string(i);
  host.inputs = {Text("late")};
  pages.NewQlob();
  // With all 199 slots full the new one is refused and slot 199 kept.
  EXPECT_EQ(project.QlobTable[199], "Q199");
  EXPECT_TRUE(pages.Qlobs.empty());
  EXPECT_EQ(host.messages.at(0), Text("Error|") + kQlobsFullMessage + "|critical");
}

TEST_F(ToolPagesTest, SaveManualEditsStoresTheNamedQlobOnly) {
  project.QlobTable[1] = "TESTER PRINT [t]`";
  project.QlobTable[2] = "TEST PRINT [old]`";
  pages.LoadQlobs();
  pages.QlobClick(1);
  // Clicking list row 1 gives the name with its trailing space, so "TESTER" cannot match it.
  EXPECT_EQ(pages.QlobName, "TEST ");
  EXPECT_FALSE(pages.SaveEditsEnabled);
  pages.SaveEditsEnabled = true;
  pages.SaveManualEdits("\r\n  PLAY_SOUND [beep]\r\n\r\n     WAIT [500]\r\n   \r\nfor $i = 1 to 2");
  // Lines are trimmed, blank ones dropped, and each kept line ends with a backtick, joined by
  // single spaces after the name.
  EXPECT_EQ(project.QlobTable[2], "TEST PLAY_SOUND [beep]` WAIT [500]` for $i = 1 to 2`");
  EXPECT_EQ(project.QlobTable[1], "TESTER PRINT [t]`");
  EXPECT_FALSE(pages.SaveEditsEnabled);
  // The list row is replaced with the new slot text.
  EXPECT_EQ(pages.Qlobs.at(1), project.QlobTable[2]);

  // A name no slot holds: nothing changes and the button stays.
  pages.QlobName = kNoQlobSelected;
  pages.SaveEditsEnabled = true;
  // No slot holds this name, so nothing is stored and the save button stays enabled.
  pages.SaveManualEdits("X");
  EXPECT_TRUE(pages.SaveEditsEnabled);
  EXPECT_EQ(project.QlobTable[3], "");

  // A big box is stored whole, in memory.
  pages.QlobName = "TESTER";
  Text big;
  for (int i = 0; i < 2500; ++i) big += "PRINT [" + std::to_string(i) + "]\r\n";
  ASSERT_GT(big.size(), 30000u);
  pages.SaveManualEdits(big);
  // The big text's 2500 lines each end in one backtick, so nothing was cut.
  EXPECT_EQ(CountOccurrences(project.QlobTable[1], "`"), 2500);
}

TEST_F(ToolPagesTest, QlobDataShowsTheCodeView) {
  struct Case {
    const char* entry;
    const char* qlobName;
    Text view;
  } cases[] = {
      {"SCAN MESSAGE [a] [b]`for $i = 1 to 3`WAIT [100]`next $i`", "SCAN ",
       "\r\n     MESSAGE [a] [b]\r\n\r\n for $i = 1 to 3\r\n\r\n     WAIT [100]\r\n\r\n next $i\r\n"},
      {"L next`", "L ", "\r\n     next\r\n"},
      {"M MESSAGE [for you]`~top`", "M ", "\r\n MESSAGE [for you]\r\n\r\n ~top\r\n"},
      {" NEW ", "NEW", ""},
      {"H A```` B`", "H ", "\r\n     A\r\n"},
      {"K A```B`", "K ", "\r\n     A\r\n\r\n     \r\n\r\n     \r\n\r\n     B\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pages.QlobData(c.entry), c.view) << c.entry;
    EXPECT_EQ(pages.QlobName, c.qlobName) << c.entry;
  }
  // 300 lines: the view ends after 245.
  Text entry = "LONG";
  for (int i = 0; i < 300; ++i) entry += " X`";
  // Of 300 lines only the first 245 appear in the view.
  EXPECT_EQ(CountOccurrences(pages.QlobData(entry), "X"), 245);
}

TEST_F(ToolPagesTest, DoubleClickEditsTheWholeNamedQlob) {
  project.QlobTable[1] = "SCANNER PRINT [a]`";
  project.QlobTable[2] = "  SCAN PRINT [b]`  ";
  project.QlobTable[3] = "fresh";
  pages.LoadQlobs();
  pages.QlobClick(1);
  host.actionReply = "action:WAIT [1]`";
  // List row 1 is slot 2, trimmed to "SCAN", which is matched whole, so "SCANNER" in slot 1 is
  // left alone.
  pages.QlobDoubleClick(1);
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].ActionEditorText, "PRINT [b]`");
  EXPECT_EQ(host.calls[0].ActionEditorTool, "Qlob");
  EXPECT_EQ(host.calls[0].ActionEditorMode, "2000");
  EXPECT_EQ(host.calls[0].ActionEditorSubName, "SCAN");
  EXPECT_EQ(project.QlobTable[2], "SCAN WAIT [1]`");
  EXPECT_EQ(project.QlobTable[1], "SCANNER PRINT [a]`");
  EXPECT_EQ(pages.QlobName, "");
  // After the edit the selected name and code box are cleared.
  EXPECT_EQ(pages.CodeBox, "");

  // Cancel and an empty result keep the script; a new Qlob starts empty.
  for (const char* reply : {"cancel", "   "}) {
    host.actionReply = reply;
    pages.QlobDoubleClick(2);
    EXPECT_EQ(project.QlobTable[3], "fresh") << reply;
  }
  EXPECT_EQ(host.calls.back().ActionEditorText, "");
  EXPECT_EQ(host.calls.back().ActionEditorSubName, "FRESH");
  host.actionReply = "action:PRINT [n]`";
  pages.QlobDoubleClick(2);
  // The name is stored upper-cased in front of the new script.
  EXPECT_EQ(project.QlobTable[3], "FRESH PRINT [n]`");

  host.throwInEditor = true;
  pages.QlobDoubleClick(0);
  // An exception thrown by the editor is caught and shown as this message.
  EXPECT_EQ(host.messages.back(), "1912|A strange error may have happened...|critical");
}

TEST_F(ToolPagesTest, FunctionTemplatesAndTheTableRebuild) {
  // A blank template gives nothing; the others are wrapped in CRLF with a one- or five-space
  // indent.
  EXPECT_EQ(ToolPages::FunctionTemplate("  "), std::nullopt);
  EXPECT_EQ(ToolPages::FunctionTemplate("WAIT [:INT-MS]"), "\r\n WAIT [:INT-MS]\r\n");
  EXPECT_EQ(ToolPages::FunctionTemplate("$x = RETURN_MID [a]"), "\r\n     $x = RETURN_MID [a]\r\n");

  project.QlobTable[4] = "B";
  project.QlobTable[9] = "A X`";
  pages.LoadQlobs();
  // The list is written back packed from slot 1 in list order, and the slots after it are emptied.
  pages.StoreQlobList();
  EXPECT_EQ(project.QlobTable[1], "B");
  EXPECT_EQ(project.QlobTable[2], "A X`");
  EXPECT_EQ(project.QlobTable[9], "");
  pages.ClearQlobTable();
  // After clearing, slot 1 is the first free slot again.
  EXPECT_EQ(project.FreeQlobSlot(), 1);
  EXPECT_EQ(project.QlobTable[2], "");
}

}  // namespace
}  // namespace zel::testing
