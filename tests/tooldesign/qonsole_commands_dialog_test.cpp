#include "tooldesign/qonsole_commands_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "platform/modal_driver.h"
#include "person_input.h"
#include "platform/textcodec.h"
#include "script/catalogue.h"
#include "tooldesign/model/qonsole_commands.h"

namespace zel {
namespace {

using namespace zel::testing;

constexpr const char* kBuiltIns =
    "commandlist:DATE (Show the current date.)`HELP (Show available system commands.)`"
    "NOW (Show the current time and date.)`TIME (Show the current time.)`";

ListItems ItemsOf(const QListWidget* list) {
  ListItems out;
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQt(list->item(i)->text()));
  return out;
}

void Choose(QListWidget* list, const char* text) {
  const auto found = list->findItems(QLatin1String(text), Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text;
  list->setCurrentItem(found.first());
}

// Which parameter boxes stand, and the labels beside them.
struct Boxes {
  std::vector<bool> shown;
  std::vector<QString> labels;
  bool operator==(const Boxes&) const = default;
};
Boxes BoxesOf(const QonsoleCommandsDialog& d) {
  Boxes b;
  QLineEdit* boxes[] = {d.p1, d.p2, d.p3, d.p4};
  QLabel* labels[] = {d.l1, d.l2, d.l3, d.l4};
  for (int i = 0; i < 4; ++i) {
    const bool shown = !boxes[i]->isHidden();
    EXPECT_EQ(!d.ll[i]->isHidden(), shown) << i;
    EXPECT_EQ(!labels[i]->isHidden(), shown) << i;
    b.shown.push_back(shown);
    if (shown) b.labels.push_back(labels[i]->text());
  }
  return b;
}

class QonsoleDialog : public ::testing::Test {
 protected:
  ScriptedMessageBoxes boxes;
  std::vector<QString> Messages() const {
    std::vector<QString> out;
    for (const auto& s : boxes.shown) out.push_back(s.text);
    return out;
  }
};

TEST_F(QonsoleDialog, OpensOnTheDefaultPageWithTheStoredCommands) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Set Qonsole Commands"));
  EXPECT_EQ(d.objectName(), QStringLiteral("zQonsoleCommands"));
  const ListItems builtIns(BuiltInConsoleCommands().begin(), BuiltInConsoleCommands().end());
  EXPECT_EQ(ItemsOf(d.List1), builtIns);
  EXPECT_EQ(ItemsOf(d.List2), builtIns);
  EXPECT_EQ(d.stab->currentIndex(), 0);
  EXPECT_EQ(d.stab->tabText(0), QStringLiteral("Default Commands"));
  EXPECT_EQ(d.stab->tabText(1), QStringLiteral("Custom Commands"));
  EXPECT_EQ(BoxesOf(d), (Boxes{{false, false, false, false}, {}}));
  EXPECT_EQ(d.Text2->text(), QStringLiteral("This command does..."));
  std::vector<Text> actions;
  FillCommandList(actions, true);
  EXPECT_EQ(ItemsOf(d.clist), actions);  // separators stay as empty rows
  EXPECT_EQ(d.QonsoleCommandsText(), StripCommandListKey(kBuiltIns));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QonsoleDialog, OpensWithWhatCanBeRead) {
  Text many = "commandlist:";
  for (int i = 1; i <= 300; ++i) many += "C" + NumberText(i) + "`";
  struct Case {
    const char* what;
    Text cell;
    size_t listed;
  } cases[] = {
      {"no key", "A`B`", 2},
      {"blanks and backquotes", "commandlist:  ` `` `", 0},
      {"empty", "", 0},
      {"300 commands", many, 120},
      {"no blanks or equals", "commandlist:abc`def", 2},
      {"a long name", "commandlist:" + Text(1000, 'N') + " () = EXIT_GAME`", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QonsoleCommandsDialog d(c.cell, boxes);
    EXPECT_EQ(static_cast<size_t>(d.List1->count()), c.listed);
  }
}

TEST_F(QonsoleDialog, ChoosingACommandShowsABoxPerParameter) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  d.stab->setCurrentIndex(1);
  struct Case {
    const char* signature;
    Boxes boxes;
  } cases[] = {
      {"MESSAGE [:TITLE] [:TEXT]", {{true, true, false, false}, {":TITLE", ":TEXT"}}},
      {"QLOB_COUNTER [:QLOB-FINALE] [:QLOB-INTERVAL] [:START-VARIABLE] [:SPEED-MS*10] [:AUDIO]",
       {{true, true, true, true}, {":QLOB-FINALE", ":QLOB-INTERVAL", ":START-VARIABLE", ":SPEED-MS*10"}}},
      {"", {{false, false, false, false}, {}}},  // a separator
      {"OPEN [:TOOL]", {{true, false, false, false}, {":TOOL"}}},
      {"EXIT_GAME", {{false, false, false, false}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature);
    Choose(d.clist, c.signature);
    EXPECT_EQ(BoxesOf(d), c.boxes);
  }
}

TEST_F(QonsoleDialog, AddOnTheCustomPageListsTheEntryAndKeepsTheBoxes) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  d.stab->setCurrentIndex(1);
  Choose(d.clist, "MESSAGE [:TITLE] [:TEXT]");
  d.Text1->setText(QStringLiteral("scan it"));
  d.p1->setText(QStringLiteral("t"));
  d.p2->setText(QStringLiteral(" m "));
  d.Command1->click();
  d.Command1->click();  // no test for a name already listed
  ASSERT_EQ(d.List1->count(), 6);
  EXPECT_EQ(ItemsOf(d.List1)[4], "SCANIT [T] [M] (This command does...) = MESSAGE");
  EXPECT_EQ(ItemsOf(d.List1)[5], ItemsOf(d.List1)[4]);
  EXPECT_EQ(d.Text1->text(), QStringLiteral("scanit"));
  EXPECT_EQ(d.p2->text(), QStringLiteral("m"));
  EXPECT_EQ(d.Text2->text(), QStringLiteral("This command does..."));

  Choose(d.clist, "EXIT_GAME");
  d.Text1->setText(QStringLiteral("quit"));
  d.Text2->setText(QStringLiteral("Leaves the game."));
  d.Command1->click();
  EXPECT_EQ(ItemsOf(d.List1).back(), "QUIT (Leaves the game.) = EXIT_GAME");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QonsoleDialog, AddAnswersWithItsMessagesInOrder) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  d.stab->setCurrentIndex(1);
  d.Text1->setText(QStringLiteral("a b"));
  d.Command1->click();  // nothing chosen
  EXPECT_EQ(d.Text1->text(), QStringLiteral("a b"));
  Choose(d.clist, "");
  d.Command1->click();  // a separator
  Choose(d.clist, "MESSAGE [:TITLE] [:TEXT]");
  d.Text1->clear();
  d.p2->setText(QStringLiteral("m"));
  d.Command1->click();
  d.p1->setText(QStringLiteral("t"));
  d.p2->setText(QStringLiteral("   "));
  d.Command1->click();
  EXPECT_EQ(d.p2->text(), QString());
  d.p2->setText(QStringLiteral("m"));
  d.Command1->click();
  d.Text1->setText(QStringLiteral("scan=it"));
  d.Command1->click();
  d.Text1->setText(QStringLiteral("scan"));
  d.Text2->setText(QStringLiteral("Runs a = b"));
  d.Command1->click();
  EXPECT_EQ(Messages(), (std::vector<QString>{
                            QStringLiteral("You must select a function to link this command to (list on the right)"),
                            QStringLiteral("You must select a function to link this command to (list on the right)"),
                            QStringLiteral("The name for parameter 1 can't be empty!"),
                            QStringLiteral("The name for parameter 2 can't be empty!"),
                            QStringLiteral("The name for this command can't be empty!"),
                            QStringLiteral("Use only letters, digits, - and _ in command and parameter names."),
                            QStringLiteral("The help string can't hold = or `."),
                        }));
  for (const auto& s : boxes.shown) {
    EXPECT_EQ(s.title, QStringLiteral("Error"));
    EXPECT_EQ(s.icon, MsgIcon::Information);
    EXPECT_EQ(s.buttons, MsgButtons::Ok);
  }
  EXPECT_EQ(d.List1->count(), 4);
}

TEST_F(QonsoleDialog, AddOnTheDefaultPageTakesTheChosenBuiltInUpTo120Commands) {
  QonsoleCommandsDialog d("", boxes);
  d.Command1->click();  // nothing chosen: nothing happens
  Choose(d.List2, "HELP (Show available system commands.)");
  d.Command1->click();
  d.Command1->click();
  EXPECT_EQ(ItemsOf(d.List1), (ListItems{"HELP (Show available system commands.)",
                                         "HELP (Show available system commands.)"}));
  EXPECT_TRUE(boxes.shown.empty());

  Text full;
  for (int i = 1; i <= 130; ++i) full += "C" + NumberText(i) + "`";
  QonsoleCommandsDialog e(full, boxes);
  ASSERT_EQ(e.List1->count(), 120);
  Choose(e.List2, "TIME (Show the current time.)");
  e.Command1->click();
  e.stab->setCurrentIndex(1);
  Choose(e.clist, "EXIT_GAME");
  e.Text1->setText(QStringLiteral("quit"));
  e.Command1->click();
  EXPECT_EQ(e.List1->count(), 120);
  EXPECT_EQ(Messages(), (std::vector<QString>(2, QStringLiteral("A qonsole takes at most 120 commands."))));
}

TEST_F(QonsoleDialog, RemoveAndTheDeleteKeyAskFirst) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  boxes.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
  d.List1->setCurrentRow(1);
  d.Command2->click();  // No
  EXPECT_EQ(d.List1->count(), 4);
  d.Command2->click();  // Yes
  EXPECT_EQ(ItemsOf(d.List1), (ListItems{"DATE (Show the current date.)", "NOW (Show the current time and date.)",
                                         "TIME (Show the current time.)"}));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text,
            QStringLiteral("Would you like to remove this item?\n\nHELP (Show available system commands.)"));
  EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Remove"));
  EXPECT_EQ(boxes.shown[1].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::YesNo);

  ShowActive(&d);
  ClickRow(d.List1, 0);
  ASSERT_EQ(Focused(), d.List1);
  Key(Qt::Key_Delete);
  EXPECT_EQ(d.List1->count(), 2);
  EXPECT_EQ(boxes.shown.back().text,
            QStringLiteral("Would you like to remove this item?\n\nDATE (Show the current date.)"));

  d.List1->clearSelection();
  d.Command2->click();  // still asks; Yes removes nothing
  EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Would you like to remove this item?\n\n"));
  EXPECT_EQ(d.List1->count(), 2);
}

TEST_F(QonsoleDialog, EachWayOutHandsItsTextBack) {
  enum How { Save, SaveEmptied, Cancel, CloseBox, Escape };
  struct Case {
    How how;
    const char* what;
    Text result;
  } cases[] = {
      {Save, "save", "DATE (Show the current date.)`HELP (Show available system commands.)`"
                     "NOW (Show the current time and date.)`TIME (Show the current time.)`QUIT () = EXIT_GAME`"},
      {SaveEmptied, "save with nothing left", ""},
      {Cancel, "cancel", ""},
      {CloseBox, "close box", StripCommandListKey(kBuiltIns)},
      {Escape, "escape", StripCommandListKey(kBuiltIns)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WhenModal<QonsoleCommandsDialog>([how = c.how](QonsoleCommandsDialog* d) {
      // Every way out comes after an edit.
      d->stab->setCurrentIndex(1);
      Choose(d->clist, "EXIT_GAME");
      d->Text1->setText(QStringLiteral("quit"));
      d->Text2->clear();
      d->Command1->click();
      if (how == SaveEmptied) d->List1->clear();
      if (how == Save || how == SaveEmptied) d->Command3->click();
      if (how == Cancel) d->Command4->click();
      if (how == CloseBox) d->close();
      if (how == Escape) Key(Qt::Key_Escape);
    });
    EXPECT_EQ(EditQonsoleCommands(kBuiltIns, boxes), c.result);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(QonsoleDialog, EveryOpeningStartsFresh) {
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    WhenModal<QonsoleCommandsDialog>([](QonsoleCommandsDialog* d) {
      EXPECT_EQ(d->stab->currentIndex(), 0);
      EXPECT_EQ(d->Text2->text(), QStringLiteral("This command does..."));
      EXPECT_EQ(d->List1->count(), 1);
      EXPECT_TRUE(d->p1->isHidden());
      d->stab->setCurrentIndex(1);
      Choose(d->clist, "OPEN [:TOOL]");
      d->Text2->setText(QStringLiteral("changed"));
      d->List1->addItem(QStringLiteral("X"));
      d->Command4->click();
    });
    EXPECT_EQ(EditQonsoleCommands("commandlist:DATE (d)`", boxes), "");
  }
}

}  // namespace
}  // namespace zel
