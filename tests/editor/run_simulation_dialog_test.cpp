// Run Simulation offscreen: F5 opens the dialog, which starts by itself and
// brings up the game of the open project beside the editor; the game's end,
// a second run and the editor's closing each leave one clean state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "editor/main_window.h"
#include "editor/run_simulation_dialog.h"
#include "game/splash.h"
#include "platform/messageboxes.h"
#include "platform/qt_screen_metrics.h"
#include "platform/textcodec.h"
#include "script/engine.h"
#include "script/session.h"
#include "tests/editor/editor_fixture.h"
#include "tests/person_input.h"

namespace zel::testing {
namespace {

int Menus() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<MainMenuScreen*>(w)) ++n;
  return n;
}

class RunSimWindowTest : public EditorTest {
 protected:
  void SetUp() override {
    app.Write("Data/names.dat", "Ann Lee\r\nBo Chen\r\n");
    app.Write("Data/words.dat", "relay\r\nnorthwind\r\n");
    // The project Data/pname.dat names is not the one the editor has open.
    SavedProject("Other");
    app.Write("Data/pname.dat", "Other\r\n");

    GameRuntimeSetup game;
    game.Options = &options;
    game.Screen = &gameScreen;
    game.Boxes = &gameBoxes;
    game.FullScreen = false;
    game.OpenPage = [](std::string_view) { return true; };
    RegisterRunSimulation(windows, game);
    main = std::make_unique<EditorMainWindow>(session, windows,
                                              EditorSetup{&boxes, &opener, &screen, [this] { ++ended; }});
    main->resize(1024, 740);
    main->show();
    ASSERT_TRUE(WaitFor([this] { return main->Wizard() != nullptr; }));
    main->UnloadWizard();

    ApplyContinue(session.Project, {"Night Run", "Ann", "", "", ""}, screen);
    session.Project.MenuStringNew = "Start Night Run";
    session.Project.ToolTable[1] = "Mail";
    session.Project.RandomServerCount = "510";
  }
  void TearDown() override {
    main.reset();
    // Runs the editor let go of are deleted once events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // F5 pressed in the active window; the name of the dialog it brought up.
  QString PressF5() {
    QString dialog;
    QTimer::singleShot(0, [&dialog] {
      if (QWidget* w = QApplication::activeModalWidget()) dialog = w->objectName();
    });
    Key(Qt::Key_F5);
    return dialog;
  }
  // F5 in the editor and the game's menu standing.
  MainMenuScreen* Run() {
    ShowActive(main.get());
    EXPECT_EQ(PressF5(), "zRunSim");
    GameRuntime* game = session.Game();
    if (!game) return nullptr;
    EXPECT_TRUE(WaitFor([game] { return game->Menu() && game->Menu()->isVisible(); }));
    return game->Menu();
  }

  fakes::MapOptions options;
  QtScreenMetrics gameScreen{QSize(1024, 768)};
  ScriptedMessageBoxes boxes, gameBoxes;
  RecordingOpener opener;
  EditorWindows windows;
  std::unique_ptr<EditorMainWindow> main;
  int ended = 0;
};

TEST_F(RunSimWindowTest, F5RunsTheOpenProjectAndTheGamesExitReturnsToTheEditor) {
  QPointer<MainMenuScreen> menu = Run();
  ASSERT_TRUE(menu);
  ASSERT_FALSE(menu->Entries().empty());
  EXPECT_EQ(menu->Entries().front()->text(), "Start Night Run");
  EXPECT_EQ(session.Game()->Session().Project.ProjectName, "Night Run");
  EXPECT_EQ(Raw(app.Root() / "Data" / "pname.dat"), "Other\r\n");
  EXPECT_TRUE(fs::exists(app.Root() / "Data" / "S" / "_255_.dat"));
  EXPECT_TRUE(fs::exists(Settings("Night Run")));
  EXPECT_TRUE(gameBoxes.shown.empty());

  // The game's Esc ends the game, not the editor.
  ASSERT_TRUE(WaitActive(menu));
  Key(Qt::Key_Escape);
  EXPECT_EQ(session.Game(), nullptr);
  EXPECT_TRUE(WaitFor([&] { return menu.isNull(); }));
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(main->Unloaded());
  EXPECT_EQ(QApplication::activeWindow(), main.get());
  EXPECT_TRUE(main->saveTimer->isActive());
}

TEST_F(RunSimWindowTest, ASecondRunLeavesOneMenuAndReleasesTheFirst) {
  QPointer<MainMenuScreen> first = Run();
  ASSERT_TRUE(first);
  GameRuntime* firstGame = session.Game();

  QPointer<MainMenuScreen> second = Run();
  ASSERT_TRUE(second);
  EXPECT_NE(session.Game(), firstGame);
  EXPECT_TRUE(WaitFor([&] { return first.isNull(); }));
  EXPECT_EQ(Menus(), 1);
  // The first menu's closing stopped its sound before the second began.
  EXPECT_EQ(ended, 0);

  // The first run's end brings nothing back and ends nothing newer.
  EXPECT_EQ(session.Game()->Menu(), second.data());
}

TEST_F(RunSimWindowTest, F5DuringTheSplashEndsTheFirstRunCleanly) {
  ShowActive(main.get());
  ASSERT_EQ(PressF5(), "zRunSim");
  GameRuntime* first = session.Game();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->Splash(), nullptr);
  EXPECT_EQ(first->Menu(), nullptr);

  QPointer<MainMenuScreen> menu = Run();
  ASSERT_TRUE(menu);
  // Past the first splash's own delay: it never brings up a menu.
  QElapsedTimer t;
  t.start();
  WaitFor([&] { return t.elapsed() > 2 * SplashScreen::kLoadDelayMs; });
  EXPECT_EQ(Menus(), 1);
  EXPECT_EQ(session.Game()->Menu(), menu.data());
}

TEST_F(RunSimWindowTest, KeysInTheGamesWindowsStayTheGames) {
  QPointer<MainMenuScreen> menu = Run();
  ASSERT_TRUE(menu);
  GameRuntime* game = session.Game();
  ShowActive(menu);
  ASSERT_EQ(QApplication::activeWindow(), menu.data());
  EXPECT_EQ(PressF5(), "");
  Key(Qt::Key_F1);
  EXPECT_EQ(session.Game(), game);
  EXPECT_EQ(main->Help(), nullptr);
}

TEST_F(RunSimWindowTest, TheGameNeverTouchesTheEditorsModel) {
  Text before = BuildSettingsText(session.Project);
  ASSERT_TRUE(Run());
  GameSession& game = session.Game()->Session();
  // Read once from disk: no entry twice.
  EXPECT_EQ(game.Project.ToolTable[1], "Mail");
  EXPECT_EQ(game.Project.ToolTable[2], "");

  RunActionScript(game, "action:$score = 900`MENU_LOCK_ON [Mail]`", 0, 0);
  game.Project.ToolTable[2] = "Shop";
  game.Project.TextMenuLook.Name = "GameFont";
  EXPECT_EQ(BuildSettingsText(session.Project), before);

  // The editor's autosave during the run writes the editor's model.
  session.Project.TextMenuLook.Name = "Georgia";
  main->SaveTick();
  Text saved = Raw(Settings("Night Run"));
  EXPECT_NE(saved.find("mymenufont:Georgia\r\n"), Text::npos);
  EXPECT_EQ(saved.find("GameFont"), Text::npos);
  EXPECT_EQ(saved.find("Shop"), Text::npos);
}

TEST_F(RunSimWindowTest, ClosingTheEditorEndsTheRunFirst) {
  session.Project.MenuMusicTrack = "menu.mp3";
  app.Write("Res/mp3/menu.mp3", "ID3");
  QPointer<MainMenuScreen> menu = Run();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(device.Playing("foo"));
  main->close();
  EXPECT_EQ(session.Game(), nullptr);
  EXPECT_TRUE(menu.isNull() || !menu->isVisible());
  EXPECT_FALSE(device.Playing("foo"));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(WaitFor([&] { return menu.isNull(); }));
}

TEST_F(RunSimWindowTest, NoProjectOpenStartsNoRun) {
  session.Project = ProjectModel{};
  ShowActive(main.get());
  EXPECT_EQ(PressF5(), "zRunSim");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Please create or load a project first.");
  EXPECT_EQ(boxes.shown[0].title, "Error");
  EXPECT_EQ(session.Game(), nullptr);
  EXPECT_EQ(Menus(), 0);
}

}  // namespace
}  // namespace zel::testing
