/*
 * Drives the real element picker and condition dialog through an ActionEditorHost, which draws
 * tools onto the picker's surface and records message boxes instead of showing them. Each test
 * fills the host's ProjectModel with Put rows, queues a step with WhenModal, then calls
 * PickElement or AddCondition. That call runs the dialog modally, so the step must be queued
 * before it. The step clicks, hovers or types on the widgets the dialog actually built. The test
 * then checks what came back: the picked value and the tool text, or the condition string and the
 * conditions list, plus any boxes recorded.
 */
#include "actions/element_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "actions/action_script.h"
#include "actions/condition_dialog.h"
#include "platform/textcodec.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"

namespace zel::testing {
namespace {

// Draws with the design canvas, as the editor's host does.
class DrawingHost : public ActionEditorHost {
 public:
  ProjectModel project;
  ScriptedMessageBoxes boxes;
  const ProjectModel& Project() override { return project; }
  MessageBoxes& Boxes() override { return boxes; }
  Text SelectedTool() override { return "Mail"; }
  void AddNewVariable(std::string_view, std::string_view) override {}
  // Draws from the host's own project, so rows a test body changes after SetUp, as in
  // ElementsBeyondFreeRowsAreDrawn, are what the picker shows.
  std::vector<SurfaceControl> DrawTool(QWidget* surface, std::string_view tool,
                                       const RenderRules& rules) override {
    return DrawToolOnSurface(surface, project, tool, rules);
  }
};

// Each field is stored as "name:value" text. The kind gets the row appended, so row 3 "qonsole"
// becomes "qonsole:3". The owner keeps the case it is given ("mail", "MAIL"), and the tests expect
// those rows to be drawn under "Mail" all the same. ElementCount only grows to the highest row
// put, so skipped rows such as 5 stay inside the counted range as empty rows.
void Put(ProjectModel& p, int row, const char* name, const char* tool, const char* kind, int left, int top,
         const char* caption = nullptr) {
  ElementRow& r = p.ElementTable[row];
  r[kElementNameColumn] = name;
  r[kElementOwnerColumn] = Text("atool:") + tool;
  r[kElementKindColumn] = Text(kind) + ":" + std::to_string(row);
  r[4] = "left:" + std::to_string(left);
  r[5] = "top:" + std::to_string(top);
  r[6] = "width:1200";
  r[7] = "height:600";
  if (caption) r[8] = Text("caption:") + caption;
  if (row > p.ElementCount) p.ElementCount = row;
}

class Picker : public ::testing::Test {
 protected:
  // The "-" in row 2 is not offered: in the tool list, row 1 is "Mailbox". Rows 2 and 3 differ
  // from "Mail" only in case. Row 6 belongs to another tool, row 7 has a kind with no drawing, and
  // row 8 points at a missing picture. The two $Arr entries become a single list item.
  void SetUp() override {
    ProjectModel& p = host.project;
    p.ToolTable[1] = "Mail";
    p.ToolTable[2] = "-";
    p.ToolTable[3] = "Mailbox";
    Put(p, 1, " Foo ", "Mail", "button", 240, 240, "Send");
    Put(p, 2, "Status", "mail", "label", 240, 1200, "Ready");
    Put(p, 3, "con", "MAIL", "qonsole", 2400, 240);
    Put(p, 4, "Inbox", "Mail", "list", 2400, 1200);
    Put(p, 6, "BoxButton", "Mailbox", "button", 240, 240, "Open");
    Put(p, 7, "odd", "Mail", "gauge", 0, 0);  // a kind no window draws
    Put(p, 8, "pic", "Mail", "image", 4000, 240);
    p.ElementTable[8][9] = "datafield:no-such-picture.png";
    p.ProjectVariables[1] = {"$Money", "1"};
    p.ProjectVariables[2] = {"$Arr(1)", "a"};
    p.ProjectVariables[3] = {"$Arr(2)", "b"};
  }
  // Opens the picker on a tool, runs a step in it and returns the exchange.
  std::pair<Text, Text> Run(const char* tool, std::function<void(ElementPicker*)> step) {
    // value carries the tool name in and the picked name out. caption carries the function text in
    // and the chosen tool out, e.g. "message" shows as "MESSAGE" and returns as "mail".
    Text value = tool, caption = "message";
    // A step that stopped early still closes the picker.
    WhenModal<ElementPicker>([step](ElementPicker* d) {
      step(d);
      if (d->isVisible()) d->reject();
    });
    // Blocks until the picker closes; the queued step runs once it is shown.
    host.PickElement(value, caption, nullptr);
    return {value, caption};
  }
  DrawingHost host;
};

TEST_F(Picker, ClickingAnElementGivesItsNameTrimmedInLowerCase) {
  auto [value, caption] = Run("MAIL", [](ElementPicker* d) {
    // "MAIL" is found in the tool list whatever its case, while the title uses the lowercased
    // name.
    EXPECT_EQ(d->windowTitle(), "Function on mail");
    EXPECT_EQ(d->functionLabel->text(), "MESSAGE");
    EXPECT_EQ(d->toolList->currentItem()->text(), "Mail");
    ASSERT_NE(d->DrawnControl(1), nullptr);
    // DrawnControl gives null for any row that was not drawn for the current tool.
    EXPECT_EQ(d->DrawnControl(6), nullptr);  // another tool's element
    // Hover shows the stored name; a qonsole shows none and the last stays.
    Hover(d->DrawnControl(2));
    EXPECT_EQ(d->hoverLabel->text(), "Status");
    Hover(d->DrawnControl(3));
    EXPECT_EQ(d->hoverLabel->text(), "Status");
    Click(d->DrawnControl(1));
  });
  // The stored name " Foo " comes back trimmed and lowercased.
  EXPECT_EQ(value, "foo");
  // Without a switch of tools, the caption returns the tool lowercased rather than as listed.
  EXPECT_EQ(caption, "mail");
}

TEST_F(Picker, EveryKindPicksTheWayItShould) {
  struct Case {
    int row;
    Qt::MouseButton button;
    const char* picked;
  } cases[] = {
      {2, Qt::LeftButton, "status"},
      {3, Qt::LeftButton, "con"},     // a qonsole is pickable
      {4, Qt::RightButton, "inbox"},  // a list by any button going down
      {8, Qt::LeftButton, "pic"},     // an image without its picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked);
    auto [value, caption] = Run("Mail", [&](ElementPicker* d) {
      QWidget* w = d->DrawnControl(c.row);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      // Clicks with the case's mouse button; the pick then closes the picker, so Run's close-up
      // does nothing.
      Click(w, {}, c.button);
    });
    EXPECT_EQ(value, c.picked);
  }
  // A right click on a button picks nothing; the picker stays open.
  auto [value, caption] = Run("Mail", [](ElementPicker* d) {
    // The left-button cases above pick, but this same control under a right click leaves the value
    // empty.
    RightClick(d->DrawnControl(1));
    EXPECT_TRUE(d->isVisible());
    d->cancelButton->click();
  });
  EXPECT_EQ(value, "");
}

TEST_F(Picker, SwitchingToolsRedrawsAndReportsTheToolAsListed) {
  auto [value, caption] = Run("mail", [](ElementPicker* d) {
    ClickRow(d->toolList, 1);  // "Mailbox"
    EXPECT_EQ(d->DrawnControl(1), nullptr);
    ASSERT_NE(d->DrawnControl(6), nullptr);
    Click(d->DrawnControl(6));
  });
  EXPECT_EQ(value, "boxbutton");
  // After switching through the list, the caption reports the tool as listed ("Mailbox"), not
  // lowercased as in the tests above.
  EXPECT_EQ(caption, "Mailbox");
}

TEST_F(Picker, DoubleClickPicksAVariable) {
  auto [value, caption] = Run("Mail", [](ElementPicker* d) {
    // Two items: "$Money", then one "$Arr(?)" standing for both $Arr(1) and $Arr(2).
    ASSERT_EQ(d->variableList->count(), 2);
    EXPECT_EQ(d->variableList->item(1)->text(), "$Arr(?)");
    DoubleClick(d->variableList->viewport(),
                d->variableList->visualItemRect(d->variableList->item(1)).center());
  });
  // A picked variable is lowercased like an element name.
  EXPECT_EQ(value, "$arr(?)");
  EXPECT_EQ(caption, "mail");
}

TEST_F(Picker, CancelAndTheCloseBoxPickNothing) {
  auto cancelled = Run("Mail", [](ElementPicker* d) {
    d->toolList->setCurrentRow(1);
    d->cancelButton->click();
  });
  // Cancel gives no value, yet the caption still reports the tool that was selected at that
  // moment.
  EXPECT_EQ(cancelled.first, "");
  EXPECT_EQ(cancelled.second, "Mailbox");
  auto closed = Run("Mail", [](ElementPicker* d) { d->close(); });
  EXPECT_EQ(closed.first, "");
  // Closing without a change of tool leaves the opening tool, lowercased.
  EXPECT_EQ(closed.second, "mail");
}

TEST_F(Picker, ElementsBeyondFreeRowsAreDrawn) {
  ProjectModel& p = host.project;
  // Only the table is emptied; ElementCount keeps SetUp's 8 until the Put of row 9 raises it. The
  // only filled rows are then 3 and 9, with empty ones before, between and after.
  p.ElementTable = {};
  Put(p, 3, "first", "Mail", "label", 240, 240, "one");
  Put(p, 9, "later", "Mail", "button", 240, 1200, "two");
  auto [value, caption] = Run("Mail", [](ElementPicker* d) {
    EXPECT_NE(d->DrawnControl(3), nullptr);
    ASSERT_NE(d->DrawnControl(9), nullptr);
    Click(d->DrawnControl(9));
  });
  EXPECT_EQ(value, "later");
}

TEST_F(Picker, AToolOfNoNameStillOffersVariables) {
  // With no tools at all, nothing is listed or drawn, but the variable list is still filled and
  // the caption returns the text it was given.
  host.project.ToolTable = {};
  auto [value, caption] = Run("nothing here", [](ElementPicker* d) {
    EXPECT_EQ(d->toolList->count(), 0);
    EXPECT_EQ(d->toolList->currentRow(), -1);
    EXPECT_TRUE(d->Drawn().empty());
    DoubleClick(d->variableList->viewport(),
                d->variableList->visualItemRect(d->variableList->item(0)).center());
  });
  EXPECT_EQ(value, "$money");
  EXPECT_EQ(caption, "nothing here");
}

// One variable and one button, so each pick list holds two entries, sorted as "_$Money" then
// "scanbutton (Scan)".
class Condition : public ::testing::Test {
 protected:
  void SetUp() override {
    host.project.ProjectVariables[1] = {"$Money", "1"};
    Put(host.project, 1, "scanbutton", "Mail", "button", 0, 0, "Scan");
  }
  DrawingHost host;
};

TEST_F(Condition, PickedEntriesFillTheOperands) {
  ListItems conditions = {"None"};
  WhenModal<ConditionDialog>([](ConditionDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Add Condition");
    // Defaults checked: operator "=", loop off, loop end "10".
    EXPECT_EQ(d->operatorList->currentItem()->text(), "=");
    EXPECT_FALSE(d->loopCheck->isChecked());
    EXPECT_EQ(d->loopEndEdit->text(), "10");
    ASSERT_EQ(d->leftPickList->count(), 2);
    d->leftPickList->setCurrentRow(1);  // "scanbutton (Scan)"
    EXPECT_EQ(d->leftOperandEdit->text(), "scanbutton");
    d->rightPickList->setCurrentRow(0);  // "_$Money"
    EXPECT_EQ(d->rightOperandEdit->text(), "_$Money");
    // Row 2 of the operator list is ">", as the result below shows.
    d->operatorList->setCurrentRow(2);
    d->addButton->click();
  });
  // Without a loop, the condition is only returned; the list passed in keeps just "None".
  EXPECT_EQ(host.AddCondition(conditions, nullptr), "scanbutton > _$Money");
  EXPECT_EQ(conditions, ListItems{"None"});
}

TEST_F(Condition, RefusalsKeepTheDialogOpen) {
  ListItems conditions = {"None", "x = 1"};
  WhenModal<ConditionDialog>([this](ConditionDialog* d) {
    d->leftOperandEdit->setText("x");
    // Operands that are only blanks count as empty.
    d->rightOperandEdit->setText("   ");
    d->addButton->click();
    ASSERT_EQ(host.boxes.shown.size(), 1u);
    EXPECT_EQ(host.boxes.shown[0].text, "All fields must be complete.");
    EXPECT_EQ(host.boxes.shown[0].title, "Error");
    EXPECT_EQ(host.boxes.shown[0].icon, MsgIcon::Information);
    d->rightOperandEdit->setText("1");
    d->loopCheck->setChecked(true);
    // "1e30" is taken as a number far beyond the allowed run and refused, not read as text.
    d->loopEndEdit->setText("1e30");
    d->addButton->click();
    ASSERT_EQ(host.boxes.shown.size(), 2u);
    EXPECT_EQ(host.boxes.shown[1].text, "The loop can add at most 1000 conditions.");
    EXPECT_TRUE(d->isVisible());
    d->loopEndEdit->setText("3");
    d->addButton->click();
  });
  EXPECT_EQ(host.AddCondition(conditions, nullptr), "x = 1");
  // The returned "x = 1" is not added to the list. The loop appends x = 2 and x = 3 after the
  // existing entries and does not merge them with the "x = 1" already there.
  EXPECT_EQ(conditions, (ListItems{"None", "x = 1", "x = 2", "x = 3"}));
}

// Typed operands that the game would split or cut are refused by name.
TEST_F(Condition, OperandsTheGameWouldMisreadAreRefused) {
  struct Case {
    const char *left, *right, *refusal;
  } cases[] = {
      {"$a<", "5",
       "The left operand cannot contain the < character: the game reads <, > and = as the comparison"},
      {"$name", "x=y", "The right operand cannot contain the = character"},
      {"$a", "{1}", "The right operand cannot contain the { character"},
      {"$t", "12:30", "The right operand cannot contain the : character"},
      {"$a", "`", "The right operand cannot contain the ` character"},
      {"$gold", "100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.left) + " " + c.right);
    host.boxes.shown.clear();
    ListItems conditions;
    WhenModal<ConditionDialog>([&c](ConditionDialog* d) {
      // The characters are typed into the real edits, and the edits accept them. The refusal
      // therefore comes from the Add button's check, not from the input field.
      for (auto [box, text] :
           {std::pair{d->leftOperandEdit, c.left}, std::pair{d->rightOperandEdit, c.right}}) {
        Click(box);
        Type(QString::fromLatin1(text));
        EXPECT_EQ(box->text(), QString::fromLatin1(text));
      }
      Click(d->addButton);
      // A refusal keeps the dialog open for the mend.
      if (d->isVisible()) d->cancelButton->click();
    });
    const Text made = host.AddCondition(conditions, nullptr);
    // An empty refusal marks the one case that must be accepted.
    if (*c.refusal) {
      ASSERT_EQ(host.boxes.shown.size(), 1u);
      EXPECT_EQ(host.boxes.shown[0].title, "Error");
      // Only the opening of the message is fixed, since the first case's message runs on past the
      // text given.
      EXPECT_TRUE(host.boxes.shown[0].text.startsWith(QLatin1String(c.refusal)))
          << FromQt(host.boxes.shown[0].text);
      EXPECT_EQ(made, "");
    } else {
      EXPECT_TRUE(host.boxes.shown.empty());
      EXPECT_EQ(made, Text(c.left) + " = " + c.right);
    }
  }
}

TEST_F(Condition, CancelAndCloseLeaveTheListAsItWas) {
  ListItems conditions = {"None"};
  WhenModal<ConditionDialog>([](ConditionDialog* d) {
    d->leftOperandEdit->setText("x");
    d->rightOperandEdit->setText("1");
    // Even with the loop checked, cancel appends nothing.
    d->loopCheck->setChecked(true);
    d->cancelButton->click();
  });
  EXPECT_EQ(host.AddCondition(conditions, nullptr), "");
  WhenModal<ConditionDialog>([](ConditionDialog* d) { d->close(); });
  EXPECT_EQ(host.AddCondition(conditions, nullptr), "");
  EXPECT_EQ(conditions, ListItems{"None"});
}

// The editor's own buttons open the real dialogs through the host.
TEST_F(Condition, TheEditorUsesBothDialogs) {
  host.project.ToolTable[1] = "Mail";
  ActionEditorCall call{"action:", "Mail", "1", ""};
  // Built directly instead of opened modally, so its button clicks run the dialogs one after
  // another in this thread.
  ActionEditorWindow w(call, host);
  auto lconItems = [&w] {
    ListItems out;
    for (int i = 0; i < w.conditionList->count(); ++i)
      out.push_back(FromQt(w.conditionList->item(i)->text()));
    return out;
  };
  WhenModal<ConditionDialog>([](ConditionDialog* d) {
    d->leftOperandEdit->setText("x");
    d->cancelButton->click();
  });
  w.addConditionButton->click();
  EXPECT_EQ(lconItems(), ListItems{"None"});
  WhenModal<ConditionDialog>([](ConditionDialog* d) {
    d->leftOperandEdit->setText("x");
    d->rightOperandEdit->setText("1");
    d->loopCheck->setChecked(true);
    d->loopEndEdit->setText("3");
    d->addButton->click();
  });
  w.addConditionButton->click();
  EXPECT_EQ(lconItems(), (ListItems{"None", "x = 1", "x = 2", "x = 3"}));

  // Picks the RETURN_LENGTH function so that the get-element button has a box to fill.
  for (int i = 0; i < w.functionList->count(); ++i)
    if (FunctionNameOf(FromQt(w.functionList->item(i)->text())) == "RETURN_LENGTH")
      w.functionList->setCurrentRow(i);
  WhenModal<ElementPicker>([](ElementPicker* d) {
    ASSERT_NE(d->DrawnControl(1), nullptr);
    Click(d->DrawnControl(1));
  });
  w.getElementButton->click();
  ASSERT_NE(w.boxLists[6]->currentItem(), nullptr);
  // The picked name lands in the box as the matching "name (caption)" entry from the pick list.
  EXPECT_EQ(w.boxLists[6]->currentItem()->text(), "scanbutton (Scan)");
}

}  // namespace
}  // namespace zel::testing
