// The element widgets of tool windows offscreen: places in twips, Enter,
// scroll bars, the right-click popup, qonsole painting and the quick list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <set>

#include "core/settings.h"
#include "platform/element_button.h"
#include "platform/qt_screen_metrics.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "play/element_model.h"
#include "play/element_widgets.h"
#include "play/play_screen.h"
#include "play/qonsole_screen.h"
#include "play/quick_list.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"
#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;
using testing::Click;
using testing::DoubleClick;
using testing::Hover;
using testing::Key;
using testing::RightClick;
using testing::ShowActive;
using testing::TempApp;
using testing::Type;
using testing::WaitFor;

// Builds the one-tool project the fixture plays: tool 1 is "desk" with the quick list on, and rows
// 1 to 7 hold one element of each kind plus a second, taller text, so each test reaches an element
// by its row number through W.
ProjectModel ElementsProject() {
  ProjectModel p;
  p.ProjectName = "Elements";
  p.SideMenuOn = true;
  p.ToolTable[1] = "desk";
  p.QuickListOn = true;
  p.QuickListLook.ForeColor = 0xFFFFFF;
  // The tests expect this caption to show as two lines ("Head\nline "), backcolor 255 to paint as
  // pure red, and alignment 1 to right-align the label.
  AddElement(p, 1, "labelhead", "desk", "label",
             {"caption:Head`line", "left:240", "top:600", "width:3000", "height:480", "backstyle:1",
              "backcolor:255", "forecolor:16777215", "alignment:1"});
  AddElement(p, 2, "textname", "desk", "text",
             {"left:240", "top:1200", "width:3000", "height:360", "text:neo"});
  AddElement(p, 3, "buttongo", "desk", "button",
             {"caption:Go", "left:3360", "top:1200", "width:1200", "height:375", "backcolor:65280"});
  // Each action appends "/go " plus textname's current text to $log, so Enter with the text
  // untouched logs "/go neo".
  p.ElementTable[3][kElementScriptColumn] = "action:$log = RETURN [$log/go textname]`";
  // The items cell splits at "//" into two rows, alpha and beta; the tests click the second row to
  // select beta.
  AddElement(p, 4, "listhosts", "desk", "list",
             {"left:240", "top:1800", "width:3000", "height:900", "listitems:alpha//beta"});
  // The picture named here is the 40 by 30 blue bitmap that SetUp writes under Res/uimages, so the
  // image label gets a pixmap.
  AddElement(p, 5, "imagelogo", "desk", "image",
             {"left:3360", "top:1800", "width:1200", "height:900", "datafield:logo.bmp"});
  p.ElementTable[5][kElementScriptColumn] = "action:$log = RETURN [$log/image]`";
  // The painting test counts grey pixels whose red, green and blue are equal, which is what this
  // forecolor gives the greeting. The command list lets typed keys reach the qonsole's input line.
  AddElement(p, 6, "qonsolemain", "desk", "qonsole",
             {"left:240", "top:2880", "width:4320", "height:1500", "backcolor:0", "forecolor:12632256",
              "commandlist:HELP (help)"});
  // At 1200 twips tall this text can get a scroll bar, while textname at 360 twips is the short
  // text that never does.
  AddElement(p, 7, "textnotes", "desk", "text", {"left:240", "top:4500", "width:3000", "height:1200"});
  return p;
}

// Each test gets a fresh temporary app folder, session and play screen, torn down before the next
// test starts.
class ElementWidgetsTest : public ::testing::Test {
 protected:
  // Writes the folders and the logo bitmap before any screen is built, so that loading the image
  // element finds its file.
  void SetUp() override {
    fs::create_directories(app_.Root() / "Saved");
    fs::create_directories(app_.Root() / "Res" / "uimages");
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.save(QString::fromStdString((app_.Root() / "Res/uimages/logo.bmp").string()));
  }
  // main_ is a QPointer, so it reads null when the screen is already gone; Unload runs before
  // delete so the screen can release its windows first.
  void TearDown() override {
    if (main_) {
      main_->Unload();
      delete main_.data();
    }
  }
  // Seeds runtime variable 1 as an empty $log for the element scripts to append to. It waits for
  // the first activation before OPEN [desk], then processes events so that the desk's widgets
  // exist when the test looks them up.
  PlayScreen& Start(ProjectModel p = ElementsProject()) {
    session_ = std::make_unique<GameSession>(std::move(p));
    session_->PlayerName = "neo";
    session_->Tables.RuntimeVariables[1] = {"$log", ""};
    main_ = new PlayScreen(
        *session_, [] {}, nullptr, &boxes_);
    ShowActive(main_);
    EXPECT_TRUE(WaitFor([this] { return session_->Screen.FirstActivationDone; }));
    ExecuteActionLine(*session_, "OPEN [desk]");
    QApplication::processEvents();
    return *main_;
  }
  // Returns the widget built for an element row, or null when none was built;
  // BadDesignsShowWithoutCrashing expects null for an unknown kind.
  QWidget* W(int index) { return main_->ElementWidget(index); }
  QPlainTextEdit* TextBox(int i) { return qobject_cast<QPlainTextEdit*>(W(i)); }
  TempApp app_;
  ScriptedMessageBoxes boxes_;
  std::unique_ptr<GameSession> session_;
  QPointer<PlayScreen> main_;
};

// Checks that each of the seven widgets is a visible child of the desk's frame and that its twip
// rectangle equals the model's, then checks the look of each kind.
TEST_F(ElementWidgetsTest, EveryKindStandsAtItsTwipsInItsWindow) {
  PlayScreen& main = Start();
  QWidget* window = main.ToolFrame(1);
  const PlayState& ps = session_->Screen;
  for (int i = 1; i <= 7; ++i) {
    QWidget* w = W(i);
    ASSERT_NE(w, nullptr) << i;
    EXPECT_EQ(w->parentWidget(), window) << i;
    EXPECT_TRUE(w->isVisible()) << i;
    const ElementControl& c = ps.Elements[i];
    const TwipRect r = Twips(w);
    // Comparing as arrays makes a failure print all four edges at once, with the row number after
    // them.
    EXPECT_EQ((std::array{r.Left, r.Top, r.Width, r.Height}),
              (std::array<double, 4>{double(c.Left), double(c.Top), double(c.Width), double(c.Height)}))
        << i;
  }
  auto* label = qobject_cast<QLabel*>(W(1));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), QStringLiteral("Head\nline "));
  EXPECT_TRUE(label->autoFillBackground()) << "opaque";
  EXPECT_TRUE(label->alignment() & Qt::AlignRight);
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0, 0));
  auto* text = qobject_cast<QPlainTextEdit*>(W(2));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->toPlainText(), QStringLiteral("neo"));
  // The text sits in a frame of its own, which must be visible and keep the element's 360-twip
  // height.
  QWidget* frame = main.Elements().Frame(2);
  ASSERT_TRUE(frame && frame->isVisible());
  EXPECT_EQ(Twips(frame).Height, 360);
  auto* button = qobject_cast<ElementButton*>(W(3));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), QStringLiteral("Go"));
  // The button design has no alignment cell, yet the test expects Alignment() to return 2.
  EXPECT_EQ(button->Alignment(), 2);
  EXPECT_EQ(button->PaintedBack(), QColor(0, 255, 0));
  auto* list = qobject_cast<QListWidget*>(W(4));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->count(), 2);
  auto* image = qobject_cast<QLabel*>(W(5));
  ASSERT_TRUE(image && !image->pixmap().isNull());
  EXPECT_TRUE(dynamic_cast<QonsoleScreen*>(W(6)));
  // Labels stand in front of the other elements.
  const QObjectList children = window->children();
  EXPECT_GT(children.indexOf(W(1)), children.indexOf(W(7)));
}

// Ctrl+A selects all, so typing "trinity" replaces "neo". Clicking list row 1 picks "beta". Both
// values must reach the model at once, and a script's change must reach the widget after Sync.
TEST_F(ElementWidgetsTest, PlayerInputIsWrittenBackAndScriptsReadIt) {
  Start();
  auto* text = TextBox(2);
  Click(text->viewport());
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("trinity");
  auto* list = qobject_cast<QListWidget*>(W(4));
  Click(list->viewport(), list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(session_->Screen.Elements[2].Text_, "trinity");
  EXPECT_EQ(session_->Screen.Elements[4].GetText(), "beta");
  ExecuteActionLine(*session_, "textname = RETURN [morpheus]");
  main_->Sync();  // as the handler that runs a script does
  EXPECT_EQ(text->toPlainText(), QStringLiteral("morpheus"));
}

// Clicking the text records it as LastFocusedText; Return then runs the button script (log "/go
// neo") and leaves the text unchanged.
TEST_F(ElementWidgetsTest, EnterInAShortTextPressesTheButtonAndInsertsNothing) {
  Start();
  auto* text = TextBox(2);
  Click(text->viewport());
  EXPECT_EQ(main_->Elements().LastFocusedText, 2);
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeLog(*session_), "/go neo");
  EXPECT_EQ(text->toPlainText(), QStringLiteral("neo"));
  // With the pointer over the qonsole the keys are the qonsole's: Enter
  // there presses no button.
  Hover(W(6));
  // Return here must log nothing, because the hovered qonsole takes the keys.
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeLog(*session_), "");
  // A pasted line break goes on the next key release.
  QApplication::clipboard()->setText(QStringLiteral("ab\ncd"));
  Click(text->viewport());
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_V, Qt::ControlModifier);
  // Pasting "ab\ncd" over the selection leaves "abcd" with the cursor at its end, 4, so the break
  // is dropped, not just moved.
  EXPECT_EQ(text->toPlainText(), QStringLiteral("abcd"));
  EXPECT_EQ(text->textCursor().position(), 4);
}

// The policy flips between AlwaysOff and AlwaysOn rather than staying AsNeeded: twelve typed lines
// in the 1200-twip text turn the bar on, and replacing them with "1" turns it off again.
TEST_F(ElementWidgetsTest, ATallTextShowsItsBarExactlyWhileItsTextIsTaller) {
  Start();
  auto* notes = TextBox(7);
  EXPECT_EQ(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Types "1" to "12" with eleven Returns between them, never one after the last line.
  auto typeLines = [] {
    for (int i = 1; i <= 12; ++i) {
      Type(QString::number(i));
      if (i < 12) Key(Qt::Key_Return);
    }
  };
  Click(notes->viewport());
  typeLines();
  EXPECT_EQ(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("1");
  EXPECT_EQ(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Each tall text keeps its own state.
  Key(Qt::Key_Backspace);
  typeLines();
  // RETURN_COMPLEX joins its "//"-separated parts into a twelve-line value, yet the 360-twip text
  // must still show no bar.
  ExecuteActionLine(*session_, "textname = RETURN_COMPLEX [1//2//3//4//5//6//7//8//9//10//11//12]");
  main_->Sync();  // as the handler that runs a script does
  EXPECT_EQ(TextBox(2)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "short texts get no bar";
}

// Right-clicking a label opens the QuickList popup with two add entries, a separator, Copy and
// Paste, and stores the caption with "\r\n" breaks and no trailing space as PopupText.
TEST_F(ElementWidgetsTest, RightClickOffersTheFourEntriesAndCopyTakesThePopupText) {
  PlayScreen& main = Start();
  RightClick(W(1));
  QMenu* menu = main.Popups().Menu(PopupMenuId::QuickList);
  ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }));
  QStringList captions;
  for (QAction* a : menu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, (QStringList{"&--> Add to Quicklist [TARGET SERVER]", "&--> Add to Quicklist [TEXT]",
                                   "-", "&Copy", "&Paste"}));
  menu->hide();
  EXPECT_EQ(main.Popups().PopupText, "Head\r\nline");
  // Dispatch runs an entry as if it were clicked; Copy puts PopupText on the clipboard, and
  // AddQuickListText fills quick-list row 1 in the model and on the panel.
  main.Popups().Dispatch(PopupEntry::CopyPopupText);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Head\r\nline"));
  main.Popups().Dispatch(PopupEntry::AddQuickListText);
  QApplication::processEvents();
  EXPECT_EQ(session_->Screen.QuickListRows[1], "Head\r\nline");
  EXPECT_EQ(main.findChild<QuickListPanel*>(QStringLiteral("quicklist"))->rowLabels[1]->text(),
            QStringLiteral("Head\r\nline"));

  // A text offers its selection, else its whole text, and takes the focus.
  auto* text = TextBox(2);
  RightClick(text->viewport());
  EXPECT_EQ(main.Popups().PopupText, "neo");
  EXPECT_EQ(main.Elements().LastFocusedText, 2);
  menu->hide();
  auto* list = qobject_cast<QListWidget*>(W(4));
  // The first item is clicked before the right-click so that the list's selection, "alpha",
  // becomes the popup text.
  const QPoint first = list->visualItemRect(list->item(0)).center();
  Click(list->viewport(), first);
  RightClick(list->viewport(), first);
  EXPECT_EQ(main.Popups().PopupText, "alpha");
  menu->hide();
}

// Hovering sets QonsoleFocusIndex to the qonsole's row 6 and hovering a label resets it to 0. A
// double-click copies the label text with "\r\n" breaks and its trailing space kept.
TEST_F(ElementWidgetsTest, LabelsCopyOnDoubleClickAndTakeTheKeysFromQonsoles) {
  Start();
  Hover(W(6));
  EXPECT_EQ(session_->Screen.QonsoleFocusIndex, 6);
  Hover(W(1));
  EXPECT_EQ(session_->Screen.QonsoleFocusIndex, 0);
  DoubleClick(W(1));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Head\r\nline "));
}

// Fills every element row, cycling the six kinds by r % 6, on a 40-column grid 300 twips apart;
// row 41, for example, lands at left 300 and top 300.
TEST_F(ElementWidgetsTest, AToolOfAllRowsIsBuilt) {
  ProjectModel p;
  p.ProjectName = "Full";
  p.SideMenuOn = true;
  p.ToolTable[1] = "full";
  const char* kinds[] = {"label", "text", "list", "button", "image", "qonsole"};
  for (int r = 1; r <= kElementRows; ++r)
    AddElement(p, r, std::string(kinds[r % 6]) + "n" + std::to_string(r), "full", kinds[r % 6],
               {"left:" + std::to_string((r % 40) * 300), "top:" + std::to_string((r / 40) * 300),
                "width:280", "height:280"});
  Start(std::move(p));
  ExecuteActionLine(*session_, "OPEN [full]");
  main_->Sync();
  main_->repaint();
  EXPECT_NE(W(1), nullptr);
  EXPECT_NE(W(kElementRows), nullptr);
  // The last row must report qonsole history index 0, which the message ties to rows beyond the 99
  // buffers.
  EXPECT_EQ(session_->Screen.QonsoleHistoryIndex(kElementRows), 0) << "past the 99 buffers";
}

// Prints a line in colour 255 and then scans a grab of the qonsole: more than 10 strongly red
// pixels show the printed line, and more than 10 equal-channel grey pixels show the greeting,
// which sits in buffer row 99.
TEST_F(ElementWidgetsTest, QonsoleShowsTheGreetingAndPrintedLinesInTheirColor) {
  Start();
  ExecuteActionLine(*session_, "CONSOLE_PRINT [qonsolemain] [Intrusion detected] [255]");
  QApplication::processEvents();
  auto* q = dynamic_cast<QonsoleScreen*>(W(6));
  ASSERT_TRUE(q);
  const int slot = session_->Screen.QonsoleHistoryIndex(6);
  EXPECT_EQ(session_->Screen.QonsoleBuffer[slot][99], "Welcome to this console");
  QImage shot = q->grab().toImage();
  int red = 0, grey = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
      if (c.red() > 120 && c.red() == c.green() && c.green() == c.blue()) ++grey;
    }
  EXPECT_GT(red, 10) << "the printed line in red";
  EXPECT_GT(grey, 10) << "the greeting in the qonsole's own colour";
  // Moving the mouse over it gives it the keys.
  Hover(q);
  EXPECT_EQ(session_->Screen.QonsoleFocusIndex, 6);
  Key(Qt::Key_H);
  // The typed h appears after the qonsole prompt in the input line for the qonsole's slot.
  EXPECT_EQ(session_->Screen.QonsoleInputLine[slot], "?:\\> h");
}

// While pressed, the image moves 20 twips right and down; release puts it back at 3360 and runs
// its script, which logs "/image".
TEST_F(ElementWidgetsTest, ImagesWithAScriptSinkWhilePressedAndRunOnClick) {
  Start();
  QWidget* image = W(5);
  Hover(image);
  QTest::mousePress(image, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(Twips(image).Left, 3360 + 20);
  EXPECT_EQ(Twips(image).Top, 1800 + 20);
  QTest::mouseRelease(image, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(Twips(image).Left, 3360);
  EXPECT_EQ(TakeLog(*session_), "/image");
}

// The panel sits 240 twips from the left, 4935 wide and 1695 tall, with its bottom 120 twips above
// the screen's floored twip height.
TEST_F(ElementWidgetsTest, QuickListPanelPastesAServersHostIntoTheLastText) {
  PlayScreen& main = Start();
  session_->Tables.DnsTable[1] = {"10.4.0.1", "relay01.net"};
  auto* panel = main.findChild<QuickListPanel*>(QStringLiteral("quicklist"));
  ASSERT_TRUE(panel->isVisible());
  const TwipRect r = Twips(panel);
  EXPECT_EQ((std::array{r.Left, r.Width, r.Height}), (std::array{240.0, 4935.0, 1695.0}));
  EXPECT_EQ(r.Top + r.Height + 120, std::floor(PixelsToTwipsY(main.height())));
  EXPECT_EQ(panel->rowLabels[1]->text(), QStringLiteral("[quicklist]"));

  // The popup text only contains the host name; AddQuickListServer finds it in the DNS table and
  // fills the row as "host - address".
  main.Popups().PopupText = "ping relay01.net now";
  main.Popups().Dispatch(PopupEntry::AddQuickListServer);
  QApplication::processEvents();
  EXPECT_EQ(panel->rowLabels[1]->text(), QStringLiteral("relay01.net - 10.4.0.1"));

  auto* text = TextBox(2);
  Click(text->viewport());
  Key(Qt::Key_A, Qt::ControlModifier);
  // Clicking a row pastes only the host over the selected text of the last focused text, and puts
  // the whole row on the clipboard.
  Click(panel->rowLabels[1], {4, 4});
  EXPECT_EQ(text->toPlainText(), QStringLiteral("relay01.net"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("relay01.net - 10.4.0.1"));
  // The delete mark empties row 1 back to its "[quicklist]" placeholder.
  Click(panel->deleteMarks[1]);
  EXPECT_EQ(panel->rowLabels[1]->text(), QStringLiteral("[quicklist]"));
  // F10 hides it.
  Key(Qt::Key_F10);
  EXPECT_FALSE(panel->isVisible());
}

// A hand-edited list row: two cells of items with a text cell between them.
// The list shows every item, the entry the text names selected; the player
// picks another as usual.
TEST_F(ElementWidgetsTest, AListOfTwoItemCellsShowsEveryItemWithItsEntrySelected) {
  // Row 8 has two listitems cells, "//"-separated and backslash-separated, with the text cell "b"
  // between them. The list shows a to d, selects row 1 for "b", and a click on row 3 makes the
  // text "d".
  ProjectModel p = ElementsProject();
  AddElement(
      p, 8, "listjoined", "desk", "list",
      {"listitems:a//b", "text:b", "listitems:c\\\\d", "left:3360", "top:4500", "width:1200", "height:1200"});
  Start(std::move(p));
  auto* list = qobject_cast<QListWidget*>(W(8));
  ASSERT_TRUE(list);
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  EXPECT_EQ(items, (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(session_->Screen.Elements[8].GetText(), "b");
  Click(list->viewport(), list->visualItemRect(list->item(3)).center());
  EXPECT_EQ(session_->Screen.Elements[8].GetText(), "d");
}

// An unknown kind gets no widget, a missing picture still gets an image widget, out-of-range and
// non-numeric cells must not crash, and a 500-item list shows 100 rows.
TEST_F(ElementWidgetsTest, BadDesignsShowWithoutCrashing) {
  ProjectModel p;
  p.ProjectName = "Bad";
  p.SideMenuOn = true;
  p.ToolTable[1] = "bad";
  AddElement(p, 1, "gizmo", "bad", "gizmo", {"left:100"});
  AddElement(p, 2, "imagenone", "bad", "image", {"datafield:missing.bmp", "width:-5", "height:99999999999"});
  AddElement(p, 3, "labelodd", "bad", "label",
             {"fontsize:huge", "forecolor:-2147483633", "backcolor:red", "left:-99999999999"});
  AddElement(p, 4, "qonsoleflat", "bad", "qonsole", {"height:0", "width:0"});
  std::string items;
  // Each item is followed by "//", so the cell ends with a separator.
  for (int i = 0; i < 500; ++i) items += "item" + std::to_string(i) + "//";
  AddElement(p, 5, "listbig", "bad", "list", {"listitems:" + items, "fontname:No Such Font"});
  Start(std::move(p));
  ExecuteActionLine(*session_, "OPEN [bad]");
  // Prints three lines into a qonsole of zero width and height, then forces a repaint to make it
  // paint.
  for (int i = 0; i < 3; ++i) ExecuteActionLine(*session_, "CONSOLE_PRINT [qonsoleflat] [x] [255]");
  QApplication::processEvents();
  main_->repaint();
  EXPECT_EQ(W(1), nullptr);
  EXPECT_NE(W(2), nullptr);
  EXPECT_EQ(qobject_cast<QListWidget*>(W(5))->count(), 100);
}

// A size cell is taken only when it is a number as a whole and a font can
// take it; otherwise it is skipped and the element keeps its own design:
// Verdana 8.25, and Courier New 9 for a qonsole.
TEST_F(ElementWidgetsTest, AFontSizeCellThatIsNoUsableNumberShowsTheTemplateSize) {
  // Each case pairs a fontsize cell with the point size a label must show; a rejected cell falls
  // back to 8.25.
  struct Case {
    const char* cell;  // nullptr: the row has no size cell
    double points;
  };
  const Case cases[] = {{"12", 12},    {" 10.5 ", 10.5}, {"12pt", 8.25}, {"abc", 8.25},
                        {"1e9", 8.25}, {"0.5", 8.25},    {"", 8.25},     {nullptr, 8.25}};
  ProjectModel p;
  p.ProjectName = "Sizes";
  p.SideMenuOn = true;
  p.ToolTable[1] = "desk";
  int row = 0;
  for (const Case& c : cases) {
    ++row;
    // Each label gets its own top, row times 400 twips, so the eight labels do not overlap.
    std::vector<std::string> cells = {"caption:Aa", "left:240", "top:" + std::to_string(row * 400)};
    if (c.cell) cells.push_back(std::string("fontsize:") + c.cell);
    AddElement(p, row, "label" + std::to_string(row), "desk", "label", cells);
  }
  // After the loop row is 8, so this qonsole is row 9 and the next is row 10. A qonsole with a bad
  // size and one with no size both show Courier New 9.
  AddElement(p, ++row, "qonsoleodd", "desk", "qonsole",
             {"left:3000", "width:3000", "height:1500", "fontsize:abc"});
  AddElement(p, ++row, "qonsoleplain", "desk", "qonsole",
             {"left:3000", "top:1600", "width:3000", "height:1500"});
  Start(std::move(p));
  for (int i = 1; i <= static_cast<int>(std::size(cases)); ++i) {
    ASSERT_NE(W(i), nullptr) << i;
    EXPECT_DOUBLE_EQ(W(i)->font().pointSizeF(), cases[i - 1].points)
        << (cases[i - 1].cell ? cases[i - 1].cell : "none");
  }
  EXPECT_DOUBLE_EQ(W(row - 1)->font().pointSizeF(), 9);
  EXPECT_EQ(W(row - 1)->font().family(), QStringLiteral("Courier New"));
  EXPECT_DOUBLE_EQ(W(row)->font().pointSizeF(), 9);
}

// The shipped demo's Relay Monitor holds an element of every kind; Enter in
// its text presses Connect, which prints in red to its qonsole.
TEST(DemoRelayMonitor, HoldsEveryKindAndConnectPrintsInRed) {
  // Points the app folder at the build's binary folder to load the shipped "Grey Relay" project at
  // 1024 by 768, and restores the old folder at the end.
  const Text previous = AppFolder();
  SetAppFolder(ZEL_BIN_DIR);
  GameSession session;
  LoadProjectSettings(session.Project, "Grey Relay", QtScreenMetrics(QSize(1024, 768)));
  session.PlayerName = "demo";
  ScriptedMessageBoxes boxes;
  auto* main = new PlayScreen(
      session, [] {}, nullptr, &boxes);
  ShowActive(main);
  ASSERT_TRUE(WaitFor([&] { return session.Screen.FirstActivationDone; }));
  QApplication::processEvents();
  const PlayState& ps = session.Screen;
  // Two tool windows are expected, one of them the Relay Monitor that the start-up script opens.
  ASSERT_EQ(ps.ToolWindows.size(), 2u) << "the start-up script opens the Relay Monitor";
  std::set<Family> kinds;
  for (int index : ps.LoadedElementControls) {
    kinds.insert(ps.Elements[index].Kind);
    EXPECT_TRUE(main->ElementWidget(index) && main->ElementWidget(index)->isVisible()) << index;
  }
  EXPECT_EQ(kinds, (std::set<Family>{Family::Label, Family::List, Family::Text, Family::Button, Family::Image,
                                     Family::Qonsole}));
  auto* text = qobject_cast<QPlainTextEdit*>(main->ElementWidget(3));
  ASSERT_TRUE(text);
  Click(text->viewport());
  Key(Qt::Key_Return);
  // The Connect line lands in buffer row 100 of qonsole 10's slot, carrying "~255" before its
  // text; the label caption changes with it.
  const int slot = ps.QonsoleHistoryIndex(10);
  ASSERT_GT(slot, 0);
  EXPECT_EQ(ps.QonsoleBuffer[slot][100], "~255     Connecting to relay-02");
  EXPECT_EQ(ps.Elements[1].Caption, "Relay status - connecting to relay-02");
  EXPECT_TRUE(main->findChild<QWidget*>(QStringLiteral("quicklist"))->isVisible());
  main->Unload();
  delete main;
  SetAppFolder(previous);
}

}  // namespace
}  // namespace zel::test
