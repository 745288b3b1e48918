// The menu's own dialogs, as trevix wires them: New Game hands over to the
// play screen, and Esc there saves the profile and brings the menu back.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "game/main_menu.h"
#include "game/play_placeholder.h"
#include "game/profile_dialog.h"
#include "harness.h"
#include "platform/modal_driver.h"

namespace zel::testing {
namespace {

// Unlike TestGame, this runtime gets no SetDialogs call, so New Game reaches the real
// ProfileDialog.
struct WiredGame {
  RecordingSink sink;
  MapOptions options;
  QtScreenMetrics screen{QSize(1024, 768)};
  ScriptedMessageBoxes boxes;
  RecordingHost host;
  GameRuntime runtime{host, GameRuntimeSetup{&sink, &options, &screen, &boxes, false, false,
                                             [](std::string_view) {}}};
};

// Looks through the top-level windows for a visible PlayPlaceholder. Returns nullptr once the play
// screen is hidden or gone.
PlayPlaceholder* ShownPlayScreen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<PlayPlaceholder*>(w); p && p->isVisible()) return p;
  return nullptr;
}

TEST(MenuDialogs, NewGameHandsOverAndEscComesBackToTheMenu) {
  TempApp app;
  app.Project("Wired", {"mymenustringnew:New Game", "mymenustringload:Load Game",
                        "mymenustringoptions:Options", "mymenustringexit:Exit Game",
                        "mymenump3track:menu.mp3"});
  app.Write("Res/mp3/menu.mp3", "x");
  WiredGame g;
  ASSERT_TRUE(g.runtime.ShowMenu());
  ZzMenu& menu = *g.runtime.Menu();

  // This is set up before the entry is chosen. When the dialog comes up, it types the player name
  // neo into Text1 and presses ARButton1.
  WhenModal<ProfileDialog>([](ProfileDialog* d) {
    d->Text1->setText(QStringLiteral("neo"));
    d->ARButton1->click();
  });
  menu.OpenAMenu(1, "");
  QApplication::processEvents();

  EXPECT_TRUE(fs::is_regular_file(app.Root() / "Saved" / "neo.vqx"));
  PlayPlaceholder* play = ShownPlayScreen();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(g.runtime.Session().PlayerName, "neo");

  // The save file is removed so that the check after Esc proves Esc writes it again.
  fs::remove(app.Root() / "Saved" / "neo.vqx");
  // The opens on the foo alias are counted before Esc, so a fresh open of the menu track can be
  // told apart.
  size_t opened = g.sink.Opened("foo").size();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(play, &esc);
  QApplication::processEvents();
  EXPECT_TRUE(fs::is_regular_file(app.Root() / "Saved" / "neo.vqx")) << "Esc saves the profile";
  EXPECT_EQ(ShownPlayScreen(), nullptr);
  EXPECT_GT(g.sink.Opened("foo").size(), opened) << "the menu track starts again";
}

}  // namespace
}  // namespace zel::testing
