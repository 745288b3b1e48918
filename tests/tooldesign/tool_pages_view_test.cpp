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
#include "fakes.h"
#include "person_input.h"
#include "platform/clipboard.h"
#include "tooldesign/tool_designer_window.h"

namespace zel {
namespace {

class ToolPagesViewTest : public ::testing::Test {
 protected:
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  std::vector<ActionEditorCall> calls;
  Text actionReply = "cancel";
  std::unique_ptr<ToolDesignerWindow> window;

  void SetUp() override {
    ProjectModel& p = session.Project;
    p.ToolTable[1] = "Scanner";
    p.ToolTable[2] = "Mail";
    p.ToolTable[3] = "Bank";
    p.ElementTable[1][0] = "labelinbox";
    p.ElementTable[1][1] = "atool:Mail";
    p.ElementTable[1][2] = "label:1";
    p.ProjectVariables[1] = {"$score", "10"};
    p.QlobTable[1] = "SCAN PRINT [a]`for $i = 1 to 3`next $i`";
    p.QlobTable[2] = "ALARM";
  }
  void TearDown() override { window.reset(); }

  ToolDesignerWindow& Open() {
    ToolDesignerSetup s;
    s.Boxes = &boxes;
    s.EditAction = [this](ActionEditorCall& call, ToolDesignerWindow&) {
      calls.push_back(call);
      call.ActionEditorText = actionReply;
    };
    window = std::make_unique<ToolDesignerWindow>(session, s);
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

TEST_F(ToolPagesViewTest, EnterInTheNameBoxAddsATool) {
  ToolDesignerWindow& w = Open();
  QTest::keyClicks(w.txtn, "Web Browser");
  QTest::keyClick(w.txtn, Qt::Key_Return);
  EXPECT_EQ(Items(w.List1), (QStringList{"Scanner", "Mail", "Bank", "Web Browser"}));
  EXPECT_EQ(session.Project.ToolTable[4], "Web Browser");
  EXPECT_TRUE(w.txtn->text().isEmpty());
  EXPECT_EQ(w.List1->currentRow(), 0);

  QTest::keyClicks(w.txtn, "mail");
  w.Pages().Command6->click();
  EXPECT_EQ(boxes.shown.back().text, "A tool with that name already exists.");
  EXPECT_EQ(w.txtn->text(), "mail");
  EXPECT_EQ(w.List1->count(), 4);
}

TEST_F(ToolPagesViewTest, MoveButtonsKeepTheMovedToolSelected) {
  ToolDesignerWindow& w = Open();
  EXPECT_EQ(w.Pages().Command8->toolTip(), "Move selected item up");
  EXPECT_EQ(w.Pages().Command21->toolTip(), "Move selected item down");
  EXPECT_EQ(w.Pages().Command20->toolTip(), "Move selected item to top");
  ASSERT_EQ(w.Designer().SelectedTool, "Scanner");
  w.List1->setCurrentRow(2);  // draws Bank
  ASSERT_EQ(w.Designer().SelectedTool, "Bank");
  w.Pages().Command8->click();
  EXPECT_EQ(Items(w.List1), (QStringList{"Scanner", "Bank", "Mail"}));
  EXPECT_EQ(w.List1->currentRow(), 1);
  // The refill's selections drew nothing: the canvas still shows Bank.
  EXPECT_EQ(w.Designer().SelectedTool, "Bank");
  EXPECT_EQ(w.Canvas()->ControlWidget(1), nullptr);
  w.Pages().Command20->click();
  EXPECT_EQ(Items(w.List1), (QStringList{"Bank", "Scanner", "Mail"}));
  EXPECT_EQ(w.List1->currentRow(), 0);
  w.Pages().Command21->click();
  EXPECT_EQ(Items(w.List1), (QStringList{"Scanner", "Bank", "Mail"}));
  EXPECT_EQ(w.List1->currentRow(), 1);
  EXPECT_EQ(session.Project.ToolTable[2], "Bank");
  // A click after the moves draws as usual.
  w.List1->setCurrentRow(2);
  EXPECT_EQ(w.Designer().SelectedTool, "Mail");
  EXPECT_NE(w.Canvas()->ControlWidget(1), nullptr);
}

TEST_F(ToolPagesViewTest, AssignOpensTheSelectedTrigger) {
  ToolDesignerWindow& w = Open();
  w.Pages().Command16->click();
  EXPECT_EQ(boxes.shown.back().title, "Hello");
  EXPECT_TRUE(calls.empty());
  actionReply = "action:PRINT [hi]`";
  w.List4->setCurrentRow(2);
  w.Pages().Command16->click();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].ActionEditorSubName, "CLOSE");
  EXPECT_EQ(session.Project.ToolSubTable[1][0], "scanner:close");
}

TEST_F(ToolPagesViewTest, VariablesAddSortedAndFromTheActionEditor) {
  ToolDesignerWindow& w = Open();
  w.SSTab1->setCurrentIndex(3);
  w.Text1->setText("Alpha");
  w.Text2->setText("1");
  w.Pages().Command13->click();
  w.Text1->setText("$list(1)");
  w.Text2->setText("x");
  w.Pages().Command13->click();
  EXPECT_EQ(Items(w.List3), (QStringList{"$alpha=1", "$list(0)=x", "$list(1)=x", "$score=10"}));
  EXPECT_TRUE(w.Text1->text().isEmpty());

  // The editor's name may be longer than the box lets one type.
  w.Pages().AddXVar("a_very_long_variable_name_here", "0");
  EXPECT_TRUE(Items(w.List3).contains("$a_very_long_variable_name_here=0"));

  testing::ClickRow(w.List3, 0);
  ASSERT_EQ(testing::Focused(), w.List3);
  testing::Key(Qt::Key_Delete);
  EXPECT_EQ(boxes.shown.back().title, "Remove");
  EXPECT_FALSE(Items(w.List3).contains("$a_very_long_variable_name_here=0"));
  EXPECT_EQ(w.List3->currentRow(), 0);

  w.Pages().Command33->click();
  EXPECT_EQ(boxes.shown.back().title, "Special Variables");
}

TEST_F(ToolPagesViewTest, AQlobClickShowsItsCodeAndTypingEnablesSave) {
  ToolDesignerWindow& w = Open();
  w.SSTab1->setCurrentIndex(4);
  EXPECT_EQ(w.elq->text(), "None Selected");
  EXPECT_FALSE(w.Command34->isEnabled());
  EXPECT_EQ(w.cfunctions->currentText(), "FUNCTIONS");
  QListWidgetItem* scan = w.qlist->item(0);
  QTest::mouseClick(w.qlist->viewport(), Qt::LeftButton, {}, w.qlist->visualItemRect(scan).center());
  EXPECT_EQ(w.elq->text(), "SCAN ");
  EXPECT_EQ(w.Text5->toPlainText(), "\n     PRINT [a]\n\n for $i = 1 to 3\n\n next $i\n");
  EXPECT_FALSE(w.Command34->isEnabled());

  w.Text5->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.Text5, "WAIT [5]");
  EXPECT_TRUE(w.Command34->isEnabled());
  w.Command34->click();
  EXPECT_EQ(session.Project.QlobTable[1], "SCAN PRINT [a]` for $i = 1 to 3` next $i` WAIT [5]`");
  EXPECT_FALSE(w.Command34->isEnabled());
  EXPECT_EQ(w.qlist->item(0)->text(), "SCAN PRINT [a]` for $i = 1 to 3` next $i` WAIT [5]`");
}

TEST_F(ToolPagesViewTest, FunctionsInsertAtTheCaret) {
  ToolDesignerWindow& w = Open();
  w.SSTab1->setCurrentIndex(4);
  w.Text5->setPlainText("AB");
  QTextCursor c = w.Text5->textCursor();
  c.setPosition(1);
  w.Text5->setTextCursor(c);
  int entry = -1, separator = -1;
  for (int i = 0; i < w.cfunctions->count(); ++i) {
    if (entry < 0 && w.cfunctions->itemText(i).startsWith("WAIT")) entry = i;
    if (separator < 0 && w.cfunctions->itemText(i).trimmed().isEmpty()) separator = i;
  }
  ASSERT_GE(entry, 0);
  const QString wait = w.cfunctions->itemText(entry).trimmed();
  emit w.cfunctions->activated(entry);
  EXPECT_EQ(w.Text5->toPlainText(), "A\n " + wait + "\nB");
  EXPECT_EQ(ClipboardText(), "\n " + wait + "\n");
  if (separator >= 0) {
    emit w.cfunctions->activated(separator);
    EXPECT_EQ(w.Text5->toPlainText(), "A\n " + wait + "\nB");
  }

  // A typed template with "=" stands behind five blanks.
  w.cfunctions->setEditText("$x = RETURN_MID [a] [1] [2]");
  QTest::keyClick(w.cfunctions->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(w.Text5->toPlainText().contains("\n     $x = RETURN_MID [a] [1] [2]\n"));
}

TEST_F(ToolPagesViewTest, NewQlobRemoveAndDoubleClick) {
  ToolDesignerWindow& w = Open();
  w.SSTab1->setCurrentIndex(4);
  boxes.inputs.push_back(QStringLiteral("net scan"));
  w.Command31->click();
  EXPECT_EQ(Items(w.qlist), (QStringList{"SCAN PRINT [a]`for $i = 1 to 3`next $i`", "ALARM", "NET_SCAN"}));
  EXPECT_EQ(session.Project.QlobTable[3], "net_scan");

  actionReply = "action:PLAY_SOUND [beep]`";
  QListWidgetItem* alarm = w.qlist->item(1);
  w.qlist->setCurrentItem(alarm);
  emit w.qlist->itemDoubleClicked(alarm);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].ActionEditorTool, "Qlob");
  EXPECT_EQ(session.Project.QlobTable[2], "ALARM PLAY_SOUND [beep]`");
  EXPECT_EQ(w.qlist->item(1)->text(), "ALARM PLAY_SOUND [beep]`");
  EXPECT_TRUE(w.elq->text().isEmpty());

  w.qlist->setCurrentRow(2);
  w.Command32->click();
  EXPECT_EQ(w.qlist->count(), 2);
  EXPECT_TRUE(session.Project.QlobTable[3].empty());
}

}  // namespace
}  // namespace zel
