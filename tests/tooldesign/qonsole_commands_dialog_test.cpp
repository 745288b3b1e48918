/*
 * Drives the Qonsole commands dialog directly through its widgets, with a scripted message box
 * host in place of real message boxes. The dialog is built from a stored cell of backtick-ended
 * entries, optionally after a "commandlist:" key. The tests check which entries are listed, which
 * parameter boxes show, the order and form of the messages, and the text that EditQonsoleCommands
 * hands back for each way of leaving the modal dialog, run through WhenModal.
 */
#include "tooldesign/qonsole_commands_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "platform/textcodec.h"
#include "script/catalogue.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"
#include "tooldesign/model/qonsole_commands.h"

namespace zel::testing {
namespace {

// Four entries after the key, each ending in a backtick; the tests expect them to equal
// BuiltInQonsoleCommands in order.
constexpr const char* kBuiltIns =
    "commandlist:DATE (Show the current date.)`HELP (Show available system commands.)`"
    "NOW (Show the current time and date.)`TIME (Show the current time.)`";

// Row texts in list order, converted from Qt strings for comparison with ListItems.
ListItems ItemsOf(const QListWidget* list) {
  ListItems out;
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQt(list->item(i)->text()));
  return out;
}

// Selects the first row whose text matches exactly; the ASSERT only returns from this helper, so
// the calling test goes on after a failed lookup.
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
// Also checks that each slot's caption and link label are hidden or shown together with its box.
Boxes BoxesOf(const QonsoleCommandsDialog& d) {
  Boxes b;
  QLineEdit* boxes[] = {d.parameterBoxes[0], d.parameterBoxes[1], d.parameterBoxes[2], d.parameterBoxes[3]};
  QLabel* labels[] = {d.parameterLinks[0], d.parameterLinks[1], d.parameterLinks[2], d.parameterLinks[3]};
  for (int i = 0; i < 4; ++i) {
    const bool shown = !boxes[i]->isHidden();
    EXPECT_EQ(!d.parameterCaptions[i]->isHidden(), shown) << i;
    EXPECT_EQ(!labels[i]->isHidden(), shown) << i;
    b.shown.push_back(shown);
    if (shown) b.labels.push_back(labels[i]->text());
  }
  return b;
}

// boxes records every message shown and hands out queued answers; Messages keeps only the texts,
// in order.
class QonsoleDialog : public ::testing::Test {
 protected:
  ScriptedMessageBoxes boxes;
  std::vector<QString> Messages() const {
    std::vector<QString> out;
    for (const auto& s : boxes.shown) out.push_back(s.text);
    return out;
  }
};

// A fresh dialog opens on page 0 with the stored entries listed and no parameter boxes. The action
// list matches FillCommandList with its separators as empty rows, and the text given back is the
// cell without its key. No message is shown.
TEST_F(QonsoleDialog, OpensOnTheDefaultPageWithTheStoredCommands) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Set Qonsole Commands"));
  EXPECT_EQ(d.objectName(), QStringLiteral("zQonsoleCommands"));
  const ListItems builtIns(BuiltInQonsoleCommands().begin(), BuiltInQonsoleCommands().end());
  EXPECT_EQ(ItemsOf(d.commandList), builtIns);
  EXPECT_EQ(ItemsOf(d.builtInList), builtIns);
  EXPECT_EQ(d.commandTabs->currentIndex(), 0);
  EXPECT_EQ(d.commandTabs->tabText(0), QStringLiteral("Default Commands"));
  EXPECT_EQ(d.commandTabs->tabText(1), QStringLiteral("Custom Commands"));
  EXPECT_EQ(BoxesOf(d), (Boxes{{false, false, false, false}, {}}));
  EXPECT_EQ(d.helpString->text(), QStringLiteral("This command does..."));
  std::vector<Text> actions;
  FillCommandList(actions, true);
  EXPECT_EQ(ItemsOf(d.actionCommandList), actions);  // separators stay as empty rows
  EXPECT_EQ(d.QonsoleCommandsText(), StripCommandListKey(kBuiltIns));
  EXPECT_TRUE(boxes.shown.empty());
}

// Entries are read without the key too. Blank and empty entries are skipped, 300 entries are cut
// to 120, and entries without blanks or an equals sign, or with a 1000 character name, still
// count.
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
    EXPECT_EQ(static_cast<size_t>(d.commandList->count()), c.listed);
  }
}

// One box shows for each bracketed parameter up to four, so the fifth, :AUDIO, gets none. A
// separator or a command without parameters hides all four.
TEST_F(QonsoleDialog, ChoosingACommandShowsABoxPerParameter) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  d.commandTabs->setCurrentIndex(1);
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
    Choose(d.actionCommandList, c.signature);
    EXPECT_EQ(BoxesOf(d), c.boxes);
  }
}

// Traced: "scan it" with parameters "t" and " m " is listed as "SCANIT [T] [M] (This command
// does...) = MESSAGE", and the boxes are rewritten as "scanit" and "m". Adding twice lists the
// entry twice. The help box keeps its text after the add.
TEST_F(QonsoleDialog, AddOnTheCustomPageListsTheEntryAndKeepsTheBoxes) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  d.commandTabs->setCurrentIndex(1);
  Choose(d.actionCommandList, "MESSAGE [:TITLE] [:TEXT]");
  d.commandName->setText(QStringLiteral("scan it"));
  d.parameterBoxes[0]->setText(QStringLiteral("t"));
  d.parameterBoxes[1]->setText(QStringLiteral(" m "));
  d.addButton->click();
  d.addButton->click();  // no test for a name already listed
  ASSERT_EQ(d.commandList->count(), 6);
  EXPECT_EQ(ItemsOf(d.commandList)[4], "SCANIT [T] [M] (This command does...) = MESSAGE");
  EXPECT_EQ(ItemsOf(d.commandList)[5], ItemsOf(d.commandList)[4]);
  EXPECT_EQ(d.commandName->text(), QStringLiteral("scanit"));
  EXPECT_EQ(d.parameterBoxes[1]->text(), QStringLiteral("m"));
  EXPECT_EQ(d.helpString->text(), QStringLiteral("This command does..."));

  Choose(d.actionCommandList, "EXIT_GAME");
  d.commandName->setText(QStringLiteral("quit"));
  d.helpString->setText(QStringLiteral("Leaves the game."));
  d.addButton->click();
  EXPECT_EQ(ItemsOf(d.commandList).back(), "QUIT (Leaves the game.) = EXIT_GAME");
  EXPECT_TRUE(boxes.shown.empty());
}

// Each failed add shows one message and lists nothing, so the count stays 4. A parameter box
// holding only blanks is cleared. The parameter checks run before the name check.
TEST_F(QonsoleDialog, AddAnswersWithItsMessagesInOrder) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  d.commandTabs->setCurrentIndex(1);
  d.commandName->setText(QStringLiteral("a b"));
  d.addButton->click();  // nothing chosen
  EXPECT_EQ(d.commandName->text(), QStringLiteral("a b"));
  Choose(d.actionCommandList, "");
  d.addButton->click();  // a separator
  Choose(d.actionCommandList, "MESSAGE [:TITLE] [:TEXT]");
  d.commandName->clear();
  d.parameterBoxes[1]->setText(QStringLiteral("m"));
  d.addButton->click();
  d.parameterBoxes[0]->setText(QStringLiteral("t"));
  d.parameterBoxes[1]->setText(QStringLiteral("   "));
  d.addButton->click();
  EXPECT_EQ(d.parameterBoxes[1]->text(), QString());
  d.parameterBoxes[1]->setText(QStringLiteral("m"));
  d.addButton->click();
  d.commandName->setText(QStringLiteral("scan=it"));
  d.addButton->click();
  d.commandName->setText(QStringLiteral("scan"));
  d.helpString->setText(QStringLiteral("Runs a = b"));
  d.addButton->click();
  EXPECT_EQ(Messages(),
            (std::vector<QString>{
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
  EXPECT_EQ(d.commandList->count(), 4);
}

// With nothing chosen, add does nothing and shows nothing; a chosen built-in can be added twice. A
// cell of 130 entries is read as 120, and one more add on either page is refused with the same
// message each time.
TEST_F(QonsoleDialog, AddOnTheDefaultPageTakesTheChosenBuiltInUpTo120Commands) {
  QonsoleCommandsDialog d("", boxes);
  d.addButton->click();  // nothing chosen: nothing happens
  Choose(d.builtInList, "HELP (Show available system commands.)");
  d.addButton->click();
  d.addButton->click();
  EXPECT_EQ(ItemsOf(d.commandList),
            (ListItems{"HELP (Show available system commands.)", "HELP (Show available system commands.)"}));
  EXPECT_TRUE(boxes.shown.empty());

  Text full;
  for (int i = 1; i <= 130; ++i) full += "C" + NumberText(i) + "`";
  QonsoleCommandsDialog e(full, boxes);
  ASSERT_EQ(e.commandList->count(), 120);
  Choose(e.builtInList, "TIME (Show the current time.)");
  e.addButton->click();
  e.commandTabs->setCurrentIndex(1);
  Choose(e.actionCommandList, "EXIT_GAME");
  e.commandName->setText(QStringLiteral("quit"));
  e.addButton->click();
  EXPECT_EQ(e.commandList->count(), 120);
  EXPECT_EQ(Messages(), (std::vector<QString>(2, QStringLiteral("A qonsole takes at most 120 commands."))));
}

// Answers are taken in order, so the first remove is refused and the second takes row 1. The
// Delete key on the focused list asks the same question. With no row selected it still asks,
// naming no item, and removes nothing.
TEST_F(QonsoleDialog, RemoveAndTheDeleteKeyAskFirst) {
  QonsoleCommandsDialog d(kBuiltIns, boxes);
  boxes.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
  d.commandList->setCurrentRow(1);
  d.removeButton->click();  // No
  EXPECT_EQ(d.commandList->count(), 4);
  d.removeButton->click();  // Yes
  EXPECT_EQ(ItemsOf(d.commandList),
            (ListItems{"DATE (Show the current date.)", "NOW (Show the current time and date.)",
                       "TIME (Show the current time.)"}));
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text,
            QStringLiteral("Would you like to remove this item?\n\nHELP (Show available system commands.)"));
  EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Remove"));
  EXPECT_EQ(boxes.shown[1].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::YesNo);

  ShowActive(&d);
  ClickRow(d.commandList, 0);
  ASSERT_EQ(Focused(), d.commandList);
  Key(Qt::Key_Delete);
  EXPECT_EQ(d.commandList->count(), 2);
  EXPECT_EQ(boxes.shown.back().text,
            QStringLiteral("Would you like to remove this item?\n\nDATE (Show the current date.)"));

  d.commandList->clearSelection();
  d.removeButton->click();  // still asks; Yes removes nothing
  EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Would you like to remove this item?\n\n"));
  EXPECT_EQ(d.commandList->count(), 2);
}

// Every way out follows the same edit. Save hands back the joined list without a key, or "" when
// the list was emptied; Cancel hands back "". Closing the window or pressing Escape hands back the
// original cell without its key, dropping the edit. No modal dialog may be left open.
TEST_F(QonsoleDialog, EachWayOutHandsItsTextBack) {
  enum How { Save, SaveEmptied, Cancel, CloseBox, Escape };
  struct Case {
    How how;
    const char* what;
    Text result;
  } cases[] = {
      {Save, "save",
       "DATE (Show the current date.)`HELP (Show available system commands.)`"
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
      d->commandTabs->setCurrentIndex(1);
      Choose(d->actionCommandList, "EXIT_GAME");
      d->commandName->setText(QStringLiteral("quit"));
      d->helpString->clear();
      d->addButton->click();
      if (how == SaveEmptied) d->commandList->clear();
      if (how == Save || how == SaveEmptied) d->saveButton->click();
      if (how == Cancel) d->cancelButton->click();
      if (how == CloseBox) d->close();
      if (how == Escape) Key(Qt::Key_Escape);
    });
    EXPECT_EQ(EditQonsoleCommands(kBuiltIns, boxes), c.result);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// Both openings must find the page, help text, list and hidden boxes as built from the cell,
// despite the changes made and cancelled in the first.
TEST_F(QonsoleDialog, EveryOpeningStartsFresh) {
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    WhenModal<QonsoleCommandsDialog>([](QonsoleCommandsDialog* d) {
      EXPECT_EQ(d->commandTabs->currentIndex(), 0);
      EXPECT_EQ(d->helpString->text(), QStringLiteral("This command does..."));
      EXPECT_EQ(d->commandList->count(), 1);
      EXPECT_TRUE(d->parameterBoxes[0]->isHidden());
      d->commandTabs->setCurrentIndex(1);
      Choose(d->actionCommandList, "OPEN [:TOOL]");
      d->helpString->setText(QStringLiteral("changed"));
      d->commandList->addItem(QStringLiteral("X"));
      d->cancelButton->click();
    });
    EXPECT_EQ(EditQonsoleCommands("commandlist:DATE (d)`", boxes), "");
  }
}

}  // namespace
}  // namespace zel::testing
