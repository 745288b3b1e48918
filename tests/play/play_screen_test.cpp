// The play screen's window offscreen: frames in twips, dragging, keys,
// leaving, autosave and the side menu's widgets.
#include <gtest/gtest.h>

#include "tests/caption_fit.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include "core/files.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "play/play_screen.h"
#include "play/top_menu.h"
#include "script/profiles.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"
#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;
using testing::Click;
using testing::Drag;
using testing::Hover;
using testing::Key;
using testing::ShowActive;
using testing::TempApp;
using testing::WaitFor;

// Folders are created first because QImage::save does not create missing directories, so the
// picture could not be written otherwise.
void Picture(const TempApp& app, const std::string& relative, int w, int h) {
  fs::create_directories((app.Root() / relative).parent_path());
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::darkBlue);
  img.save(QString::fromStdString((app.Root() / relative).string()));
}

// Each test gets its own TempApp root, and holds the session and the screen that plays it.
class PlayScreenTest : public ::testing::Test {
 protected:
  // The Saved folder lets profile saves succeed, and the four pictures are the ones Project()
  // names.
  void SetUp() override {
    fs::create_directories(app_.Root() / "Saved");
    Picture(app_, "Res/toolstyle/bar.bmp", 64, 32);
    Picture(app_, "Res/toolstyle/mid.bmp", 8, 32);
    Picture(app_, "Res/uimages/lock.bmp", 16, 16);
    Picture(app_, "Res/uimages/bg.bmp", 32, 24);
  }
  // main_ is null once the screen has deleted itself, for example by a deferred delete after Esc,
  // so both unload and delete are skipped then.
  void TearDown() override {
    if (main_) {
      main_->Unload();
      delete main_.data();
    }
  }
  ProjectModel Project() {
    ProjectModel p = PlayProject();
    p.ToolsImageBg = "bar.bmp";
    p.ToolsImageStretcher = "mid.bmp";
    // The test for the lock icon in the side menu finds this name at Res/uimages/lock.bmp.
    p.ToolsLockFile = "LOCK.bmp ";  // the name goes through lower case and trimming
    p.GameBackground = "bg.bmp";
    return p;
  }
  // The session is built and given its $log row before the screen exists, and the callback counts
  // each hand-back to the menu in backAtMenu_.
  PlayScreen& Start(ProjectModel p, const std::string& player = "neo") {
    session_ = std::make_unique<GameSession>(std::move(p));
    session_->PlayerName = player;
    session_->Tables.RuntimeVariables[1] = {"$log", ""};
    main_ = new PlayScreen(
        *session_, [this] { ++backAtMenu_; }, nullptr, &boxes_);
    ShowActive(main_);
    // The checks need the first activation's load to be finished, so the test waits for that flag
    // rather than a fixed time.
    EXPECT_TRUE(WaitFor([this] { return session_->Screen.FirstActivationDone; }));
    return *main_;
  }
  TempApp app_;
  ScriptedMessageBoxes boxes_;
  std::unique_ptr<GameSession> session_;
  // A QPointer, so tests and TearDown can tell whether the screen has already been deleted.
  QPointer<PlayScreen> main_;
  int backAtMenu_ = 0;
};

TEST_F(PlayScreenTest, NoCaptionIsCutOnThePlayScreen) {
  PlayScreen& main = Start(Project());
  ExecuteActionLine(*session_, "OPEN [network]");
  QApplication::processEvents();
  testing::ExpectCaptionsFit(&main, "play screen");
}

TEST_F(PlayScreenTest, TitleBarPiecesSitInTwipsAsFramingPlacesThem) {
  PlayScreen& main = Start(Project());
  ExecuteActionLine(*session_, "OPEN [network]");
  QApplication::processEvents();
  ASSERT_EQ(main.ToolFrameCount(), 1);
  FramedBox* box = main.ToolFrame(1);
  // right and bar are the 64×32 bar.bmp sizes in twips, and they fix the width of the right piece
  // and the height of the middle piece.
  const double right = PixelsToTwipsX(64), bar = PixelsToTwipsY(32);
  const TwipRect r = Twips(box);
  // The frame is the right piece plus 720 twips. The middle piece then starts at 720 and is
  // r.Width - 1440 wide.
  EXPECT_EQ(r.Width, right + 720) << "widened to the right piece and 720";
  // Centred: half the window's width in twips, floored, minus half the frame's width.
  EXPECT_EQ(r.Left, std::floor(PixelsToTwipsX(main.width())) / 2 - r.Width / 2);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(Twips(box->leftPiece).Left, 0);
  EXPECT_EQ(Twips(box->rightPiece).Left, r.Width - right);
  const TwipRect mid = Twips(box->middlePiece);
  EXPECT_EQ((std::array{mid.Left, mid.Top, mid.Width, mid.Height}),
            (std::array{720.0, 0.0, r.Width - 1440, bar}));
  const TwipRect exiter = Twips(box->exitMark);
  // 360 back from the right edge and 45 down come from ToolsExitReverseLeft and ToolsExitTop. The
  // mark is 375 twips square.
  EXPECT_EQ((std::array{exiter.Left, exiter.Top, exiter.Width, exiter.Height}),
            (std::array{r.Width - 360, 45.0, 375.0, 375.0}));
  // These are ToolsTitleLeft and ToolsTitleTop from PlayProject.
  EXPECT_EQ((std::array{Twips(box->captionLabel).Left, Twips(box->captionLabel).Top}),
            (std::array{120.0, 60.0}));
  EXPECT_EQ(box->captionLabel->text(), QStringLiteral("Network"));
  EXPECT_TRUE(box->borderShape->isVisible());
  // Narrower than the frame by 2 twips, the project's ToolsBorderWidth.
  EXPECT_EQ(Twips(box->borderShape).Width, r.Width - 2);
  auto* selectionFrame = main.findChild<QWidget*>(QStringLiteral("tooler"));
  EXPECT_TRUE(selectionFrame->isVisible());
  // The selection frame named "tooler" sits 30 twips to the left of the framed box.
  EXPECT_EQ(Twips(selectionFrame).Left, r.Left - 30);
  // The close mark closes the tool.
  Click(box->exitMark, {3, 3});
  EXPECT_FALSE(box->isVisible());
  // The three triggers ran in order, and the close came from the mark's click.
  EXPECT_EQ(TakeLog(*session_), "/network open/network activate/network close");
}

TEST_F(PlayScreenTest, TitleDragsWithAnyButtonUnlessTheToolIsHeld) {
  PlayScreen& main = Start(Project());
  ExecuteActionLine(*session_, "OPEN [scanner]");
  // Disabled under the caption "Scanner" and enabled below under "scanner", and both reach the
  // same tool.
  ExecuteActionLine(*session_, "WINDOW_DISABLE_MOVE [Scanner]");
  QApplication::processEvents();
  FramedBox* box = main.ToolFrame(1);
  auto* selectionFrame = main.findChild<QWidget*>(QStringLiteral("tooler"));
  const QPoint at = box->pos();
  // Pressed at (2,2) and released at (42,32), an offset of (40,30), which the enabled drag below
  // moves the box by.
  Drag(box->captionLabel, {2, 2}, {42, 32}, Qt::RightButton);
  EXPECT_EQ(box->pos(), at);
  EXPECT_FALSE(selectionFrame->isVisible()) << "a held window shows no frame";
  // Clicking the window framed last does not bring back the hidden frame.
  Click(box, {box->width() - 4, box->height() / 2});
  QApplication::processEvents();
  EXPECT_FALSE(selectionFrame->isVisible());

  ExecuteActionLine(*session_, "WINDOW_ENABLE_MOVE [scanner]");
  Drag(box->leftPiece, {2, 2}, {42, 32}, Qt::MiddleButton);
  EXPECT_EQ(box->pos(), at + QPoint(40, 30));
  // The session's stored Left is the new pixel x converted to twips and truncated.
  EXPECT_EQ(session_->Screen.ToolWindows[1].Left, static_cast<int32_t>(PixelsToTwipsX(at.x() + 40)));
  EXPECT_TRUE(selectionFrame->isVisible()) << "framed at its new place";
  EXPECT_EQ(Twips(selectionFrame).Left, Twips(box).Left - 30);
}

TEST_F(PlayScreenTest, SideMenuWidgetsFollowTheState) {
  PlayScreen& main = Start(Project());
  auto* sideMenu = main.findChild<FramedBox*>(QStringLiteral("sidemenu"));
  auto* highlightBar = main.findChild<QLabel*>(QStringLiteral("sidemenusel"));
  ASSERT_TRUE(sideMenu && highlightBar);
  // Five tool slots give labels 1 to 5 and no sixth.
  ASSERT_NE(main.SideMenuEntryLabel(5), nullptr);
  EXPECT_EQ(main.SideMenuEntryLabel(6), nullptr);
  EXPECT_EQ(main.SideMenuEntryLabel(1)->text(), QStringLiteral("Scanner"));
  // Slot 2 is the "-" separator, which shows no text.
  EXPECT_EQ(main.SideMenuEntryLabel(2)->text(), QString());
  EXPECT_FALSE(sideMenu->exitMark->isVisible());
  EXPECT_FALSE(sideMenu->rightPiece->isVisible());
  EXPECT_TRUE(highlightBar->isVisible());
  EXPECT_FALSE(main.SideMenuLockIcon(3)->isVisible());
  ExecuteActionLine(*session_, "MENU_LOCK_ON [mail]");
  QApplication::processEvents();
  EXPECT_TRUE(main.SideMenuLockIcon(3)->isVisible());
  // Right-aligned: 120 twips in from the menu's width, less the 16-pixel lock picture.
  EXPECT_EQ(Twips(main.SideMenuLockIcon(3)).Left, Twips(sideMenu).Width - PixelsToTwipsX(16) - 120);

  Hover(main.SideMenuEntryLabel(4), {5, 5});
  // The highlight bar follows the pointer, 60 twips above the hovered entry.
  EXPECT_EQ(Twips(highlightBar).Top, Twips(main.SideMenuEntryLabel(4)).Top - 60);
  // Entry 4 is Network, so clicking it opens that tool's frame.
  Click(main.SideMenuEntryLabel(4), {5, 5});
  QApplication::processEvents();
  ASSERT_EQ(main.ToolFrameCount(), 1);
  EXPECT_TRUE(main.ToolFrame(1)->isVisible());
  EXPECT_EQ(main.ToolFrame(1)->captionLabel->text(), QStringLiteral("Network"));
}

TEST_F(PlayScreenTest, FunctionKeysToggleAndShiftF12ShowsTheDebugPanel) {
  PlayScreen& main = Start(Project());
  PlayState& ps = session_->Screen;
  Key(Qt::Key_F1);
  Key(Qt::Key_F9, Qt::ControlModifier);
  Key(Qt::Key_F10);
  Key(Qt::Key_F11);
  // The four keys used together turn on help, the top menu, the quick list and the clock.
  EXPECT_TRUE(ps.HelpVisible && ps.TopMenuVisible && ps.QuickListVisible && ps.ClockVisible);
  Key(Qt::Key_F12);
  auto* debugPanel = main.findChild<QWidget*>(QStringLiteral("Picture2"));
  // Plain F12 leaves the panel named "Picture2" hidden, and only Shift+F12 shows it.
  EXPECT_FALSE(debugPanel->isVisible());
  Key(Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_TRUE(debugPanel->isVisible());
  auto* bonusButton = debugPanel->findChild<QPushButton*>(QStringLiteral("debugBonusButton"));
  Click(bonusButton);
  Click(bonusButton);
  EXPECT_EQ(session_->DebugClickCount, 2);
  EXPECT_EQ(debugPanel->findChild<QLabel*>(QStringLiteral("DebugQueue"))->text(), QStringLiteral("0"));
  // With the message box shown a key only hides it; the next Esc leaves.
  ps.Message.Visible = true;
  Key(Qt::Key_Escape);
  EXPECT_FALSE(ps.Message.Visible);
  EXPECT_EQ(backAtMenu_, 0);
  Key(Qt::Key_Escape);
  EXPECT_EQ(backAtMenu_, 1);
}

TEST_F(PlayScreenTest, EscSavesAndHandsBackAndANewLoadStartsAfresh) {
  PlayScreen& main = Start(Project());
  const QPointer<PlayScreen> first(&main);
  ExecuteActionLine(*session_, "OPEN [scanner]");
  session_->DebugClickCount = 3;
  Key(Qt::Key_Escape);
  EXPECT_EQ(backAtMenu_, 1);
  // The profile is written under Saved as the player's name plus ".vqx", and with no error box.
  EXPECT_TRUE(fs::is_regular_file(app_.Root() / "Saved" / "neo.vqx"));
  EXPECT_TRUE(boxes_.shown.empty());
  // Out of sight, and deleted once events run (the key's own may have done it).
  EXPECT_TRUE(first.isNull() || !first->isVisible());
  QApplication::processEvents();
  // Posted deferred deletes are run so the QPointer can be checked as null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  // The same game shown again: its load starts afresh, the click count stays.
  main_ = new PlayScreen(
      *session_, [this] { ++backAtMenu_; }, nullptr, &boxes_);
  ShowActive(main_);
  ASSERT_TRUE(WaitFor([this] { return session_->Screen.FirstActivationDone; }));
  // The new screen reloads on the same session. The tool windows start over at one entry, while
  // DebugClickCount, held by the session, stays 3.
  EXPECT_EQ(session_->Screen.ToolWindows.size(), 1u);
  EXPECT_EQ(session_->DebugClickCount, 3);
}

TEST_F(PlayScreenTest, AProfileThatCannotBeSavedIsToldAndNothingIsWritten) {
  struct Case {
    const char* player;
    const char* profile;  // to load; empty for a new game
  } cases[] = {{"../neo", ""}, {"neo", "gone.vqx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    ProjectModel p = Project();
    // Each case starts from a fresh session and cleared counters, so the checks of one case are
    // not met by what an earlier case left.
    session_.reset();
    boxes_.shown.clear();
    backAtMenu_ = 0;
    session_ = std::make_unique<GameSession>(std::move(p));
    session_->PlayerName = c.player;
    if (*c.profile) session_->ProfileFileToLoad = (app_.Root() / "Saved" / c.profile).string();
    main_ = new PlayScreen(
        *session_, [this] { ++backAtMenu_; }, nullptr, &boxes_);
    ShowActive(main_);
    ASSERT_TRUE(WaitFor([this] { return session_->Screen.FirstActivationDone; }));
    Key(Qt::Key_Escape);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, QStringLiteral("The profile could not be saved!"));
    EXPECT_EQ(backAtMenu_, 1) << "the way back to the menu still works";
    EXPECT_FALSE(fs::exists(app_.Root() / "Saved" / "neo.vqx"));
    EXPECT_FALSE(fs::exists(app_.Root() / "neo.vqx"));
    // Deletes the screen from this case before the next one replaces main_.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PlayScreenTest, EscBeforeTheProfileIsReadLeavesTheSavedProfileAlone) {
  const fs::path profile = app_.Root() / "Saved" / "neo.vqx";
  GameTables saved;
  saved.RuntimeVariables[1] = {"$gold", "500"};
  // A real profile with $gold set to 500, whose bytes are compared after Esc.
  ASSERT_TRUE(SaveProfile(profile.string(), "neo", saved, nullptr));
  const Text before = ReadTextFile(profile.string());
  // Load Game: the session holds nothing of the player until the first
  // activation has read the file.
  session_ = std::make_unique<GameSession>(Project());
  session_->PlayerName = "neo";
  session_->ProfileFileToLoad = profile.string();
  main_ = new PlayScreen(
      *session_, [this] { ++backAtMenu_; }, nullptr, &boxes_);
  // show() without activating, so the first activation and its read of the profile have not
  // happened yet.
  main_->show();
  ASSERT_FALSE(session_->Screen.FirstActivationDone);
  // Nothing has the focus yet: the window takes the key.
  QTest::keyClick(main_.data(), Qt::Key_Escape);
  EXPECT_EQ(backAtMenu_, 1);
  // The hand-back still happens, but the file is left byte for byte as it was.
  EXPECT_EQ(ReadTextFile(profile.string()), before);
}

TEST_F(PlayScreenTest, AGameEndedWhileAScriptAsksWaitsForTheAnswer) {
  PlayScreen& main = Start(Project());
  const QPointer<PlayScreen> screen(&main);
  // A timer's script ends the game while the question box is open; the
  // player answers once the menu is back. Each step waits for the state
  // before it, not for a time, so a slow machine plays the same order.
  bool asked = false;
  int polls = 0;
  QTimer player;
  // Polls every 10 ms for a visible top-level widget named "zzAsker".
  player.setInterval(10);
  QObject::connect(&player, &QTimer::timeout, [&] {
    QWidget* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("zzAsker") && w->isVisible()) box = w;
    if (!box) return;
    if (!asked) {
      asked = true;
      ExecuteActionLine(*session_, "EXIT_GAME");
    } else if (backAtMenu_ == 1 || ++polls > 500) {
      player.stop();
      // Clicks the first push button found, and the check below expects its answer to be "Yes".
      if (auto* b1 = box->findChild<QPushButton*>()) b1->click();
    }
  });
  player.start();
  // The question comes from a top-menu item's script.
  main.Menu().Run("$log = RETURN_ASK [Go on?] [Yes] [No] [disabled]");
  EXPECT_TRUE(asked);
  EXPECT_EQ(session_->Tables.RuntimeVariables[1][1], "Yes");
  EXPECT_FALSE(screen.isNull()) << "the screen goes only once the question has returned";
  EXPECT_EQ(backAtMenu_, 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(screen.isNull());
}

TEST_F(PlayScreenTest, AutosaveWritesQuietlyAndWindowCloseLeavesAsEsc) {
  PlayScreen& main = Start(Project());
  const fs::path profile = app_.Root() / "Saved" / "neo.vqx";
  auto* autosaveTimer = main.findChild<QTimer*>(QStringLiteral("tmrAutosave"));
  // Autosave runs every 60000 ms, and the test shortens it to 10 ms so it fires at once.
  EXPECT_EQ(autosaveTimer->interval(), 60000);
  EXPECT_TRUE(autosaveTimer->isActive());
  autosaveTimer->setInterval(10);
  EXPECT_TRUE(WaitFor([&] { return fs::exists(profile); }));
  EXPECT_EQ(backAtMenu_, 0);
  fs::remove(profile);
  // The file was removed first, so its return shows that closing saved just as Esc does.
  main.close();
  EXPECT_TRUE(fs::exists(profile));
  EXPECT_EQ(backAtMenu_, 1);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(PlayScreenTest, AnUnloadFromOutsideSavesNothing) {
  PlayScreen& main = Start(Project());
  main.Unload();
  EXPECT_FALSE(fs::exists(app_.Root() / "Saved" / "neo.vqx"));
  EXPECT_EQ(backAtMenu_, 0);
  // Unload detaches the screen from the session's view without saving or handing back.
  EXPECT_NE(session_->View(), static_cast<ScriptView*>(&main));
}

TEST_F(PlayScreenTest, ExitGameHandsBackWithoutSaving) {
  Start(Project());
  ExecuteActionLine(*session_, "EXIT_GAME");
  // The hand-back may come after the script has returned, so the test waits for the callback.
  EXPECT_TRUE(WaitFor([this] { return backAtMenu_ == 1; }));
  EXPECT_FALSE(fs::exists(app_.Root() / "Saved" / "neo.vqx"));
}

TEST_F(PlayScreenTest, TheBackgroundIsReadOncePerLoadSoAScriptsPictureStays) {
  Picture(app_, "Res/uimages/other.bmp", 4, 4);
  PlayScreen& main = Start(Project());
  EXPECT_EQ(fs::path(session_->Screen.BackgroundPicture).filename(), "bg.bmp");
  auto* background = main.findChild<BackgroundBox*>(QStringLiteral("bgim"));
  // bg.bmp is 32 pixels wide, which shows the project's background was read at load.
  EXPECT_EQ(background->Picture.width(), 32);
  EXPECT_EQ(background->size(), main.size());
  session_->Screen.BackgroundPicture = ResourceFile("uimages", "other.bmp");
  main.ResetPic();
  main.resize(main.width() - 10, main.height() - 10);
  QApplication::processEvents();
  // The 4-pixel picture set by the script stays after a resize, while the box still fills the
  // window.
  EXPECT_EQ(background->Picture.width(), 4) << "a resize does not read the project's picture again";
  EXPECT_EQ(background->size(), main.size());
}

TEST_F(PlayScreenTest, MissingPicturesLeaveEmptyPiecesAndTheGameGoesOn) {
  ProjectModel p = PlayProject();
  p.ToolsImageBg = "nosuch.bmp";
  p.ToolsImageStretcher = "";
  p.ToolsLockFile = "../../etc/passwd";
  p.GameBackground = "";
  p.ToolsIconOn = true;
  p.ToolsIconFile = "gone.png";
  // -32768 and 32767 are the ends of the 16-bit signed range, and they test that layout copes with
  // extreme title offsets and border widths.
  p.ToolsTitleLeft = -32768;
  p.ToolsBorderWidth = 32767;
  PlayScreen& main = Start(std::move(p));
  ExecuteActionLine(*session_, "OPEN [scanner]");
  ExecuteActionLine(*session_, "MENU_LOCK_ON [mail]");
  QApplication::processEvents();
  ASSERT_EQ(main.ToolFrameCount(), 1);
  EXPECT_TRUE(main.ToolFrame(1)->isVisible());
  EXPECT_TRUE(main.ToolFrame(1)->leftPiece->pixmap().isNull());
  // The lock icon still shows when its file name points outside the resource folder.
  EXPECT_TRUE(main.SideMenuLockIcon(3)->isVisible());
  EXPECT_TRUE(main.findChild<BackgroundBox*>(QStringLiteral("bgim"))->Picture.isNull());
  // Even with a border of 32767, the middle piece keeps a width of at least 1.
  EXPECT_GE(session_->Screen.ToolWindows[1].MidWidth, 1);
}

}  // namespace
}  // namespace zel::test
