#include "actions/action_editor.h"

#include <gtest/gtest.h>

#include "caption_fit.h"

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

#include "action_fixture.h"
#include "core/files.h"
#include "platform/clipboard.h"
#include "person_input.h"
#include "platform/modal_driver.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "script/engine.h"
#include "script/harness.h"
#include "script/variables.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using namespace ::zel::testing;

// Answers at once from queues and records what the editor asked.
class FakeHost : public ActionEditorHost {
 public:
  ProjectModel project;
  ScriptedMessageBoxes boxes;
  Text selectedTool = "Mail";
  std::deque<std::optional<int32_t>> colours;
  std::vector<int32_t> colourStarts;
  std::optional<QString> file;
  std::vector<std::pair<Text, Text>> added;
  // Picker answers: the pick and the tool drawn last.
  std::deque<std::pair<Text, Text>> picks;
  std::vector<std::pair<Text, Text>> pickerCalls;  // start tool, caption
  Text image;
  int imagePicks = 0;
  Text condition;
  ListItems loopConditions;

  const ProjectModel& Project() override { return project; }
  MessageBoxes& Boxes() override { return boxes; }
  std::optional<int32_t> ChooseColour(int32_t current, QWidget*) override {
    colourStarts.push_back(current);
    if (colours.empty()) return std::nullopt;
    auto c = colours.front();
    colours.pop_front();
    return c;
  }
  std::optional<QString> ChooseFile(const OpenFileFilter&, QWidget*) override { return file; }
  Text SelectedTool() override { return selectedTool; }
  void AddXVar(std::string_view name, std::string_view value) override {
    added.emplace_back(name, value);
    project.ProjectVariables[project.FreeProjectVariableSlot()] = {"$" + Trim(name), Text(value)};
  }
  Text PickImage(QWidget*) override {
    ++imagePicks;
    return image;
  }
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
    conditions.insert(conditions.end(), loopConditions.begin(), loopConditions.end());
    return condition;
  }
};

ListItems ItemsOf(const QListWidget* list) {
  ListItems out;
  for (int i = 0; i < list->count(); ++i) out.push_back(FromQt(list->item(i)->text()));
  return out;
}

Text Current(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? FromQt(item->text()) : Text("<none>");
}

void Choose(QListWidget* list, std::string_view text) {
  const auto found = list->findItems(ToQt(text), Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text;
  list->setCurrentItem(found.first());
}

// Chooses the catalogue entry whose name is `name`.
void ChooseCommand(ActionEditorWindow& w, std::string_view name) {
  for (int i = 0; i < w.List1->count(); ++i)
    if (FunctionNameOf(FromQt(w.List1->item(i)->text())) == name) {
      w.List1->setCurrentRow(i);
      return;
    }
  ADD_FAILURE() << "no command " << name;
}

class ActionEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillActionProject(host.project);
    call.ActionEditorTool = "Mail";
    call.ActionEditorMode = "1";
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
    call.ActionEditorText = atOpening ? "action:~A`" + longLine + "`" : "action:~A`~B`";
    ActionEditorWindow w(call, host);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    if (!atOpening) {
      w.List2->insertItem(1, ToQt(longLine));
      QApplication::processEvents();
    }
    EXPECT_GT(w.List2->visualItemRect(w.List2->item(1)).width(), w.List2->viewport()->width());
    EXPECT_GT(w.List2->horizontalScrollBar()->maximum(), 0);
  }
}

TEST_F(ActionEditor, OpensOnTheScriptAndTheFirstCommand) {
  ActionEditorWindow w(call, host);
  EXPECT_EQ(ItemsOf(w.List2), (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]"}));
  EXPECT_EQ(call.ActionEditorText, "     OPEN  [scanner]`~A`_GOTO  [A]`");
  EXPECT_EQ(ItemsOf(w.List1), LoadCommandos(CommandFilter::All));
  EXPECT_EQ(w.List1->currentRow(), 0);
  EXPECT_EQ(w.lf->text(), QStringLiteral("RETURN_COMPLEX"));
  EXPECT_FALSE(w.lst[6]->isHidden());
  EXPECT_TRUE(w.lst[6]->isEnabled());
  EXPECT_EQ(ItemsOf(w.lst[6]), LoadList6(host.project));
  EXPECT_EQ(ItemsOf(w.lcon), ListItems{"None"});
  EXPECT_TRUE(host.boxes.shown.empty());

  w.Option2->setChecked(true);
  EXPECT_EQ(ItemsOf(w.List1), LoadCommandos(CommandFilter::Returns));
  w.Option3->setChecked(true);
  EXPECT_EQ(ItemsOf(w.List1), LoadCommandos(CommandFilter::NonReturns));
  // A separator changes nothing.
  const QString before = w.lf->text();
  for (int i = 0; i < w.List1->count(); ++i)
    if (w.List1->item(i)->text().isEmpty()) {
      w.List1->setCurrentRow(i);
      break;
    }
  EXPECT_EQ(w.lf->text(), before);
}

TEST_F(ActionEditor, MoveAssignedAndSaved) {
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "MOVE");
  EXPECT_EQ(w.lf->text(), QStringLiteral("MOVE"));
  EXPECT_TRUE(w.lst[6]->isHidden());
  EXPECT_EQ(Current(w.lst[1]), "Mail");
  EXPECT_EQ(w.lp[1]->text(), QStringLiteral("1-[:TOOL]"));
  EXPECT_FALSE(w.txt[2]->isHidden());
  EXPECT_TRUE(w.lst[2]->isHidden());
  EXPECT_EQ(ItemsOf(w.lst[4]), (ListItems{"false", "true"}));
  w.txt[2]->setText(QStringLiteral("100"));
  w.txt[3]->setText(QStringLiteral("200"));
  Choose(w.lst[4], "true");
  Choose(w.lst[5], "false");
  w.Command3->click();
  EXPECT_EQ(ItemsOf(w.List2).back(), "     MOVE  [Mail] [100] [200] [true] [false]");
  EXPECT_TRUE(w.txt[2]->text().isEmpty());
  EXPECT_TRUE(host.pickerCalls.empty());  // no element box after the tool

  w.Command2->click();
  EXPECT_EQ(call.ActionEditorText,
            "action:     OPEN  [scanner]`~A`_GOTO  [A]`     MOVE  [Mail] [100] [200] [true] [false]`");
}

TEST_F(ActionEditor, PreselectedToolFillsTheElementBoxAndOpensThePicker) {
  host.picks.push_back({"scan", "Scanner"});
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "ELEMENT_HIDE");
  ASSERT_EQ(host.pickerCalls.size(), 1u);
  EXPECT_EQ(host.pickerCalls[0], (std::pair<Text, Text>{"Mail", "ELEMENT_HIDE"}));
  // The picker drew Scanner last: the tool box follows, and the element of
  // exactly the picked name is chosen, not "scanner" standing before it.
  EXPECT_EQ(Current(w.lst[1]), "Scanner");
  EXPECT_EQ(ItemsOf(w.lst[2]), (ListItems{"scanner (Scan all)", "scan (Scan)"}));
  EXPECT_EQ(Current(w.lst[2]), "scan (Scan)");
  EXPECT_FALSE(w.cwin[2]->isHidden());
  EXPECT_FALSE(w.ccustom[2]->isHidden());
  w.Command3->click();
  EXPECT_EQ(ItemsOf(w.List2).back(), "     ELEMENT_HIDE  [Scanner] [scan]");

  // The button starts on the box's tool; a cancelled pick adds nothing.
  w.cwin[2]->click();
  ASSERT_EQ(host.pickerCalls.size(), 2u);
  EXPECT_EQ(host.pickerCalls[1].first, "Scanner");
  EXPECT_EQ(w.lst[2]->count(), 2);
  EXPECT_EQ(Current(w.lst[2]), "scan (Scan)");

  // A pick the list lacks is added and chosen.
  host.picks.push_back({"ghost", "Scanner"});
  w.cwin[2]->click();
  EXPECT_EQ(ItemsOf(w.lst[2]).back(), "ghost");
  EXPECT_EQ(Current(w.lst[2]), "ghost");
}

TEST_F(ActionEditor, GeneralPickerAndResultElement) {
  host.picks = {{"$money", "Mail"}, {"sendbutton", "Mail"}, {"sendbutton", "Mail"}};
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "MESSAGE");
  w.cwin[1]->click();
  EXPECT_EQ(w.txt[1]->text(), QStringLiteral("$money "));
  w.cwin[1]->click();
  EXPECT_EQ(w.txt[1]->text(), QStringLiteral("$money  sendbutton "));
  ChooseCommand(w, "RETURN_LENGTH");
  w.cauto->click();
  EXPECT_EQ(Current(w.lst[6]), "sendbutton (Send)");
  w.txt[1]->setText(QStringLiteral("abc"));
  w.Command3->click();
  EXPECT_EQ(ItemsOf(w.List2).back(), "     sendbutton = RETURN_LENGTH  [abc]");
}

TEST_F(ActionEditor, JumpNoteAndCondition) {
  host.condition = " $a = 1 ";
  host.loopConditions = {"$a = 2"};
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "_GOTO");
  w.Command3->click();
  ASSERT_EQ(host.boxes.shown.size(), 1u);
  EXPECT_EQ(host.boxes.shown[0].title, QStringLiteral("Note"));
  EXPECT_EQ(host.boxes.shown[0].text, QLatin1String(kTagNeeded));
  EXPECT_EQ(w.List2->count(), 3);

  w.Command6->click();
  EXPECT_EQ(ItemsOf(w.lcon), (ListItems{"None", "$a = 1", "$a = 2"}));
  EXPECT_EQ(Current(w.lcon), "None");
  Choose(w.lcon, "$a = 1");
  w.txt[1]->setText(QStringLiteral("end"));
  w.Command3->click();
  EXPECT_EQ(ItemsOf(w.List2), (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]", "_GOTO  [END] {$A = 1}", "~END"}));
  // A new command selection goes back to no condition.
  ChooseCommand(w, "EXIT_GAME");
  EXPECT_EQ(Current(w.lcon), "None");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(w.txt[i]->isHidden());
    EXPECT_TRUE(w.lst[i]->isHidden());
    EXPECT_TRUE(w.lp[i]->text().isEmpty());
  }
}

TEST_F(ActionEditor, LineListKeysAndButtons) {
  ActionEditorWindow w(call, host);
  w.List2->setCurrentRow(0);
  w.Command5->click();
  EXPECT_EQ(ItemsOf(w.List2), (ListItems{"~A", "     OPEN  [scanner]", "_GOTO  [A]"}));
  EXPECT_EQ(w.List2->currentRow(), 1);
  w.Command4->click();
  w.Command4->click();
  EXPECT_EQ(ItemsOf(w.List2), (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]"}));
  EXPECT_EQ(w.List2->currentRow(), 0);

  // Delete asks first; No keeps the line.
  host.boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
  ShowActive(&w);
  ClickRow(w.List2, 0);
  ASSERT_EQ(Focused(), w.List2);
  Key(Qt::Key_Delete);
  EXPECT_EQ(w.List2->count(), 3);
  Key(Qt::Key_Delete);
  EXPECT_EQ(ItemsOf(w.List2), (ListItems{"~A", "_GOTO  [A]"}));
  EXPECT_EQ(Current(w.List2), "~A");
  EXPECT_EQ(host.boxes.shown.back().title, QStringLiteral("Remove"));
  w.List2->setCurrentRow(1);
  w.cmdDel->click();
  EXPECT_EQ(ItemsOf(w.List2), ListItems{"~A"});
  EXPECT_EQ(Current(w.List2), "<none>");
  w.List2->addItem(QStringLiteral("_GOTO  [A]"));
  w.List2->setCurrentRow(0);
  EXPECT_EQ(host.boxes.shown.back().icon, MsgIcon::Critical);

  // Double click edits the line as typed; a backquote is refused.
  host.boxes.inputs = {QStringLiteral("  CLOSE  [x]"), QStringLiteral("a`b"), std::nullopt};
  DoubleClick(w.List2->viewport(), w.List2->visualItemRect(w.List2->item(0)).center());
  EXPECT_EQ(host.boxes.prompts.back(), QStringLiteral("Edit value"));
  EXPECT_EQ(Current(w.List2), "  CLOSE  [x]");
  w.EditLine();
  EXPECT_EQ(host.boxes.shown.back().text, QLatin1String(kNoBackquote));
  w.EditLine();
  EXPECT_EQ(ItemsOf(w.List2), (ListItems{"  CLOSE  [x]", "_GOTO  [A]"}));
}

TEST_F(ActionEditor, CopyAndPasteThroughTheClipboard) {
  ActionEditorWindow w(call, host);
  w.Command8->click();
  EXPECT_EQ(FromQt(ClipboardText()), "     OPEN  [scanner]\r\n~A\r\n_GOTO  [A]\r\n");

  SetClipboardText(QStringLiteral("FOR $v = 1 TO 2\n:\n\nPRINT [a]`NEXT $v\n"));
  host.boxes.answers = {MsgAnswer::No};
  w.Command10->click();
  EXPECT_EQ(w.List2->count(), 3);
  EXPECT_EQ(host.boxes.shown.back().title, QStringLiteral("Paste"));
  w.Command10->click();
  EXPECT_EQ(ItemsOf(w.List2), (ListItems{"     OPEN  [scanner]", "~A", "_GOTO  [A]", "     FOR $v = 1 TO 2",
                                         "     PRINT [a]", "     NEXT $v"}));
  // The file the paste once went through is not written.
  EXPECT_FALSE(FileExists(JoinPath(AppFolder(), "tmp2.dat")));
}

TEST_F(ActionEditor, ValueButtons) {
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "CONSOLE_PRINT");
  EXPECT_EQ(ItemsOf(w.lst[1]), ListItems{"mailqonsole"});
  EXPECT_FALSE(w.ccol[3]->isHidden());
  // Cancel keeps the box; a word in the box starts the chooser on black.
  w.txt[3]->setText(QStringLiteral("red"));
  w.ccol[3]->click();
  EXPECT_EQ(w.txt[3]->text(), QStringLiteral("red"));
  host.colours.push_back(0x0000FF);
  w.ccol[3]->click();
  EXPECT_EQ(host.colourStarts, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(w.txt[3]->text(), QStringLiteral("255"));

  host.boxes.inputs = {QStringLiteral(" custom one "), QStringLiteral("a`b"), QStringLiteral("  "),
                       QStringLiteral("a[b"), QStringLiteral("relay (old)")};
  w.ccustom[1]->click();
  w.ccustom[1]->click();
  EXPECT_EQ(host.boxes.shown.back().text, QLatin1String(kNoBackquote));
  w.ccustom[1]->click();
  w.ccustom[1]->click();
  EXPECT_TRUE(host.boxes.shown.back().text.startsWith(QLatin1String("A value cannot contain the [ character")));
  w.ccustom[1]->click();
  EXPECT_EQ(ItemsOf(w.lst[1]), (ListItems{"mailqonsole", " custom one ", "relay (old)"}));
  // A custom value goes into the line whole, parentheses and all.
  Choose(w.lst[1], "relay (old)");
  w.Command3->click();
  EXPECT_EQ(ItemsOf(w.List2).back(), "     CONSOLE_PRINT  [relay (old)] [] [255]");

  ChooseCommand(w, "RETURN_LENGTH");
  host.boxes.inputs = {QStringLiteral("cash")};
  w.Command9->click();
  EXPECT_EQ(host.boxes.prompts.back(), QStringLiteral("Enter new variable name"));
  ASSERT_EQ(host.added.size(), 1u);
  EXPECT_EQ(host.added[0], (std::pair<Text, Text>{"cash", "0"}));
  EXPECT_EQ(ItemsOf(w.lst[6]), LoadList6(host.project));

  ChooseCommand(w, "RETURN_SERVER_PROPERTY");
  Choose(w.slst[2], "owner");
  EXPECT_EQ(w.txt[2]->text(), QStringLiteral("owner"));

  w.Command7->click();
  EXPECT_EQ(host.boxes.shown.back().title, QStringLiteral("Special Variables"));
  EXPECT_EQ(host.boxes.shown.back().icon, MsgIcon::Information);

  host.image = " logo.png ";
  ChooseCommand(w, "RETURN_IMAGE");
  EXPECT_EQ(host.imagePicks, 1);
  EXPECT_EQ(w.txt[1]->text(), QStringLiteral("logo.png"));
}

// What the author types into a value box reaches the game as typed, or
// the line is refused with the character and why.
TEST_F(ActionEditor, TypedValuesReachTheGameAsTypedOrAreRefused) {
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
    if (*c.pick) host.picks = {{c.pick, "Mail"}};
    call.ActionEditorText = "action:";
    ActionEditorWindow w(call, host);
    ShowActive(&w);
    ChooseCommand(w, "MESSAGE");
    Click(w.txt[1]);
    Type("Alert");
    Click(w.txt[2]);
    ASSERT_EQ(Focused(), w.txt[2]);
    Type(c.typed);
    if (*c.pick) Click(w.cwin[2]);
    Click(w.Command3);
    if (!*c.shown) {
      ASSERT_EQ(host.boxes.shown.size(), 1u);
      EXPECT_EQ(host.boxes.shown[0].title, QStringLiteral("Note"));
      EXPECT_TRUE(host.boxes.shown[0].text.contains(QLatin1String(c.refusal))) << FromQt(host.boxes.shown[0].text);
      EXPECT_EQ(w.List2->count(), 0);
      EXPECT_EQ(w.txt[2]->text(), QString::fromLatin1(c.typed)) << "the typed value stays to be mended";
      continue;
    }
    EXPECT_TRUE(host.boxes.shown.empty());
    Click(w.Command2);
    const Text typed = *c.pick ? Text(c.pick) : Text(c.typed);
    EXPECT_EQ(call.ActionEditorText, "action:     MESSAGE  [Alert] [" + typed + "]`");
    // Clicked on the fixture's box(3), as a player would.
    auto game = test::FixtureSession();
    RunActionScript(*game, call.ActionEditorText, 6, 0);
    EXPECT_EQ(game->Screen.mbox.Title, "Alert");
    EXPECT_EQ(game->Screen.mbox.Text_, c.shown);
  }

  // "=" is plain text in a line with a result.
  ActionEditorWindow w(call, host);
  ShowActive(&w);
  ChooseCommand(w, "RETURN_UCASE");
  Choose(w.lst[6], "_$money");
  Click(w.txt[1]);
  Type("a = b");
  Click(w.Command3);
  Click(w.Command2);
  auto game = test::FixtureSession();
  game->Tables.RuntimeVariables[3] = {"$money", "0"};
  RunActionScript(*game, call.ActionEditorText, 0, 0);
  EXPECT_EQ(GetUserVariable(*game, "$money"), "A = B");
}

class SelectFile : public ActionEditor {
 protected:
  void SetUp() override {
    ActionEditor::SetUp();
    root_ = fs::temp_directory_path() / ("zel_actions_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "app" / "Res" / "uimages");
    fs::create_directories(root_ / "pick");
    previous_ = AppFolder();
    SetAppFolder((root_ / "app").string());
  }
  void TearDown() override {
    SetAppFolder(previous_);
    fs::remove_all(root_);
  }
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
  w.cfile[1]->click();  // cancelled
  EXPECT_TRUE(w.txt[1]->text().isEmpty());

  host.file = Put("beep.wav", "one");
  w.cfile[1]->click();
  EXPECT_EQ(w.txt[1]->text(), QStringLiteral("beep.wav"));
  EXPECT_EQ(Read(root_ / "app" / "Res" / "uimages" / "beep.wav"), "one");

  ChooseCommand(w, "PLAY_MUSIC");
  host.file = Put("song.mp3", "two");
  w.cfile[1]->click();
  EXPECT_EQ(Read(root_ / "app" / "Res" / "mp3" / "song.mp3"), "two");

  // A file already in the folder stays as it is.
  host.file = QString::fromStdString((root_ / "app" / "Res" / "mp3" / "song.mp3").string());
  w.txt[1]->clear();
  w.cfile[1]->click();
  EXPECT_EQ(w.txt[1]->text(), QStringLiteral("song.mp3"));
  EXPECT_EQ(Read(root_ / "app" / "Res" / "mp3" / "song.mp3"), "two");
  EXPECT_TRUE(host.boxes.shown.empty());
}

TEST_F(SelectFile, RefusesNamesAScriptCannotHold) {
  ActionEditorWindow w(call, host);
  ChooseCommand(w, "PLAY_SOUND");
  for (const char* name : {"a[1].wav", "b`.wav", "c{x}.wav", "\xe2\x98\x83.wav"}) {
    SCOPED_TRACE(name);
    host.boxes.shown.clear();
    host.file = Put(name, "x");
    w.cfile[1]->click();
    EXPECT_TRUE(w.txt[1]->text().isEmpty());
    ASSERT_EQ(host.boxes.shown.size(), 1u);
    EXPECT_EQ(host.boxes.shown[0].title, QStringLiteral("Error"));
    EXPECT_FALSE(fs::exists(root_ / "app" / "Res" / "uimages" / name));
  }
  // A copy that fails says so and leaves the box.
  host.boxes.shown.clear();
  host.file = QString::fromStdString((root_ / "pick" / "missing.wav").string());
  w.cfile[1]->click();
  EXPECT_TRUE(w.txt[1]->text().isEmpty());
  EXPECT_EQ(host.boxes.shown.size(), 1u);
}

TEST_F(ActionEditor, CancelEscapeAndCloseBoxHandBackCancel) {
  const Text original = call.ActionEditorText;
  int step = 0;
  for (auto close : std::vector<std::function<void(ActionEditorWindow*)>>{
           [](ActionEditorWindow* w) { w->Command1->click(); },
           [](ActionEditorWindow* w) { w->close(); },
           [](ActionEditorWindow*) { Key(Qt::Key_Escape); }}) {
    SCOPED_TRACE(step++);
    call.ActionEditorText = original;
    WhenModal<ActionEditorWindow>(close);
    EXPECT_EQ(RunActionEditor(call, host), "cancel");
  }
  call.ActionEditorText = original;
  WhenModal<ActionEditorWindow>([](ActionEditorWindow* w) { w->Command2->click(); });
  EXPECT_EQ(RunActionEditor(call, host), original);
}

TEST_F(ActionEditor, BadCallsOpen) {
  host.project.ElementTable[1] = ElementRow{};
  for (const char* text : {"`", ":", "   ", "no prefix at all"}) {
    call = {text, "", "1", ""};
    ActionEditorWindow w(call, host);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Assign Actions [ -> ]"));
    w.Save();
    EXPECT_EQ(call.ActionEditorText, Text(text) == "no prefix at all" ? "action:     no prefix at all`" : "action:");
  }
}

TEST_F(ActionEditor, ResizeFollowsTheWindow) {
  ActionEditorWindow w(call, host);
  w.show();
  w.resize(TwipsToPixelsX(20160), TwipsToPixelsY(12950));
  QApplication::processEvents();
  EXPECT_NEAR(PixelsToTwipsX(w.Frame1->x()), 20160 - 10095 - 360, 30);
  EXPECT_NEAR(PixelsToTwipsX(w.List1->width()), 20160 - 10095 - 600, 30);
  EXPECT_NEAR(PixelsToTwipsY(w.List2->height()), 12950 - 8160 - 360, 30);
  EXPECT_NEAR(PixelsToTwipsX(w.Command1->width()), 20160 - 11160 - 360, 30);
  w.resize(50, 50);  // nothing goes negative
  QApplication::processEvents();
  EXPECT_GE(w.List2->height(), 0);
}

}  // namespace
}  // namespace zel
