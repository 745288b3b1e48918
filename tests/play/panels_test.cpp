// The play screen's panels offscreen: top menu, help panel, clock, message
// box, and the timers behind triggers, flashes and countdowns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <functional>
#include <map>

#include "platform/clipboard.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "play/help_panel.h"
#include "play/message_box.h"
#include "play/panels_model.h"
#include "play/play_screen.h"
#include "play/play_timers.h"
#include "play/quick_list.h"
#include "play/top_menu.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"
#include "tests/platform/question_mid_drag.h"
#include "tests/platform/second_button_mid_drag.h"
#include "tests/play/play_fixture.h"
#include "tests/play/shown_play_screen.h"

namespace zel::test {
namespace {

using testing::Click;
using testing::Drag;
using testing::DropDownHasRow;
using testing::DropDownIsOpen;
using testing::Hover;
using testing::Key;
using testing::WaitFor;

class PanelsTest : public ShownPlayScreen {
 protected:
  static ProjectModel Project() {
    ProjectModel p = PlayProject();
    p.TopMenuOn = p.HelpOn = p.ClockOn = true;
    // Game holds Scan, a separator, Log and Quit; Edit holds Copy and a padded Paste; Empty holds
    // no items. Show Help is later added in front of Game's list.
    p.TopMenuDefinition =
        "Game//-Scan=OPEN [Scanner]//-//-Log=$log = RETURN [$log/menu]//-Quit=exit//Edit//-Copy=COPY//-Paste= paste //Empty";
    p.TopMenuForeColor = 0xC0C0C0;
    // The plain and selected fore colours are compared later to tell which label is highlighted.
    p.TopMenuForeColorSel = 0x00FFFF;
    p.TopMenuBackColor = 0x202020;
    p.HelpTable[1] = "Start:Open a tool.//Then type.";
    p.HelpTable[2] = "About:$projectname";
    // The countdown test names these two rows: STEP for each tick and DONE for the finale. Each
    // appends to $log.
    p.QlobTable[1] = "STEP $log = RETURN [$log/s]";
    p.QlobTable[2] = "DONE $log = RETURN [$log/done]";
    return p;
  }
  PlayScreen& Start(ProjectModel p = Project()) {
    auto session = std::make_unique<GameSession>(std::move(p));
    session->PlayerName = "neo";
    session->Tables.RuntimeVariables[1] = {"$log", ""};
    session->Tables.RuntimeVariables[2] = {"$count", "3"};
    // Show takes ownership of the session; from here on it is reached through the fixture's
    // session_.
    PlayScreen& main = Show(std::move(session));
    TakeLog(*session_);
    return main;
  }
  // Top-menu entries answer along their whole row; the pointer goes near
  // their left end, inside the drop-down, once it stands open.
  static void ClickItem(TopMenu& top, size_t item) {
    // Asserting first that the row is laid out in the open drop-down keeps the click from landing
    // on a closed list.
    ASSERT_TRUE(DropDownHasRow(top.topmenulist, top.itemLabels, item));
    Click(top.itemLabels[item], {4, 4});
  }
  static QStringList Texts(const std::vector<QLabel*>& labels) {
    QStringList t;
    // Index 0 is skipped because the label vectors are used from 1.
    for (size_t i = 1; i < labels.size(); ++i) t << labels[i]->text();
    return t;
  }
  static QColor Fore(QLabel* l) { return l->palette().color(QPalette::WindowText); }
};

TEST_F(PanelsTest, PointingOpensAndSwitchesDropDowns) {
  PlayScreen& main = Start();
  TopMenu& top = main.Menu();
  ASSERT_EQ(Texts(top.captionLabels), (QStringList{"Game", "Edit", "Empty"}));
  EXPECT_TRUE(top.topmenu->isVisible());
  // The bar spans the screen and is 375 twips high. Captions follow the 480-plus-120-gap rule of
  // CaptionLefts, and the exit mark ends flush with the bar's right edge.
  EXPECT_EQ(Twips(top.topmenu).Width, session_->Screen.ScreenWidth);
  EXPECT_EQ(Twips(top.topmenu).Height, 375);
  EXPECT_EQ(Twips(top.captionLabels[1]).Left, 480);
  EXPECT_EQ(Twips(top.captionLabels[2]).Left, 480 + Twips(top.captionLabels[1]).Width + 120);
  EXPECT_EQ(Twips(top.exitMark).Left + Twips(top.exitMark).Width, Twips(top.topmenu).Width);
  EXPECT_FALSE(top.topmenulist->isVisible());

  Hover(top.captionLabels[1]);
  ASSERT_TRUE(DropDownIsOpen(top.topmenulist));
  // The help panel's item leads caption 1's list.
  EXPECT_EQ(Texts(top.itemLabels), (QStringList{"Show Help", "", "Scan", "", "Log", "Quit"}));
  // The drop-down opens under the bar at 375, 120 left of its caption. Its first row is at 120,
  // and the separator row is pulled up 120, as in LayDropDown.
  EXPECT_EQ(Twips(top.topmenulist).Left, 360);
  EXPECT_EQ(Twips(top.topmenulist).Top, 375);
  EXPECT_EQ(Twips(top.itemLabels[1]).Top, 120);
  EXPECT_EQ(Twips(top.itemLabels[2]).Top, 120 + Twips(top.itemLabels[1]).Height + 60 - 120) << "a separator";
  EXPECT_GE(Twips(top.topmenulist).Width, 480);
  // The hovered caption or item takes the selected colour, while the other items keep the plain
  // one.
  EXPECT_EQ(Fore(top.captionLabels[1]), ToQColor(0x00FFFF));
  ASSERT_TRUE(DropDownHasRow(top.topmenulist, top.itemLabels, 5));
  Hover(top.itemLabels[3], {4, 4});
  EXPECT_EQ(Fore(top.itemLabels[3]), ToQColor(0x00FFFF));
  EXPECT_EQ(Fore(top.itemLabels[5]), ToQColor(0xC0C0C0));

  Hover(top.captionLabels[2]);
  ASSERT_TRUE(DropDownIsOpen(top.topmenulist));
  EXPECT_EQ(Texts(top.itemLabels), (QStringList{"Copy", "Paste"}));
  EXPECT_EQ(Fore(top.captionLabels[1]), ToQColor(0xC0C0C0));
  Hover(top.captionLabels[3]);
  ASSERT_TRUE(DropDownIsOpen(top.topmenulist));
  EXPECT_EQ(top.itemLabels.size(), 1u);
  EXPECT_EQ(Twips(top.topmenulist).Width, 480) << "an empty drop-down";

  // Over the background the drop-down closes; the caption keeps its colour.
  Hover(Named(main, "bgim"));
  EXPECT_FALSE(top.topmenulist->isVisible());
  EXPECT_EQ(Fore(top.captionLabels[3]), ToQColor(0x00FFFF));
  // F9 hides and shows the bar.
  Key(Qt::Key_F9);
  EXPECT_FALSE(top.topmenu->isVisible());
  Key(Qt::Key_F9);
  EXPECT_TRUE(top.topmenu->isVisible());
}

TEST_F(PanelsTest, ClicksRunBuiltInsAndScriptLines) {
  PlayScreen& main = Start();
  TopMenu& top = main.Menu();
  Hover(top.captionLabels[1]);
  ClickItem(top, 3);  // Scan
  EXPECT_FALSE(top.topmenulist->isVisible());
  ASSERT_EQ(main.ToolFrameCount(), 1);
  EXPECT_TRUE(main.ToolFrame(1)->isVisible());
  // Scan's script opens scanner, which logs its open and activate triggers.
  EXPECT_EQ(TakeLog(*session_), "/scanner open/scanner activate");
  Hover(top.captionLabels[2]);
  Hover(top.captionLabels[1]);
  ClickItem(top, 5);  // Log, a script line with a blank command word before "="
  EXPECT_EQ(TakeLog(*session_), "/menu");
  Hover(top.captionLabels[2]);
  Hover(top.captionLabels[1]);
  ClickItem(top, 2);  // a separator hands an empty line over: nothing happens
  EXPECT_EQ(TakeLog(*session_), "");

  // Copy and paste act on the text the player was in.
  auto* text = qobject_cast<QPlainTextEdit*>(main.ElementWidget(1));
  ASSERT_TRUE(text);
  Click(text->viewport());
  // Ctrl+A selects the text box's content, so Copy puts "typed" on the clipboard. End then moves
  // the caret so that Paste appends the text.
  Key(Qt::Key_A, Qt::ControlModifier);
  Hover(top.captionLabels[2]);
  ClickItem(top, 1);
  EXPECT_EQ(ClipboardText(), QStringLiteral("typed"));
  Key(Qt::Key_End);
  Hover(top.captionLabels[1]);
  Hover(top.captionLabels[2]);
  ClickItem(top, 2);
  EXPECT_EQ(text->toPlainText(), QStringLiteral("typedtyped"));

  // "help" centres the help panel and shows it.
  Hover(top.captionLabels[1]);
  ClickItem(top, 1);
  ASSERT_NE(Named(main, "helper"), nullptr);
  EXPECT_TRUE(Named(main, "helper")->isVisible());
  // The panel is 9015 twips wide, so centring subtracts half of that from the screen's middle.
  EXPECT_EQ(session_->Screen.HelpPanel.Left, session_->Screen.ScreenWidth / 2 - 9015 / 2);

  // The debug panel's hidden bonus.
  session_->Tables.RuntimeVariables[3] = {"$score", "1"};
  // With the click count at kDebugBonusClicks, a single click on the bonus label raises $score
  // from 1 to 12001.
  session_->DebugClickCount = kDebugBonusClicks;
  Key(Qt::Key_F12, Qt::ShiftModifier);
  Click(Named(main, "debugBonusLabel"));
  EXPECT_EQ(session_->Tables.RuntimeVariables[3][1], "12001");

  // The "X" mark and "exit" leave the game.
  Click(top.exitMark);
  EXPECT_EQ(backAtMenu_, 1);
}

// A question that comes up while the player drags the help panel (a
// script's, from a timer) takes the release: the panel stays where it
// stood, and the bare pointer crossing it moves it no more.
TEST_F(PanelsTest, ADragWhoseReleaseAQuestionTookEndsWhereThePanelStood) {
  PlayScreen& main = Start();
  auto* frame = Named<FramedBox>(main, "helper");
  Key(Qt::Key_F1);
  ASSERT_TRUE(frame->isVisible());
  const QPoint at = frame->pos();
  // The question takes the release, so the panel keeps the 30,20 it had already moved.
  Hover(frame, {300, 300});
  QTest::mousePress(frame, Qt::LeftButton, {}, {300, 300});
  QTest::mouseMove(frame, {330, 320});
  testing::QuestionTakesTheRelease(&main);
  const QPoint stood = frame->pos();
  ASSERT_EQ(stood, at + QPoint(30, 20));

  // Hovering with no button held after the question must not move the panel, and neither must a
  // plain click.
  for (QPoint p : {QPoint(200, 200), QPoint(400, 250), QPoint(250, 350)}) Hover(frame, p);
  EXPECT_EQ(frame->pos(), stood);
  Click(frame, {300, 300});
  EXPECT_EQ(frame->pos(), stood);
}

// A question that comes up mid-drag blocks the play screen, and the player
// answers it with a key, the button still down: the drag ends there, the
// panel stored where it stands. A drag that begins later elsewhere (on the
// title of a window held in place, on a quick-list row) moves nothing, and
// the panel pressed anew drags as before.
TEST_F(PanelsTest, AQuestionThatBlocksTheScreenMidDragEndsItWhereThePanelStands) {
  ProjectModel project = Project();
  project.QuickListOn = true;
  PlayScreen& main = Start(project);
  PlayState& ps = session_->Screen;
  // Mail stands clear of the panels, held in place.
  ExecuteActionLine(*session_, "OPEN [mail]");
  main.Sync();
  QWidget* heldTitle = main.ToolFrame(1)->captionLabel;
  Drag(heldTitle, {2, 2}, {352, -248});
  ExecuteActionLine(*session_, "WINDOW_DISABLE_MOVE [mail]");
  auto* quickList = Named<QuickListPanel>(main, "quicklist");
  auto* help = Named<FramedBox>(main, "helper");
  auto* message = Named<PlayMessageBox>(main, "mbox");
  // Each row shows a surface, drags it across a question, checks the stored twips, tries a drag
  // elsewhere and then hides the surface again. The rows therefore run one after another on one
  // screen.
  struct Panel {
    const char* what;
    std::function<QWidget*()> show;  // the surface pressed, shown
    QWidget* moved;                  // null: the surface's parent
    QPoint from;                     // pressed there, in the surface
    std::function<QPoint()> stored;  // in twips
    QWidget* next;                   // where a drag begins after the question
    std::function<void()> hide;
  } panels[] = {
      {"a tool window by its title",
       [&]() -> QWidget* {
         ExecuteActionLine(*session_, "OPEN [scanner]");
         main.Sync();
         // Scanner opens after mail, so its frame and its place in ToolWindows are both at 2.
         return main.ToolFrame(2)->captionLabel;
       },
       nullptr,
       {2, 2},
       [&] { return QPoint(ps.ToolWindows[2].Left, ps.ToolWindows[2].Top); },
       heldTitle,
       [&] { ExecuteActionLine(*session_, "CLOSE [scanner]"); }},
      {"the help panel",
       [&]() -> QWidget* {
         Key(Qt::Key_F1);
         return help;
       },
       help,
       {300, 300},
       [&] { return QPoint(ps.HelpPanel.Left, ps.HelpPanel.Top); },
       heldTitle,
       [] { Key(Qt::Key_F1); }},
      {"the quick list",
       [&]() -> QWidget* { return quickList; },
       quickList,
       {3, 3},
       [&] { return QPoint(ps.QuickListLeft, ps.QuickListTop); },
       quickList->rowLabels[2],
       [] {}},
      {"the message box",
       [&]() -> QWidget* {
         ExecuteActionLine(*session_, "MESSAGE [Alert] [now]");
         main.Sync();
         return message->mlabel;
       },
       message,
       {2, 2},
       [&] { return QPoint(ps.Message.Left, ps.Message.Top); },
       heldTitle,
       [] { Key(Qt::Key_A); }},
  };
  for (Panel& c : panels) {
    SCOPED_TRACE(c.what);
    QWidget* surface = c.show();
    QApplication::processEvents();
    QWidget* moved = c.moved ? c.moved : surface->parentWidget();
    ASSERT_TRUE(surface->isVisible());
    const QPoint at = moved->pos();
    Hover(surface, c.from);
    // Only the first offset, 30,20, is expected in the result, so no movement from the second
    // offset may reach the surface.
    testing::HoldADragAcrossAQuestion(surface, c.from, {30, 20}, {40, 30}, &main);
    const QPoint stood = moved->pos(), place = c.stored();
    EXPECT_EQ(stood, at + QPoint(30, 20)) << "it did not follow the drag, or followed on after the question";
    // The stored place is the widget's pixel position converted to twips, so the state and the
    // widget agree.
    EXPECT_EQ(place, QPoint(PixelsToTwipsX(stood.x()), PixelsToTwipsY(stood.y())));

    std::map<QWidget*, QPoint> places;
    // Every direct child's position is recorded, so a drag elsewhere after the question can be
    // shown to move nothing at all.
    for (QWidget* w : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) places[w] = w->pos();
    Drag(c.next, {4, 4}, {44, 34});
    for (const auto& [w, p] : places) EXPECT_EQ(w->pos(), p) << w->objectName().toStdString() << " moved";
    EXPECT_EQ(c.stored(), place);

    // A fresh press on the same surface drags it by 10,5 as usual.
    Drag(surface, c.from, c.from + QPoint(10, 5));
    EXPECT_EQ(moved->pos(), stood + QPoint(10, 5)) << "pressed anew, it does not drag";
    // The surface is hidden so the next row starts with it out of the way.
    c.hide();
    main.Sync();
  }
}

// The right button clicked while the left one drags a window or panel takes
// nothing: the drag follows the left button on and lands where it lets go,
// the place stored there.
TEST_F(PanelsTest, ARightClickMidDragTakesNothingFromTheLeftButtonsDrag) {
  ProjectModel project = Project();
  project.QuickListOn = true;
  PlayScreen& main = Start(project);
  PlayState& ps = session_->Screen;
  auto* help = Named<FramedBox>(main, "helper");
  auto* message = Named<PlayMessageBox>(main, "mbox");
  struct Panel {
    const char* what;
    std::function<QWidget*()> show;  // the surface pressed, shown
    std::function<QWidget*()> moved;
    QPoint from;                     // pressed there, in the surface
    std::function<QPoint()> stored;  // in twips
  } panels[] = {
      {"a tool window by its title",
       [&]() -> QWidget* {
         ExecuteActionLine(*session_, "OPEN [scanner]");
         main.Sync();
         return main.ToolFrame(1)->captionLabel;
       },
       [&]() -> QWidget* { return main.ToolFrame(1); },
       {2, 2},
       [&] { return QPoint(ps.ToolWindows[1].Left, ps.ToolWindows[1].Top); }},
      {"the help panel",
       [&]() -> QWidget* {
         Key(Qt::Key_F1);
         return help;
       },
       [&]() -> QWidget* { return help; },
       {300, 300},
       [&] { return QPoint(ps.HelpPanel.Left, ps.HelpPanel.Top); }},
      {"the quick list",
       [&]() -> QWidget* { return Named<QuickListPanel>(main, "quicklist"); },
       [&]() -> QWidget* { return Named<QuickListPanel>(main, "quicklist"); },
       {3, 3},
       [&] { return QPoint(ps.QuickListLeft, ps.QuickListTop); }},
      {"the message box",
       [&]() -> QWidget* {
         ExecuteActionLine(*session_, "MESSAGE [Alert] [now]");
         main.Sync();
         return message->mlabel;
       },
       [&]() -> QWidget* { return message; },
       {2, 2},
       [&] { return QPoint(ps.Message.Left, ps.Message.Top); }},
  };
  for (Panel& c : panels) {
    SCOPED_TRACE(c.what);
    QWidget* surface = c.show();
    QApplication::processEvents();
    ASSERT_TRUE(surface->isVisible());
    QWidget* moved = c.moved();
    const QPoint at = moved->pos();
    Hover(surface, c.from);
    testing::ClickTheRightButtonMidDrag(surface, c.from, {30, 20}, {12, 10});
    const QPoint stood = moved->pos();
    // The left button moves 30,20, the right is clicked, and the left moves on 12,10 more, so the
    // surface ends 42,30 from where it started.
    EXPECT_EQ(stood, at + QPoint(42, 30)) << "it did not follow the left button to its release";
    EXPECT_EQ(c.stored(), QPoint(PixelsToTwipsX(stood.x()), PixelsToTwipsY(stood.y())));
  }
}

TEST_F(PanelsTest, HelpPanelShowsTopicsAndF1ToggleIt) {
  PlayScreen& main = Start();
  ASSERT_NE(main.Help(), nullptr);
  HelpPanel& help = *main.Help();
  auto* frame = Named<FramedBox>(main, "helper");
  EXPECT_FALSE(frame->isVisible());
  // The help frame is 9015 by 5655 twips. Topic 1's "//" shows as a line break, and topic 2's
  // $projectname shows as "Play".
  EXPECT_EQ(Twips(frame).Width, 9015);
  EXPECT_EQ(Twips(frame).Height, 5655);
  EXPECT_EQ(frame->captionLabel->text(), QStringLiteral("Help"));
  ASSERT_EQ(help.topicList->count(), 2);
  EXPECT_EQ(help.topicList->item(0)->text(), QStringLiteral("Start"));
  EXPECT_EQ(help.topicText->text(), QStringLiteral("Open a tool.\nThen type."));
  help.topicList->setCurrentRow(1);
  EXPECT_EQ(help.topicText->text(), QStringLiteral("Play"));
  EXPECT_EQ(Twips(help.topicList).Left, 150) << "inset by 30";

  Key(Qt::Key_F1);
  EXPECT_TRUE(frame->isVisible());
  // Dragged by any button on its surface.
  const QPoint at = frame->pos();
  Drag(frame, {300, 300}, {330, 320}, Qt::RightButton);
  EXPECT_EQ(frame->pos(), at + QPoint(30, 20));
  // Its close mark hides it; F1 brings it back.
  Click(frame->exitMark);
  // Hiding the panel through its mark also clears HelpVisible in the state.
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(session_->Screen.HelpVisible);
  Key(Qt::Key_F1);
  EXPECT_TRUE(frame->isVisible());
}

TEST_F(PanelsTest, ClockInTheCornerAndNoHelpWhenItIsOff) {
  ProjectModel p = Project();
  p.HelpOn = false;
  PlayScreen& main = Start(std::move(p));
  QWidget* clock = main.Clock().clock;
  EXPECT_TRUE(clock->isVisible());
  // The clock's right and bottom edges meet the screen's edges, in twips.
  EXPECT_EQ(Twips(clock).Left + Twips(clock).Width, session_->Screen.ScreenWidth);
  EXPECT_EQ(Twips(clock).Top + Twips(clock).Height, session_->Screen.ScreenHeight);
  // The clock text follows ClockText's twelve-hour form.
  EXPECT_TRUE(main.Clock().timeLabel->text().contains(QRegularExpression("^1?[0-9]:[0-5][0-9] [AP]M$")));
  EXPECT_TRUE(main.Clock().tmrTime->isActive());
  Key(Qt::Key_F11);
  EXPECT_FALSE(clock->isVisible());
  // With HelpOn false no help frame is made, and Game's list has no Show Help row.
  EXPECT_EQ(Named(main, "helper"), nullptr);
  Hover(main.Menu().captionLabels[1]);
  ASSERT_TRUE(DropDownIsOpen(main.Menu().topmenulist));
  EXPECT_EQ(Texts(main.Menu().itemLabels), (QStringList{"Scan", "", "Log", "Quit"}));

  // Without top menu there is no clock.
  main_->Unload();
  delete main_.data();
  p = Project();
  p.TopMenuOn = false;
  PlayScreen& bare = Start(std::move(p));
  EXPECT_FALSE(bare.Clock().clock->isVisible());
  EXPECT_FALSE(bare.Menu().topmenu->isVisible());
}

TEST_F(PanelsTest, MessageBoxShowsAndAnyKeyOrCloseHidesIt) {
  PlayScreen& main = Start();
  // MESSAGE shows the box without stopping the script: the next line still runs and logs /after.
  ExecuteActionLine(*session_, "MESSAGE [Alert//now] [The relay is down.]");
  ExecuteActionLine(*session_, "$log = RETURN [$log/after]");
  main.Sync();  // as the handler that ran the script does
  PlayMessageBox& box = *Named<PlayMessageBox>(main, "mbox");
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(TakeLog(*session_), "/after") << "the script goes on";
  // The "//" in the title becomes a line break.
  EXPECT_EQ(box.mtitle->text(), QStringLiteral("Alert\nnow"));
  EXPECT_EQ(box.mlabel->text(), QStringLiteral("The relay is down."));
  const TwipRect r = Twips(&box);
  EXPECT_EQ(r.Width, 5415);
  EXPECT_EQ(r.Height, 4335);
  // The box is 5415 by 4335 twips and centred by half its width.
  EXPECT_EQ(r.Left, session_->Screen.ScreenWidth / 2 - 5415 / 2);
  Key(Qt::Key_A);
  EXPECT_FALSE(box.isVisible());

  // Two MESSAGE lines run before one Sync; the box shows only the last.
  ExecuteActionLine(*session_, "MESSAGE [One] [first]");
  ExecuteActionLine(*session_, "MESSAGE [Two] [second]");
  main.Sync();  // as the handler that ran the script does
  EXPECT_EQ(box.mtitle->text(), QStringLiteral("Two"));
  const QPoint at = box.pos();
  // The middle button drags the box as well.
  Drag(box.mlabel, {2, 2}, {12, 7}, Qt::MiddleButton);
  EXPECT_EQ(box.pos(), at + QPoint(10, 5));
  Click(box.closeButton);
  EXPECT_FALSE(box.isVisible());
  ExecuteActionLine(*session_, "MESSAGE [Three] [third]");
  main.Sync();  // as the handler that ran the script does
  Click(box.mex);
  EXPECT_FALSE(box.isVisible());
  EXPECT_FALSE(session_->Screen.Message.Visible);
}

TEST_F(PanelsTest, FlashBlinksAndStopsVisible) {
  PlayScreen& main = Start();
  ExecuteActionLine(*session_, "OPEN [scanner]");
  ExecuteActionLine(*session_, "FLASH_ON [scanner] [textscan] [20]");
  main.Sync();
  // ElementTimers is used from index 1, so a single flash gives a size of 2. Its timer ticks every
  // 20 ms.
  ASSERT_EQ(main.Timers().ElementTimers.size(), 2u);
  EXPECT_EQ(main.Timers().ElementTimers[1]->interval(), 20);
  const ElementControl& c = session_->Screen.Elements[1];
  // Waits for one blink off and one blink back on.
  EXPECT_TRUE(WaitFor([&] { return !c.Visible; }));
  EXPECT_TRUE(WaitFor([&] { return c.Visible; }));
  // It blinks on while its window is closed.
  ExecuteActionLine(*session_, "CLOSE [scanner]");
  main.Sync();
  EXPECT_TRUE(WaitFor([&] { return !c.Visible; }));
  ExecuteActionLine(*session_, "FLASH_OFF [scanner] [textscan]");
  main.Sync();
  // FLASH_OFF leaves the element visible and stops its timer. Waiting 80 ms, four intervals, shows
  // that no late tick hides the element again.
  EXPECT_TRUE(c.Visible);
  EXPECT_FALSE(main.Timers().ElementTimers[1]->isActive());
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 80) QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(c.Visible);
}

TEST_F(PanelsTest, CountdownRunsItsStepsThenTheFinale) {
  PlayScreen& main = Start();
  const struct {
    const char* start;
    const char* interval;
    const char* log;
  } cases[] = {
      {"3", "STEP", "/s/s/s/done"},
      {"0", "STEP", "/s/done"},
      {"many", "STEP", "/s/done"},  // no number reads as 0
      {"3", "none", "/done"},
  };
  for (const auto& c : cases) {
    session_->Tables.RuntimeVariables[2][1] = c.start;
    ExecuteActionLine(*session_, std::string("QLOB_COUNTER [DONE] [") + c.interval + "] [$count] [2]");
    main.Sync();
    // QlobCounterCount is used as the slot of the counter just started, and that slot's timer must
    // exist.
    const int member = session_->QlobCounterCount;
    ASSERT_GE(static_cast<int>(main.Timers().QlobTimers.size()), member + 1);
    EXPECT_EQ(main.Timers().QlobTimers[member]->interval(), 20);
    // The countdown is over once its state timer is disabled; its widget timer must then have
    // stopped too.
    EXPECT_TRUE(WaitFor([&] { return !session_->Screen.QlobTimers[member].Enabled; }));
    EXPECT_EQ(TakeLog(*session_), c.log) << c.start << " " << c.interval;
    EXPECT_FALSE(main.Timers().QlobTimers[member]->isActive());
  }
}

TEST_F(PanelsTest, ManyFlashesAndAHugeItemAreNoTrouble) {
  ProjectModel p = Project();
  p.TopMenuDefinition = "Big//-" + std::string(10000, 'w') + "=exit";
  PlayScreen& main = Start(std::move(p));
  // A thousand flash timers are started at 5 ms, with slot 0 left unused, and later stopped by
  // their "flash:N" names.
  for (int slot = 1; slot <= 1000; ++slot) session_->Screen.StartElementTimer(slot, "flash", 5);
  main.Sync();
  EXPECT_EQ(main.Timers().ElementTimers.size(), 1001u);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 50) QApplication::processEvents(QEventLoop::AllEvents, 10);
  for (int slot = 1; slot <= 1000; ++slot) session_->Screen.StopElementTimer("flash:" + std::to_string(slot));
  main.Sync();
  EXPECT_FALSE(main.Timers().ElementTimers[1000]->isActive());
  Hover(main.Menu().captionLabels[1]);
  ASSERT_EQ(main.Menu().itemLabels.size(), 4u);  // Show Help, separator, the item
  EXPECT_EQ(main.Menu().itemLabels[3]->text().size(), 10000);
  // The 10000-character item widens the drop-down past 10000 twips.
  EXPECT_GT(Twips(main.Menu().topmenulist).Width, 10000);
}

TEST_F(PanelsTest, PeriodicTriggersQueueAndThePumpRunsThem) {
  PlayScreen& main = Start();
  // Starting the screen starts the one-second trigger timer. The sixty-second timer runs at 60000
  // ms and tmrGun at 200 ms.
  EXPECT_TRUE(main.Timers().tmr_every1second->isActive());
  EXPECT_EQ(main.Timers().tmr_every60seconds->interval(), 60000);
  EXPECT_EQ(main.Timers().tmrGun->interval(), 200);
  ExecuteActionLine(*session_, "OPEN [scanner]");
  TakeLog(*session_);
  // Once scanner is open, its every1second trigger should reach the log within three seconds,
  // queued and then run by the pump.
  EXPECT_TRUE(
      WaitFor([&] { return TakeLog(*session_).find("scanner every1second") != std::string::npos; }, 3000));
  // The unload stops every timer.
  main.Unload();
  EXPECT_FALSE(main.Timers().tmr_every1second->isActive() || main.Timers().tmrGun->isActive());
}

}  // namespace
}  // namespace zel::test
