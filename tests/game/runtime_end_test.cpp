// A runtime told which project to play, and ended from outside: before its
// menu stands and while it does.
#include <QElapsedTimer>

#include "game/splash.h"
#include "tests/game/harness.h"

namespace zel::testing {
namespace {

// The members are built before the constructor body takes their addresses, and runtime, declared
// last, is destroyed first, before the fakes it points to.
struct NamedGame {
  explicit NamedGame(std::optional<Text> project) {
    GameRuntimeSetup setup{
        .Sound = &sink, .Options = &options, .Screen = &screen, .Boxes = &boxes, .FullScreen = false};
    setup.ProjectName = std::move(project);
    runtime = std::make_unique<GameRuntime>(host, std::move(setup));
  }
  RecordingSink sink;
  MapOptions options;
  QtScreenMetrics screen{QSize(1024, 768)};
  ScriptedMessageBoxes boxes;
  RecordingHost host;
  std::unique_ptr<GameRuntime> runtime;
};

// A named project loads even though TempApp::Project set up another; no name falls back to that
// other one; a name whose folder has no settings.dat fails, counted once by the host, with exactly
// one message box.
TEST(NamedProject, LoadsInPlaceOfTheProjectNameFile) {
  TempApp app;
  app.Project("Listed", {"mymenustringnew:Listed Game"});
  app.Write("Data/Given/settings.dat", "myprojectname:Given\r\nmymenustringnew:Given Game\r\n");

  NamedGame given(Text("Given"));
  ASSERT_TRUE(given.runtime->ShowMenu());
  EXPECT_EQ(given.runtime->Menu()->Entries()[0]->text(), "Given Game");
  EXPECT_EQ(given.runtime->Session().Project.ProjectName, "Given");

  NamedGame listed(std::nullopt);
  ASSERT_TRUE(listed.runtime->ShowMenu());
  EXPECT_EQ(listed.runtime->Menu()->Entries()[0]->text(), "Listed Game");

  NamedGame gone(Text("Gone"));
  EXPECT_FALSE(gone.runtime->ShowMenu());
  EXPECT_EQ(gone.host.cannotStart, 1);
  ASSERT_EQ(gone.boxes.shown.size(), 1u);
  EXPECT_EQ(gone.boxes.shown[0].text, "The game \"Gone\" has no settings.dat in Data/Gone.");
}

TEST(EndFromOutside, DuringTheSplashNoMenuFollows) {
  TempApp app;
  app.Write("Data/Given/settings.dat", "myprojectname:Given\r\n");
  NamedGame game(Text("Given"));
  game.runtime->Start();
  // The second End is not counted again.
  game.runtime->End();
  game.runtime->End();
  EXPECT_EQ(game.host.ended, 1);
  EXPECT_FALSE(game.runtime->Splash()->isVisible());
  QElapsedTimer t;
  t.start();
  // Waits twice the splash's load delay so a pending load would have fired; the menu must still be
  // absent and cannot be shown.
  WaitFor([&] { return t.elapsed() > 2 * SplashScreen::kLoadDelayMs; });
  EXPECT_EQ(game.runtime->Menu(), nullptr);
  EXPECT_FALSE(game.runtime->ShowMenu());
}

// The menu track is opened on alias foo; ending twice counts once, hides the menu with MenuClosing
// set and closes that alias.
TEST(EndFromOutside, WithTheMenuUpItClosesAsOnExit) {
  TempApp app;
  app.Write("Res/mp3/menu.mp3", "x");
  app.Write("Data/Given/settings.dat", "myprojectname:Given\r\nmymenump3track:menu.mp3\r\n");
  NamedGame game(Text("Given"));
  ASSERT_TRUE(game.runtime->ShowMenu());
  ASSERT_EQ(game.sink.Opened("foo").size(), 1u);
  game.runtime->End();
  game.runtime->End();
  EXPECT_EQ(game.host.ended, 1);
  EXPECT_FALSE(game.runtime->Menu()->isVisible());
  EXPECT_TRUE(game.runtime->Menu()->MenuClosing);
  EXPECT_TRUE(game.sink.Sent("close foo"));
}

}  // namespace
}  // namespace zel::testing
