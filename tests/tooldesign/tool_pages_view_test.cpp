// The tool list buttons, the variables page and the Qlob page of the tool
// designer window, offscreen.
#include "tooldesign/tool_pages_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "editor/session.h"
#include "platform/clipboard.h"
#include "tests/fakes.h"
#include "tests/person_input.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {
namespace {

class ToolPagesViewTest : public ::testing::Test {
 protected:
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  std::vector<ActionEditorCall> calls;
  // Reply that the fake action editor writes back into each call. Tests set it before they open
  // the editor; the default is "cancel".
  Text actionReply = "cancel";
  std::unique_ptr<ToolDesignerWindow> window;

  // Seeds three tools, one label element owned by Mail, one project variable and two qlobs. Each
  // table is filled from index 1, so a newly added tool lands at index 4.
  void SetUp() override {
    ProjectModel& p = session.Project;
    p.ToolTable[1] = "Scanner";
    p.ToolTable[2] = "Mail";
    p.ToolTable[3] = "Bank";
    p.ElementTable[1][kElementNameColumn] = "labelinbox";
    p.ElementTable[1][kElementOwnerColumn] = "atool:Mail";
    p.ElementTable[1][kElementKindColumn] = "label:1";
    p.ProjectVariables[1] = {"$score", "10"};
    // The first word is the qlob's name and each backtick ends a line of its code. The Qlob page
    // test shows this text split into separate lines.
    p.QlobTable[1] = "SCAN PRINT [a]`for $i = 1 to 3`next $i`";
    p.QlobTable[2] = "ALARM";
  }
  // Destroys the window before the session, the boxes and the hook's captured this that it uses.
  void TearDown() override { window.reset(); }

  ToolDesignerWindow& Open() {
    ToolDesignerSetup s;
    s.Boxes = &boxes;
    // The call is copied into calls before the reply is written, so tests see what the window
    // sent, not the reply.
    s.EditAction = [this](ActionEditorCall& call, ToolDesignerWindow&) {
      calls.push_back(call);
      call.ActionEditorText = actionReply;
    };
    window = std::make_unique<ToolDesignerWindow>(session, s);
    // Showing the window and processing events lays out the widgets, so later clicks and item
    // rectangles land on real geometry.
    window->show();
    QApplication::processEvents();
    return *window;
  }
  static QStringList Items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
};

// Return in the name box adds the tool to the end of both the list and the table, clears the box
// and keeps row 0 selected.
TEST_F(ToolPagesViewTest, EnterInTheNameBoxAddsATool) {
  ToolDesignerWindow& w = Open();
  QTest::keyClicks(w.newToolName, "Web Browser");
  QTest::keyClick(w.newToolName, Qt::Key_Return);
  EXPECT_EQ(Items(w.toolList), (QStringList{"Scanner", "Mail", "Bank", "Web Browser"}));
  EXPECT_EQ(session.Project.ToolTable[4], "Web Browser");
  EXPECT_TRUE(w.newToolName->text().isEmpty());
  EXPECT_EQ(w.toolList->currentRow(), 0);

  // "mail" clashes with "Mail", so the duplicate check ignores case. The typed name stays in the
  // box and nothing is added.
  QTest::keyClicks(w.newToolName, "mail");
  w.Pages().addToolButton->click();
  EXPECT_EQ(boxes.shown.back().text, "A tool with that name already exists.");
  EXPECT_EQ(w.newToolName->text(), "mail");
  EXPECT_EQ(w.toolList->count(), 4);
}

// Each move refills the list and keeps the moved tool selected. The selections made during the
// refill must not redraw the canvas.
TEST_F(ToolPagesViewTest, MoveButtonsKeepTheMovedToolSelected) {
  ToolDesignerWindow& w = Open();
  EXPECT_EQ(w.Pages().moveUpButton->toolTip(), "Move selected item up");
  EXPECT_EQ(w.Pages().moveDownButton->toolTip(), "Move selected item down");
  EXPECT_EQ(w.Pages().moveTopButton->toolTip(), "Move selected item to top");
  ASSERT_EQ(w.Designer().SelectedTool, "Scanner");
  w.toolList->setCurrentRow(2);  // draws Bank
  ASSERT_EQ(w.Designer().SelectedTool, "Bank");
  w.Pages().moveUpButton->click();
  EXPECT_EQ(Items(w.toolList), (QStringList{"Scanner", "Bank", "Mail"}));
  EXPECT_EQ(w.toolList->currentRow(), 1);
  // The refill's selections drew nothing: the canvas still shows Bank.
  EXPECT_EQ(w.Designer().SelectedTool, "Bank");
  // Element 1 belongs to Mail, so it has no widget while Bank is drawn. Its widget appearing later
  // proves that Mail was drawn.
  EXPECT_EQ(w.Canvas()->ControlWidget(1), nullptr);
  w.Pages().moveTopButton->click();
  EXPECT_EQ(Items(w.toolList), (QStringList{"Bank", "Scanner", "Mail"}));
  EXPECT_EQ(w.toolList->currentRow(), 0);
  w.Pages().moveDownButton->click();
  EXPECT_EQ(Items(w.toolList), (QStringList{"Scanner", "Bank", "Mail"}));
  EXPECT_EQ(w.toolList->currentRow(), 1);
  // The table follows the list order after the moves, so Bank now sits at index 2.
  EXPECT_EQ(session.Project.ToolTable[2], "Bank");
  // A click after the moves draws as usual.
  w.toolList->setCurrentRow(2);
  EXPECT_EQ(w.Designer().SelectedTool, "Mail");
  EXPECT_NE(w.Canvas()->ControlWidget(1), nullptr);
}

TEST_F(ToolPagesViewTest, AssignOpensTheSelectedTrigger) {
  ToolDesignerWindow& w = Open();
  // With no trigger selected, Assign only shows a box titled "Hello" and never calls the editor.
  w.Pages().assignButton->click();
  EXPECT_EQ(boxes.shown.back().title, "Hello");
  EXPECT_TRUE(calls.empty());
  actionReply = "action:PRINT [hi]`";
  // Trigger row 2 maps to the CLOSE sub. Assigning it stores the lower-case pair "scanner:close"
  // in the first slot of tool 1's sub table.
  w.triggerList->setCurrentRow(2);
  w.Pages().assignButton->click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].ActionEditorSubName, "CLOSE");
  EXPECT_EQ(session.Project.ToolSubTable[1][0], "scanner:close");
}

TEST_F(ToolPagesViewTest, VariablesAddSortedAndFromTheActionEditor) {
  ToolDesignerWindow& w = Open();
  // Tab 3 is the variables page.
  w.pageTabs->setCurrentIndex(3);
  w.variableName->setText("Alpha");
  w.variableValue->setText("1");
  w.Pages().addVariableButton->click();
  w.variableName->setText("$list(1)");
  w.variableValue->setText("x");
  w.Pages().addVariableButton->click();
  // Names get a "$" prefix and are lower-cased. "$list(1)" expands to elements 0 and 1, each with
  // the value. The list stays sorted, so "$score=10" from SetUp ends up last.
  EXPECT_EQ(Items(w.variableList), (QStringList{"$alpha=1", "$list(0)=x", "$list(1)=x", "$score=10"}));
  EXPECT_TRUE(w.variableName->text().isEmpty());

  // The editor's name may be longer than the box lets one type.
  w.Pages().AddNewVariable("a_very_long_variable_name_here", "0");
  EXPECT_TRUE(Items(w.variableList).contains("$a_very_long_variable_name_here=0"));

  // Delete acts only when the list has focus. It removes the row after a "Remove" box and keeps
  // the selection on row 0.
  testing::ClickRow(w.variableList, 0);
  ASSERT_EQ(testing::Focused(), w.variableList);
  testing::Key(Qt::Key_Delete);
  EXPECT_EQ(boxes.shown.back().title, "Remove");
  EXPECT_FALSE(Items(w.variableList).contains("$a_very_long_variable_name_here=0"));
  EXPECT_EQ(w.variableList->currentRow(), 0);

  w.Pages().specialVarsButton->click();
  EXPECT_EQ(boxes.shown.back().title, "Special Variables");
}

TEST_F(ToolPagesViewTest, AQlobClickShowsItsCodeAndTypingEnablesSave) {
  ToolDesignerWindow& w = Open();
  // Tab 4 is the Qlob page. Before any click, the name reads "None Selected" and Save is disabled.
  w.pageTabs->setCurrentIndex(4);
  EXPECT_EQ(w.qlobName->text(), "None Selected");
  EXPECT_FALSE(w.saveEditsButton->isEnabled());
  EXPECT_EQ(w.qlobFunctions->currentText(), "FUNCTIONS");
  QListWidgetItem* scan = w.qlobList->item(0);
  QTest::mouseClick(w.qlobList->viewport(), Qt::LeftButton, {}, w.qlobList->visualItemRect(scan).center());
  // The shown name keeps its trailing blank. Each backtick-separated part is shown as its own
  // line: the first command is indented five blanks, and the later parts are set off by blank
  // lines.
  EXPECT_EQ(w.qlobName->text(), "SCAN ");
  EXPECT_EQ(w.qlobCode->toPlainText(), "\n     PRINT [a]\n\n for $i = 1 to 3\n\n next $i\n");
  EXPECT_FALSE(w.saveEditsButton->isEnabled());

  w.qlobCode->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.qlobCode, "WAIT [5]");
  // Only an edit enables Save. Loading a qlob leaves it disabled.
  EXPECT_TRUE(w.saveEditsButton->isEnabled());
  w.saveEditsButton->click();
  // Saving joins the lines back with backticks and drops the blank lines. Here the typed "WAIT
  // [5]" becomes " WAIT [5]`" at the end, and the list row updates to match.
  EXPECT_EQ(session.Project.QlobTable[1], "SCAN PRINT [a]` for $i = 1 to 3` next $i` WAIT [5]`");
  EXPECT_FALSE(w.saveEditsButton->isEnabled());
  EXPECT_EQ(w.qlobList->item(0)->text(), "SCAN PRINT [a]` for $i = 1 to 3` next $i` WAIT [5]`");
}

TEST_F(ToolPagesViewTest, FunctionsInsertAtTheCaret) {
  ToolDesignerWindow& w = Open();
  w.pageTabs->setCurrentIndex(4);
  // The caret is set to position 1, between A and B.
  w.qlobCode->setPlainText("AB");
  QTextCursor c = w.qlobCode->textCursor();
  c.setPosition(1);
  w.qlobCode->setTextCursor(c);
  int entry = -1, separator = -1;
  for (int i = 0; i < w.qlobFunctions->count(); ++i) {
    if (entry < 0 && w.qlobFunctions->itemText(i).startsWith("WAIT")) entry = i;
    if (separator < 0 && w.qlobFunctions->itemText(i).trimmed().isEmpty()) separator = i;
  }
  ASSERT_GE(entry, 0);
  const QString wait = w.qlobFunctions->itemText(entry).trimmed();
  emit w.qlobFunctions->activated(entry);
  // A chosen entry is inserted at the caret as "\n " plus the trimmed entry plus "\n". The same
  // text is put on the clipboard.
  EXPECT_EQ(w.qlobCode->toPlainText(), "A\n " + wait + "\nB");
  EXPECT_EQ(ClipboardText(), "\n " + wait + "\n");
  if (separator >= 0) {
    // A blank separator entry inserts nothing.
    emit w.qlobFunctions->activated(separator);
    EXPECT_EQ(w.qlobCode->toPlainText(), "A\n " + wait + "\nB");
  }

  // A typed template with "=" stands behind five blanks.
  w.qlobFunctions->setEditText("$x = RETURN_MID [a] [1] [2]");
  QTest::keyClick(w.qlobFunctions->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(w.qlobCode->toPlainText().contains("\n     $x = RETURN_MID [a] [1] [2]\n"));
}

TEST_F(ToolPagesViewTest, NewQlobRemoveAndDoubleClick) {
  ToolDesignerWindow& w = Open();
  w.pageTabs->setCurrentIndex(4);
  // Queued answer for the input box that New opens.
  boxes.inputs.push_back(QStringLiteral("net scan"));
  w.newQlobButton->click();
  // The blank becomes an underscore. The list shows the name upper-cased, while the table keeps
  // "net_scan".
  EXPECT_EQ(Items(w.qlobList), (QStringList{"SCAN PRINT [a]`for $i = 1 to 3`next $i`", "ALARM", "NET_SCAN"}));
  EXPECT_EQ(session.Project.QlobTable[3], "net_scan");

  actionReply = "action:PLAY_SOUND [beep]`";
  QListWidgetItem* alarm = w.qlobList->item(1);
  w.qlobList->setCurrentItem(alarm);
  // A double-click opens the action editor with tool "Qlob". The reply's "action:" prefix is
  // dropped and the rest is appended after the qlob's name. The name box is then cleared.
  emit w.qlobList->itemDoubleClicked(alarm);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].ActionEditorTool, "Qlob");
  EXPECT_EQ(session.Project.QlobTable[2], "ALARM PLAY_SOUND [beep]`");
  EXPECT_EQ(w.qlobList->item(1)->text(), "ALARM PLAY_SOUND [beep]`");
  EXPECT_TRUE(w.qlobName->text().isEmpty());

  w.qlobList->setCurrentRow(2);
  // Remove takes the selected row out of the list and leaves its table slot empty.
  w.removeQlobButton->click();
  EXPECT_EQ(w.qlobList->count(), 2);
  EXPECT_TRUE(session.Project.QlobTable[3].empty());
}

}  // namespace
}  // namespace zel
