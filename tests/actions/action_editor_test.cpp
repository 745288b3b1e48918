/*
 * Tests of the action editor window, driven through FakeHost, which answers every dialog and
 * picker from queues and records what it was asked. The ActionEditor fixture fills the host's
 * project and opens each window on tool Mail, mode 1, with three script lines stored behind the
 * "action:" prefix and separated by backquotes. Tests either call widgets and slots directly or
 * use real clicks and key presses after ShowActive. Most then compare the assigned list, the
 * call's saved text or the boxes shown. One test also runs the saved script in a game session, and
 * SelectFile points the application folder at a temporary tree so file copies can be checked.
 */
#include "actions/action_editor.h"

#include <gtest/gtest.h>

#include "tests/caption_fit.h"

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "platform/clipboard.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "script/engine.h"
#include "script/variables.h"
#include "tests/actions/action_fixture.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"
#include "tests/script/harness.h"

namespace zel::testing {
namespace {

namespace fs = std::filesystem;

// Answers at once from queues and records what the editor asked.
class FakeHost : public ActionEditorHost {
 public:
  // Filled by FillActionProject in SetUp; AddNewVariable writes new variables into it so that
  // later reloads of the result list see them.
  ProjectModel project;
  // Records every box and prompt the editor shows and answers questions and input prompts from its
  // queues.
  ScriptedMessageBoxes boxes;
  Text selectedTool = "Mail";
  // One answer per ChooseColor call, taken from the front; an empty queue answers nullopt, which
  // the editor treats as a cancelled chooser.
  std::deque<std::optional<int32_t>> colors;
  // The start colour of each ChooseColor call, in order; ValueButtons expects 0 when the box holds
  // a word such as "red".
  std::vector<int32_t> colorStarts;
  // Given back by every ChooseFile call; nullopt stands for a cancelled file dialog.
  std::optional<QString> file;
  std::vector<std::pair<Text, Text>> added;
  // Picker answers: the pick and the tool drawn last.
  std::deque<std::pair<Text, Text>> picks;
  // Value and caption as the editor passed them in, recorded before PickElement overwrites them.
  std::vector<std::pair<Text, Text>> pickerCalls;  // start tool, caption
  Text image;
  int imagePicks = 0;
  Text condition;
  ListItems loopConditions;

  const ProjectModel& Project() override { return project; }
  MessageBoxes& Boxes() override { return boxes; }
  // Records the start colour before looking at the queue, so a cancelled chooser is still counted.
  std::optional<int32_t> ChooseColor(int32_t current, QWidget*) override {
    colorStarts.push_back(current);
    if (colors.empty()) return std::nullopt;
    auto c = colors.front();
    colors.pop_front();
    return c;
  }
  std::optional<QString> ChooseFile(const OpenFileFilter&, QWidget*) override { return file; }
  Text SelectedTool() override { return selectedTool; }
  void AddNewVariable(std::string_view name, std::string_view value) override {
    added.emplace_back(name, value);
    // The name is trimmed and given a "$" prefix; ValueButtons compares the result list with
    // LoadResultList of this project after the new-variable button.
    project.ProjectVariables[project.FreeProjectVariableSlot()] = {"$" + Trim(name), Text(value)};
  }
  Text PickImage(QWidget*) override {
    ++imagePicks;
    return image;
  }
  // With no queued pick the value is cleared, and the editor then adds or changes nothing;
  // otherwise value and caption become the pick and the tool drawn last.
  void PickElement(Text& value, Text& caption, QWidget*) override {
    pickerCalls.emplace_back(value, caption);
    if (picks.empty()) {
      value.clear();
      return;
    }
    value = picks.front().first;
    caption = picks.front().second;
    picks.pop_front();
  }
  Text AddCondition(ListItems& conditions, QWidget*) override {
    // Appends loopConditions to the list the editor hands over and returns condition;
    // JumpNoteAndCondition expects " $a = 1 " to appear trimmed.
    conditions.insert(conditions.end(), loopConditions.begin(), loopConditions.end());
    return condition;
  }
};

// The text of every row, top to bottom.
ListItems ItemsOf(const QListWidget* list) {
  ListItems out;
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQt(list->item(i)->text()));
  return out;
}

// A current item that is not selected counts as none, so tests can tell an emptied selection from
// a current row.
Text Current(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? FromQt(item->text()) : Text("<none>");
}

// Exact match only; when the text is missing, the assertion fails the test and returns from this
// helper without choosing anything.
void Choose(QListWidget* list, std::string_view text) {
  const auto found = list->findItems(ToQt(text), Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text;
  list->setCurrentItem(found.first());
}

// Chooses the catalogue entry whose name is `name`.
void ChooseCommand(ActionEditorWindow& w, std::string_view name) {
  // Catalogue rows carry more than the bare name, so each row goes through FunctionNameOf; the
  // first match is chosen.
  for (int i = 0; i < w.functionList->count(); ++i)
    if (FunctionNameOf(FromQt(w.functionList->item(i)->text())) == name) {
      w.functionList->setCurrentRow(i);
      return;
    }
  // ADD_FAILURE lets the test go on, so later checks may fail as well.
  ADD_FAILURE() << "no command " << name;
}

class ActionEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillActionProject(host.project);
    call.ActionEditorTool = "Mail";
    call.ActionEditorMode = "1";
    // Three lines separated by backquotes; the constructor strips the "action:" prefix from the
    // call, and Save puts it back.
    call.ActionEditorText = "action:     OPEN  [scanner]`~A`_GOTO  [A]`";
  }
  FakeHost host;
  ActionEditorCall call;
};

TEST_F(ActionEditor, NoCaptionIsCutInTheEditor) {
  ActionEditorWindow w(call, host);
  testing::ExpectCaptionsFit(&w, "action editor");
}

TEST_F(ActionEditor, CaptionFollowsTheCall) {
  struct Case {
    const char* tool;
    const char* mode;
    const char* sub;
    const char* caption;
  } cases[] = {
      {"mail", "2000", "OPEN", "Assign Actions [mail -> OPEN]"},
      {"main-load", "3000", "", "Assign Actions [ main-load ]"},
      {"Mail", "1", "", "Assign Actions [Mail -> sendbutton]"},
      {"Mail", "77777", "", "Assign Actions"},
  };
  for (const Case& c : cases) {
    call = {"", c.tool, c.mode, c.sub};
    ActionEditorWindow w(call, host);
    EXPECT_EQ(w.windowTitle(), QLatin1String(c.caption));
  }
}

// A long line among short ones can be scrolled to its end, also one added
// while the editor stands.
TEST_F(ActionEditor, LongAssignedLinesScrollIntoView) {
  const Text longLine = "     MESSAGE  [Relay] [" + Text(400, 'x') + "]";
  for (bool atOpening : {true, false}) {
    SCOPED_TRACE(atOpening);
    // "~A`~B`" gives two short lines; the long line is then inserted between them while the window
    // is shown.
    call.ActionEditorText = atOpening ? "action:~A`" + longLine + "`" : "action:~A`~B`";
    ActionEditorWindow w(call, host);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    if (!atOpening) {
      w.assignedList->insertItem(1, ToQt(longLine));
      QApplication::processEvents();
    }
    // An item rect wider than the viewport, together with a horizontal scroll range above 0, shows
    // the line can be scrolled to its end.
    EXPECT_GT(w.assignedList->visualItemRect(w.assignedList->item(1)).width(),
              w.assignedList->viewport()->width());
    EXPECT_GT(w.assignedList->horizontalScrollBar()->maximum(), 0);
  }
}

TEST_F(ActionEditor, OpensOnTheScriptAndTheFirstCommand) {
  ActionEditorWindow w(call, host);
  // Opening splits the text at each backquote and drops the trailing empty part.
  EXPECT_EQ(ItemsOf(w.assignedList), (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]"}));
  EXPECT_EQ(call.ActionEditorText, "     OPEN  [scanner]`~A`_GOTO  [A]`");
  EXPECT_EQ(ItemsOf(w.functionList), LoadCommands(CommandFilter::All));
  EXPECT_EQ(w.functionList->currentRow(), 0);
  EXPECT_EQ(w.functionNameLabel->text(), QStringLiteral("RETURN_COMPLEX"));
  // Box 6 is the result box; it is shown and enabled because the first catalogue entry,
  // RETURN_COMPLEX, returns a value.
  EXPECT_FALSE(w.boxLists[6]->isHidden());
  EXPECT_TRUE(w.boxLists[6]->isEnabled());
  EXPECT_EQ(ItemsOf(w.boxLists[6]), LoadResultList(host.project));
  EXPECT_EQ(ItemsOf(w.conditionList), ListItems{"None"});
  EXPECT_TRUE(host.boxes.shown.empty());

  w.returnsOption->setChecked(true);
  EXPECT_EQ(ItemsOf(w.functionList), LoadCommands(CommandFilter::Returns));
  w.nonReturnsOption->setChecked(true);
  EXPECT_EQ(ItemsOf(w.functionList), LoadCommands(CommandFilter::NonReturns));
  // A separator changes nothing.
  const QString before = w.functionNameLabel->text();
  // A separator row has empty text; choosing it must leave the current command as it was.
  for (int i = 0; i < w.functionList->count(); ++i)
    if (w.functionList->item(i)->text().isEmpty()) {
      w.functionList->setCurrentRow(i);
      break;
    }
  EXPECT_EQ(w.functionNameLabel->text(), before);
}

TEST_F(ActionEditor, MoveAssignedAndSaved) {
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "MOVE");
  EXPECT_EQ(w.functionNameLabel->text(), QStringLiteral("MOVE"));
  EXPECT_TRUE(w.boxLists[6]->isHidden());
  EXPECT_EQ(Current(w.boxLists[1]), "Mail");
  // The tool box is preselected with Mail, and its caption gives the box number and argument kind.
  EXPECT_EQ(w.boxCaptions[1]->text(), QStringLiteral("1-[:TOOL]"));
  EXPECT_FALSE(w.boxTexts[2]->isHidden());
  EXPECT_TRUE(w.boxLists[2]->isHidden());
  EXPECT_EQ(ItemsOf(w.boxLists[4]), (ListItems{"false", "true"}));
  w.boxTexts[2]->setText(QStringLiteral("100"));
  w.boxTexts[3]->setText(QStringLiteral("200"));
  Choose(w.boxLists[4], "true");
  Choose(w.boxLists[5], "false");
  w.assignButton->click();
  // A built line is five spaces, the command, two spaces, then every value in brackets separated
  // by one space; assigning clears the text boxes.
  EXPECT_EQ(ItemsOf(w.assignedList).back(), "     MOVE  [Mail] [100] [200] [true] [false]");
  EXPECT_TRUE(w.boxTexts[2]->text().isEmpty());
  EXPECT_TRUE(host.pickerCalls.empty());  // no element box after the tool

  w.saveButton->click();
  // Save appends each line with a closing backquote and restores the "action:" prefix.
  EXPECT_EQ(call.ActionEditorText,
            "action:     OPEN  [scanner]`~A`_GOTO  [A]`     MOVE  [Mail] [100] [200] [true] [false]`");
}

TEST_F(ActionEditor, PreselectedToolFillsTheElementBoxAndOpensThePicker) {
  host.picks.push_back({"scan", "Scanner"});
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "ELEMENT_HIDE");
  ASSERT_EQ(host.pickerCalls.size(), 1u);
  // Choosing the command opens the picker at once, starting on the call's tool with the command
  // name as caption.
  EXPECT_EQ(host.pickerCalls[0], (std::pair<Text, Text>{"Mail", "ELEMENT_HIDE"}));
  // The picker drew Scanner last: the tool box follows, and the element of
  // exactly the picked name is chosen, not "scanner" standing before it.
  EXPECT_EQ(Current(w.boxLists[1]), "Scanner");
  // Element rows read "name (caption)", but the built line below carries only the name.
  EXPECT_EQ(ItemsOf(w.boxLists[2]), (ListItems{"scanner (Scan all)", "scan (Scan)"}));
  EXPECT_EQ(Current(w.boxLists[2]), "scan (Scan)");
  EXPECT_FALSE(w.pickerButtons[2]->isHidden());
  EXPECT_FALSE(w.customButtons[2]->isHidden());
  w.assignButton->click();
  EXPECT_EQ(ItemsOf(w.assignedList).back(), "     ELEMENT_HIDE  [Scanner] [scan]");

  // The button starts on the box's tool; a cancelled pick adds nothing.
  w.pickerButtons[2]->click();
  ASSERT_EQ(host.pickerCalls.size(), 2u);
  EXPECT_EQ(host.pickerCalls[1].first, "Scanner");
  EXPECT_EQ(w.boxLists[2]->count(), 2);
  EXPECT_EQ(Current(w.boxLists[2]), "scan (Scan)");

  // A pick the list lacks is added and chosen.
  host.picks.push_back({"ghost", "Scanner"});
  w.pickerButtons[2]->click();
  EXPECT_EQ(ItemsOf(w.boxLists[2]).back(), "ghost");
  EXPECT_EQ(Current(w.boxLists[2]), "ghost");
}

TEST_F(ActionEditor, GeneralPickerAndResultElement) {
  // Two picks for the general picker on box 1, one for the get-element button.
  host.picks = {{"$money", "Mail"}, {"sendbutton", "Mail"}, {"sendbutton", "Mail"}};
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "MESSAGE");
  w.pickerButtons[1]->click();
  EXPECT_EQ(w.boxTexts[1]->text(), QStringLiteral("$money "));
  w.pickerButtons[1]->click();
  // Each pick is appended to what the box already holds, followed by a space.
  EXPECT_EQ(w.boxTexts[1]->text(), QStringLiteral("$money  sendbutton "));
  ChooseCommand(w, "RETURN_LENGTH");
  w.getElementButton->click();
  EXPECT_EQ(Current(w.boxLists[6]), "sendbutton (Send)");
  w.boxTexts[1]->setText(QStringLiteral("abc"));
  w.assignButton->click();
  // With a result element chosen, the line starts with that element and " = " in place of the five
  // leading spaces.
  EXPECT_EQ(ItemsOf(w.assignedList).back(), "     sendbutton = RETURN_LENGTH  [abc]");
}

TEST_F(ActionEditor, JumpNoteAndCondition) {
  host.condition = " $a = 1 ";
  host.loopConditions = {"$a = 2"};
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "_GOTO");
  // _GOTO with an empty box 1 is refused with the kTagNeeded note, and no line is added.
  w.assignButton->click();
  ASSERT_EQ(host.boxes.shown.size(), 1u);
  EXPECT_EQ(host.boxes.shown[0].title, QStringLiteral("Note"));
  EXPECT_EQ(host.boxes.shown[0].text, QLatin1String(kTagNeeded));
  EXPECT_EQ(w.assignedList->count(), 3);

  w.addConditionButton->click();
  EXPECT_EQ(ItemsOf(w.conditionList), (ListItems{"None", "$a = 1", "$a = 2"}));
  EXPECT_EQ(Current(w.conditionList), "None");
  Choose(w.conditionList, "$a = 1");
  w.boxTexts[1]->setText(QStringLiteral("end"));
  w.assignButton->click();
  EXPECT_EQ(ItemsOf(w.assignedList),
            (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]", "_GOTO  [END] {$A = 1}", "~END"}));
  // A new command selection goes back to no condition.
  ChooseCommand(w, "EXIT_GAME");
  EXPECT_EQ(Current(w.conditionList), "None");
  // EXIT_GAME takes no arguments, so boxes 1 to 5 are hidden and uncaptioned.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(w.boxTexts[i]->isHidden());
    EXPECT_TRUE(w.boxLists[i]->isHidden());
    EXPECT_TRUE(w.boxCaptions[i]->text().isEmpty());
  }
}

TEST_F(ActionEditor, LineListKeysAndButtons) {
  ActionEditorWindow w(call, host);
  w.assignedList->setCurrentRow(0);
  w.moveDownButton->click();
  EXPECT_EQ(ItemsOf(w.assignedList), (ListItems{"~A", "     OPEN  [scanner]", "_GOTO  [A]"}));
  EXPECT_EQ(w.assignedList->currentRow(), 1);
  w.moveUpButton->click();
  // The second move up at row 0 leaves the order unchanged.
  w.moveUpButton->click();
  EXPECT_EQ(ItemsOf(w.assignedList), (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]"}));
  EXPECT_EQ(w.assignedList->currentRow(), 0);

  // Delete asks first; No keeps the line.
  host.boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
  ShowActive(&w);
  ClickRow(w.assignedList, 0);
  ASSERT_EQ(Focused(), w.assignedList);
  Key(Qt::Key_Delete);
  EXPECT_EQ(w.assignedList->count(), 3);
  Key(Qt::Key_Delete);
  EXPECT_EQ(ItemsOf(w.assignedList), (ListItems{"~A", "_GOTO  [A]"}));
  // After a removal, the line that takes the removed row's place becomes current.
  EXPECT_EQ(Current(w.assignedList), "~A");
  EXPECT_EQ(host.boxes.shown.back().title, QStringLiteral("Remove"));
  w.assignedList->setCurrentRow(1);
  w.removeButton->click();
  EXPECT_EQ(ItemsOf(w.assignedList), ListItems{"~A"});
  // Removing the last row leaves nothing selected.
  EXPECT_EQ(Current(w.assignedList), "<none>");
  w.assignedList->addItem(QStringLiteral("_GOTO  [A]"));
  w.assignedList->setCurrentRow(0);
  EXPECT_EQ(host.boxes.shown.back().icon, MsgIcon::Critical);

  // Double click edits the line as typed; a backquote is refused.
  host.boxes.inputs = {QStringLiteral("  CLOSE  [x]"), QStringLiteral("a`b"), std::nullopt};
  DoubleClick(w.assignedList->viewport(), w.assignedList->visualItemRect(w.assignedList->item(0)).center());
  EXPECT_EQ(host.boxes.prompts.back(), QStringLiteral("Edit value"));
  // The typed text is stored as it is, leading spaces included.
  EXPECT_EQ(Current(w.assignedList), "  CLOSE  [x]");
  w.EditLine();
  EXPECT_EQ(host.boxes.shown.back().text, QLatin1String(kNoBackquote));
  w.EditLine();
  EXPECT_EQ(ItemsOf(w.assignedList), (ListItems{"  CLOSE  [x]", "_GOTO  [A]"}));
}

TEST_F(ActionEditor, CopyAndPasteThroughTheClipboard) {
  ActionEditorWindow w(call, host);
  w.copyButton->click();
  // Copy ends every line, the last one included, with CR LF.
  EXPECT_EQ(FromQt(ClipboardText()), "     OPEN  [scanner]\r\n~A\r\n_GOTO  [A]\r\n");

  // LF-separated text holding a ":" line, an empty line and a backquote inside a line; the
  // expected result keeps only three lines, each given the five leading spaces.
  SetClipboardText(QStringLiteral("FOR $v = 1 TO 2\n:\n\nPRINT [a]`NEXT $v\n"));
  // The first paste is answered No and must leave the list at three lines.
  host.boxes.answers = {MsgAnswer::No};
  w.pasteButton->click();
  EXPECT_EQ(w.assignedList->count(), 3);
  EXPECT_EQ(host.boxes.shown.back().title, QStringLiteral("Paste"));
  w.pasteButton->click();
  EXPECT_EQ(ItemsOf(w.assignedList), (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]",
                                                "     FOR $v = 1 TO 2", "     PRINT [a]", "     NEXT $v"}));
  // The file the paste once went through is not written.
  EXPECT_FALSE(FileExists(JoinPath(AppFolder(), "tmp2.dat")));
}

TEST_F(ActionEditor, ValueButtons) {
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "CONSOLE_PRINT");
  EXPECT_EQ(ItemsOf(w.boxLists[1]), ListItems{"mailqonsole"});
  EXPECT_FALSE(w.colorButtons[3]->isHidden());
  // Cancel keeps the box; a word in the box starts the chooser on black.
  w.boxTexts[3]->setText(QStringLiteral("red"));
  w.colorButtons[3]->click();
  EXPECT_EQ(w.boxTexts[3]->text(), QStringLiteral("red"));
  host.colors.push_back(0x0000FF);
  w.colorButtons[3]->click();
  // Both clicks start on 0: the cancelled first click left "red" in the box.
  EXPECT_EQ(host.colorStarts, (std::vector<int32_t>{0, 0}));
  // The chosen colour is written in decimal, so 0x0000FF becomes 255.
  EXPECT_EQ(w.boxTexts[3]->text(), QStringLiteral("255"));

  // Five custom entries in turn: kept untrimmed, refused for the backquote, blank, refused for the
  // bracket, then accepted.
  host.boxes.inputs = {QStringLiteral(" custom one "), QStringLiteral("a`b"), QStringLiteral("  "),
                       QStringLiteral("a[b"), QStringLiteral("relay (old)")};
  w.customButtons[1]->click();
  w.customButtons[1]->click();
  EXPECT_EQ(host.boxes.shown.back().text, QLatin1String(kNoBackquote));
  w.customButtons[1]->click();
  w.customButtons[1]->click();
  EXPECT_TRUE(
      host.boxes.shown.back().text.startsWith(QLatin1String("A value cannot contain the [ character")));
  w.customButtons[1]->click();
  EXPECT_EQ(ItemsOf(w.boxLists[1]), (ListItems{"mailqonsole", " custom one ", "relay (old)"}));
  // A custom value goes into the line whole, parentheses and all.
  Choose(w.boxLists[1], "relay (old)");
  w.assignButton->click();
  // Box 2 was left empty and still appears as "[]".
  EXPECT_EQ(ItemsOf(w.assignedList).back(), "     CONSOLE_PRINT  [relay (old)] [] [255]");

  ChooseCommand(w, "RETURN_LENGTH");
  host.boxes.inputs = {QStringLiteral("cash")};
  w.newVarButton->click();
  EXPECT_EQ(host.boxes.prompts.back(), QStringLiteral("Enter new variable name"));
  ASSERT_EQ(host.added.size(), 1u);
  // The new variable is handed to the host with the value "0".
  EXPECT_EQ(host.added[0], (std::pair<Text, Text>{"cash", "0"}));
  EXPECT_EQ(ItemsOf(w.boxLists[6]), LoadResultList(host.project));

  ChooseCommand(w, "RETURN_SERVER_PROPERTY");
  Choose(w.serverLists[2], "owner");
  EXPECT_EQ(w.boxTexts[2]->text(), QStringLiteral("owner"));

  w.specialVarsButton->click();
  EXPECT_EQ(host.boxes.shown.back().title, QStringLiteral("Special Variables"));
  EXPECT_EQ(host.boxes.shown.back().icon, MsgIcon::Information);

  host.image = " logo.png ";
  // Choosing RETURN_IMAGE opens the image picker at once, and the picked name is trimmed into box
  // 1.
  ChooseCommand(w, "RETURN_IMAGE");
  EXPECT_EQ(host.imagePicks, 1);
  EXPECT_EQ(w.boxTexts[1]->text(), QStringLiteral("logo.png"));
}

// What the author types into a value box reaches the game as typed, or
// the line is refused with the character and why.
TEST_F(ActionEditor, TypedValuesReachTheGameAsTypedOrAreRefused) {
  // Each case types into box 2 of MESSAGE with real key events after "Alert" goes into box 1, then
  // assigns the line. A refused value must leave the list empty and the typed text in place. An
  // accepted one is saved and run in a fixture session, whose message box must show the expected
  // text.
  struct Case {
    const char* typed;  // into MESSAGE's text box
    const char* pick;   // then picked with the box's picker, or empty
    const char* shown;  // what the game's message box shows; empty when refused
    const char* refusal;
  } cases[] = {
      {"Relay [7] says", "", "", "the [ character: the game reads square brackets as the ends of a value"},
      {"Ends ] here", "", "", "the ] character"},
      {"a`b", "", "", "the ` character: the game reads it as the end of a script line"},
      {"Time: now", "", "", "the : character"},
      {"Score = 5", "", "", "the = character"},
      {"Score is $gold; great (yes)", "", "",
       "cannot use $gold outside the first ( ): the game reads a text with a ( before a ) as an array name and "
       "replaces variables only inside the first ( ), so $gold would stay as typed"},
      {"Lives ($gold) left, $name", "", "", "cannot use $name outside the first ( )"},
      {"Server (main) is down", "", "Server (main) is down", ""},
      // Names in capitals are never replaced, with or without the parentheses.
      {"Price $USD (approx)", "", "Price $USD (approx)", ""},
      {"Hello $PlayerName (boss)", "", "Hello $PlayerName (boss)", ""},
      {"Hello $Gold (boss)", "", "Hello $Gold (boss)", ""},
      {"Lives ($gold) left", "", "Lives (150) left", ""},
      // The special variables are replaced everywhere (the fixture's player has no name).
      {"Agent $playername, lives ($gold)", "", "Agent , lives (150)", ""},
      {"Score is $gold; great", "", "Score is 150; great", ""},
      {"Well done, agent!", "", "Well done, agent!", ""},
      {"smile (", "", "smile (", ""},
      // The game resolves the clicked index of a picked array reference.
      {"", "$arr(?)", "$arr(3)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.typed) + c.pick);
    host.boxes.shown.clear();
    // With a pick, box 2 is filled through its picker instead of by typing.
    if (*c.pick) host.picks = {{c.pick, "Mail"}};
    call.ActionEditorText = "action:";
    ActionEditorWindow w(call, host);
    ShowActive(&w);
    ChooseCommand(w, "MESSAGE");
    Click(w.boxTexts[1]);
    Type("Alert");
    Click(w.boxTexts[2]);
    ASSERT_EQ(Focused(), w.boxTexts[2]);
    Type(c.typed);
    if (*c.pick) Click(w.pickerButtons[2]);
    Click(w.assignButton);
    if (!*c.shown) {
      ASSERT_EQ(host.boxes.shown.size(), 1u);
      EXPECT_EQ(host.boxes.shown[0].title, QStringLiteral("Note"));
      EXPECT_TRUE(host.boxes.shown[0].text.contains(QLatin1String(c.refusal)))
          << FromQt(host.boxes.shown[0].text);
      EXPECT_EQ(w.assignedList->count(), 0);
      EXPECT_EQ(w.boxTexts[2]->text(), QString::fromLatin1(c.typed)) << "the typed value stays to be mended";
      continue;
    }
    EXPECT_TRUE(host.boxes.shown.empty());
    Click(w.saveButton);
    const Text typed = *c.pick ? Text(c.pick) : Text(c.typed);
    EXPECT_EQ(call.ActionEditorText, "action:     MESSAGE  [Alert] [" + typed + "]`");
    // Clicked on the fixture's box(3), as a player would.
    auto game = test::FixtureSession();
    // The saved text is run with its "action:" prefix, as the game stores it.
    RunActionScript(*game, call.ActionEditorText, 6, 0);
    EXPECT_EQ(game->Screen.Message.Title, "Alert");
    EXPECT_EQ(game->Screen.Message.Text_, c.shown);
  }

  // "=" is plain text in a line with a result.
  ActionEditorWindow w(call, host);
  ShowActive(&w);
  ChooseCommand(w, "RETURN_UCASE");
  Choose(w.boxLists[6], "_$money");
  Click(w.boxTexts[1]);
  Type("a = b");
  Click(w.assignButton);
  Click(w.saveButton);
  auto game = test::FixtureSession();
  // Slot 3 is given $money so that the game has a variable to store the result in.
  game->Tables.RuntimeVariables[3] = {"$money", "0"};
  RunActionScript(*game, call.ActionEditorText, 0, 0);
  EXPECT_EQ(GetUserVariable(*game, "$money"), "A = B");
}

class SelectFile : public ActionEditor {
 protected:
  void SetUp() override {
    ActionEditor::SetUp();
    // The process id in the folder name keeps parallel test processes apart; the folder is removed
    // before and after each test.
    root_ = fs::temp_directory_path() / ("zel_actions_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "app" / "Res" / "uimages");
    fs::create_directories(root_ / "pick");
    previous_ = AppFolder();
    // The application folder is redirected here and restored in TearDown, so copies land under
    // root_/app.
    SetAppFolder((root_ / "app").string());
  }
  void TearDown() override {
    SetAppFolder(previous_);
    fs::remove_all(root_);
  }
  // Writes a source file into the pick folder and returns its full path for the fake file dialog.
  QString Put(const std::string& name, const std::string& content) {
    std::ofstream(root_ / "pick" / name) << content;
    return QString::fromStdString((root_ / "pick" / name).string());
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path root_;
  Text previous_;
};

TEST_F(SelectFile, CopiesIntoTheCommandsFolder) {
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "PLAY_SOUND");
  w.fileButtons[1]->click();  // cancelled
  EXPECT_TRUE(w.boxTexts[1]->text().isEmpty());

  host.file = Put("beep.wav", "one");
  w.fileButtons[1]->click();
  EXPECT_EQ(w.boxTexts[1]->text(), QStringLiteral("beep.wav"));
  // PLAY_SOUND copies into Res/uimages and puts only the file name in the box.
  EXPECT_EQ(Read(root_ / "app" / "Res" / "uimages" / "beep.wav"), "one");

  ChooseCommand(w, "PLAY_MUSIC");
  host.file = Put("song.mp3", "two");
  w.fileButtons[1]->click();
  // PLAY_MUSIC copies into Res/mp3, which SetUp does not create.
  EXPECT_EQ(Read(root_ / "app" / "Res" / "mp3" / "song.mp3"), "two");

  // A file already in the folder stays as it is.
  host.file = QString::fromStdString((root_ / "app" / "Res" / "mp3" / "song.mp3").string());
  w.boxTexts[1]->clear();
  w.fileButtons[1]->click();
  EXPECT_EQ(w.boxTexts[1]->text(), QStringLiteral("song.mp3"));
  EXPECT_EQ(Read(root_ / "app" / "Res" / "mp3" / "song.mp3"), "two");
  EXPECT_TRUE(host.boxes.shown.empty());
}

TEST_F(SelectFile, RefusesNamesAScriptCannotHold) {
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "PLAY_SOUND");
  // A name with a bracket, a backquote, a brace or non-ASCII bytes is refused with an Error box
  // and is never copied.
  for (const char* name : {"a[1].wav", "b`.wav", "c{x}.wav", "\xe2\x98\x83.wav"}) {
    SCOPED_TRACE(name);
    host.boxes.shown.clear();
    host.file = Put(name, "x");
    w.fileButtons[1]->click();
    EXPECT_TRUE(w.boxTexts[1]->text().isEmpty());
    ASSERT_EQ(host.boxes.shown.size(), 1u);
    EXPECT_EQ(host.boxes.shown[0].title, QStringLiteral("Error"));
    EXPECT_FALSE(fs::exists(root_ / "app" / "Res" / "uimages" / name));
  }
  // A copy that fails says so and leaves the box.
  host.boxes.shown.clear();
  // This path was never written, so the copy fails; exactly one box is expected and the value box
  // stays empty.
  host.file = QString::fromStdString((root_ / "pick" / "missing.wav").string());
  w.fileButtons[1]->click();
  EXPECT_TRUE(w.boxTexts[1]->text().isEmpty());
  EXPECT_EQ(host.boxes.shown.size(), 1u);
}

TEST_F(ActionEditor, CancelEscapeAndCloseBoxHandBackCancel) {
  const Text original = call.ActionEditorText;
  int step = 0;
  // Cancel button, window close and Escape must each make RunActionEditor return "cancel".
  for (auto close : std::vector<std::function<void(ActionEditorWindow*)>>{
           [](ActionEditorWindow* w) { w->cancelButton->click(); }, [](ActionEditorWindow* w) { w->close(); },
           [](ActionEditorWindow*) { Key(Qt::Key_Escape); }}) {
    SCOPED_TRACE(step++);
    call.ActionEditorText = original;
    // The closer runs once the modal editor window is up.
    WhenModal<ActionEditorWindow>(close);
    EXPECT_EQ(RunActionEditor(call, host), "cancel");
  }
  call.ActionEditorText = original;
  WhenModal<ActionEditorWindow>([](ActionEditorWindow* w) { w->saveButton->click(); });
  // Saving without changes gives back the text as passed in, "action:" prefix included.
  EXPECT_EQ(RunActionEditor(call, host), original);
}

TEST_F(ActionEditor, BadCallsOpen) {
  host.project.ElementTable[1] = ElementRow{};
  for (const char* text : {"`", ":", "   ", "no prefix at all"}) {
    // Text without the "action:" prefix and an empty tool; with element row 1 cleared, the caption
    // has nothing on either side of the arrow.
    call = {text, "", "1", ""};
    ActionEditorWindow w(call, host);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Assign Actions [ -> ]"));
    w.Save();
    EXPECT_EQ(call.ActionEditorText,
              Text(text) == "no prefix at all" ? "action:     no prefix at all`" : "action:");
  }
}

TEST_F(ActionEditor, ResizeFollowsTheWindow) {
  ActionEditorWindow w(call, host);
  w.show();
  // The sizes are in twips; each expected value is the new width or height minus fixed offsets,
  // within 30 twips to allow for pixel rounding.
  w.resize(TwipsToPixelsX(20160), TwipsToPixelsY(12950));
  QApplication::processEvents();
  EXPECT_NEAR(PixelsToTwipsX(w.commandFrame->x()), 20160 - 10095 - 360, 30);
  EXPECT_NEAR(PixelsToTwipsX(w.functionList->width()), 20160 - 10095 - 600, 30);
  EXPECT_NEAR(PixelsToTwipsY(w.assignedList->height()), 12950 - 8160 - 360, 30);
  EXPECT_NEAR(PixelsToTwipsX(w.cancelButton->width()), 20160 - 11160 - 360, 30);
  // A window too small for its layout must not give any widget a negative height.
  w.resize(50, 50);  // nothing goes negative
  QApplication::processEvents();
  EXPECT_GE(w.assignedList->height(), 0);
}

}  // namespace
}  // namespace zel::testing
