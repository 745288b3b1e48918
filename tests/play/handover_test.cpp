// The menu's own dialogs, as trevix wires them: New Game hands over to the
// play screen, and Esc there saves the profile and brings the menu back.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "game/main_menu.h"
#include "game/profile_dialog.h"
#include "play/game_screens.h"
#include "play/play_screen.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"

namespace zel::testing {
namespace {

// Builds a game runtime with recording sound and host and scripted message boxes; the page opener
// always reports success. The runtime is declared after the objects it points to, so they are
// built before it and destroyed after it.
struct WiredGame {
  RecordingSink sink;
  MapOptions options;
  QtScreenMetrics screen{QSize(1024, 768)};
  ScriptedMessageBoxes boxes;
  RecordingHost host;
  GameRuntime runtime{host, GameRuntimeSetup{.Sound = &sink,
                                             .Options = &options,
                                             .Screen = &screen,
                                             .Boxes = &boxes,
                                             .FullScreen = false,
                                             .OpenPage = [](std::string_view) { return true; }}};
  // Attaching the game screens lets the menu hand over to a play screen.
  WiredGame() { AttachGameScreens(runtime); }
};

// Counts visible top-level play screens, so a test can see a second or orphaned game.
int ShownPlayScreens() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<PlayScreen*>(w); p && p->isVisible()) ++n;
  return n;
}

// Registers the dialog handler before opening menu entry 1, so the profile dialog is answered with
// the name when it opens modally.
void StartNewGame(MainMenuScreen& menu, const char* name) {
  WhenModal<ProfileDialog>([name](ProfileDialog* d) {
    d->nameEdit->setText(QString::fromLatin1(name));
    d->okButton->click();
  });
  menu.OpenAMenu(1, "");
  QApplication::processEvents();
}

// Returns the first visible top-level play screen, or null when none is shown.
PlayScreen* ShownPlayScreen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<PlayScreen*>(w); p && p->isVisible()) return p;
  return nullptr;
}

TEST(MenuDialogs, NewGameHandsOverAndEscComesBackToTheMenu) {
  TempApp app;
  app.Project("Wired",
              {"mymenustringnew:New Game", "mymenustringload:Load Game", "mymenustringoptions:Options",
               "mymenustringexit:Exit Game", "mymenump3track:menu.mp3"});
  app.Write("Res/mp3/menu.mp3", "x");
  WiredGame g;
  ASSERT_TRUE(g.runtime.ShowMenu());
  MainMenuScreen& menu = *g.runtime.Menu();

  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    d->nameEdit->setText(QStringLiteral("neo"));
    d->okButton->click();
  });
  menu.OpenAMenu(1, "");
  QApplication::processEvents();

  // Esc saves, which the test proves by removing the profile New Game wrote and expecting it back
  // after Esc.
  EXPECT_TRUE(fs::is_regular_file(app.Root() / "Saved" / "neo.vqx"));
  PlayScreen* play = ShownPlayScreen();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(g.runtime.Session().PlayerName, "neo");

  fs::remove(app.Root() / "Saved" / "neo.vqx");
  // The count of "foo" opens before Esc, which must grow once the menu returns.
  size_t opened = g.sink.Opened("foo").size();
  zel::testing::ShowActive(play);
  zel::testing::Key(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(fs::is_regular_file(app.Root() / "Saved" / "neo.vqx")) << "Esc saves the profile";
  EXPECT_EQ(ShownPlayScreen(), nullptr);
  EXPECT_GT(g.sink.Opened("foo").size(), opened) << "the menu track starts again";
}

// Checks that a second New Game while one runs replaces the game without the first saving over its
// profile, that Esc hands back to the menu without ending the program, and that closing the menu
// closes the game.
TEST(MenuDialogs, OneGameAtATime) {
  TempApp app;
  app.Project("Wired", {"mymenustringnew:New Game", "mymenustringload:Load Game",
                        "mymenustringoptions:Options", "mymenustringexit:Exit Game"});
  WiredGame g;
  ASSERT_TRUE(g.runtime.ShowMenu());
  MainMenuScreen& menu = *g.runtime.Menu();

  StartNewGame(menu, "neo");
  ASSERT_EQ(ShownPlayScreens(), 1);
  EXPECT_FALSE(menu.isVisible()) << "no second game can be chosen behind the play screen";
  Text neoProfile = ReadTextFile(JoinPath(SavedPath(), "neo.vqx"));

  // A choice that still reaches the menu (a queued click) replaces the game
  // rather than leaving an orphan play screen.
  StartNewGame(menu, "trin");
  EXPECT_EQ(ShownPlayScreens(), 1);
  EXPECT_EQ(ReadTextFile(JoinPath(SavedPath(), "neo.vqx")), neoProfile)
      << "the first game's window did not save over a profile";

  // Inside the running event loop, as in the game: were the play screen to
  // close while the menu is hidden, the program would end with its last window.
  QTimer::singleShot(0, [] {
    zel::testing::ShowActive(ShownPlayScreen());
    zel::testing::Key(Qt::Key_Escape);
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  });
  QApplication::exec();
  EXPECT_EQ(ShownPlayScreens(), 0);
  EXPECT_TRUE(menu.isVisible()) << "Esc hands back to the menu";
  EXPECT_EQ(g.host.ended, 0);

  StartNewGame(menu, "morph");
  ASSERT_EQ(ShownPlayScreens(), 1);
  menu.close();
  QApplication::processEvents();
  EXPECT_EQ(ShownPlayScreens(), 0) << "closing the menu leaves no play screen behind";
}

}  // namespace
}  // namespace zel::testing
