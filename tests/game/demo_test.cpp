// The shipped demo game, started the way trevix starts it.
#include <QDir>
#include <QPointer>
#include <QPixmap>

#include "core/settings.h"
#include "game/splash.h"
#include "harness.h"

namespace zel::testing {
namespace {

class DemoGame : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = AppFolder();
    SetAppFolder(BinDir().string());
  }
  void TearDown() override { SetAppFolder(previous_); }
  Text previous_;
};

TEST_F(DemoGame, SettingsFileReadsAndWritesBackUnchanged) {
  std::ifstream in(BinDir() / "Data" / "Grey Relay" / "settings.dat", std::ios::binary);
  Text file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1) << "CR LF line ends";
  EXPECT_EQ(Trim(ReadTextFile(JoinPath(DataPath(), "pname.dat"))), "Grey Relay");
  ProjectModel model;
  QtScreenMetrics screen(QSize(1024, 768));
  LoadProjectSettings(model, "Grey Relay", screen);
  EXPECT_EQ(model.MenuStringNew, "New Game");
  EXPECT_TRUE(model.MenuWebsite && model.MenuCredits && model.MenuHelp);
  EXPECT_FALSE(model.ImageMenuOn);
  EXPECT_EQ(model.MenuMusicTrack, "demo-menu.mp3");
  ASSERT_TRUE(model.MenuDesigner.HasImages());
  EXPECT_TRUE(model.MenuDesigner.Images()[1].HasPicture) << "the free image's picture is shipped";
  EXPECT_EQ(model.MenuLabelTable[1].Caption, "GREY RELAY");
  // Every line is one the writer would write, in its order.
  EXPECT_EQ(BuildSettingsText(model) + "\r\n", file);
}

TEST_F(DemoGame, SplashGivesWayToTheMenuWhichPlaysItsTrack) {
  TestGame game;
  game.runtime.Start();
  QPointer<ZzSplash> splash = game.runtime.Splash();
  ASSERT_TRUE(splash && splash->isVisible());
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash->tmrLoad()->interval(), 300);
  ASSERT_TRUE(WaitFor([&] { return game.runtime.Menu() && game.runtime.Menu()->isVisible(); }));
  ASSERT_TRUE(WaitFor([&] { return splash.isNull(); })) << "the menu's activation unloads the splash";
  ZzMenu& menu = game.Menu();
  EXPECT_EQ(menu.windowTitle(), "Grey Relay - Menu");
  EXPECT_EQ(menu.size(), QSize(1024, 768));
  EXPECT_FALSE(game.sink.Opened("foo").empty());
  EXPECT_EQ(game.sink.Opened("foo").front(), "demo-menu.mp3");
  EXPECT_TRUE(QDir(QString::fromStdString(SavedPath())).exists());
  EXPECT_EQ(game.host.ended, 0);
}

TEST_F(DemoGame, TextMenuEntriesKeysAndExit) {
  TestGame game;
  ASSERT_TRUE(game.runtime.ShowMenu());
  ZzMenu& menu = game.Menu();
  EXPECT_EQ(game.Captions(), std::vector<Text>({"New Game", "Load Game", "Options", "Open Website",
                                                "Credits", "Help", "Exit Game"}));
  EXPECT_EQ(menu.SelectedItem, 1);

  Press(&menu, Qt::Key_Down);
  Press(&menu, Qt::Key_Down);
  EXPECT_EQ(menu.SelectedItem, 3);
  Press(&menu, Qt::Key_Return);
  EXPECT_EQ(game.dialogs.shown, std::vector<Text>{"options"});

  // Up stops at the first entry, Down at the last.
  for (int i = 0; i < 5; ++i) Press(&menu, Qt::Key_Up);
  EXPECT_EQ(menu.SelectedItem, 1);
  for (int i = 0; i < 10; ++i) Press(&menu, Qt::Key_Down);
  EXPECT_EQ(menu.SelectedItem, 7);

  game.sink.commands.clear();
  Press(&menu, Qt::Key_Escape);
  EXPECT_EQ(game.host.ended, 1);
  EXPECT_TRUE(menu.MenuClosing);
  EXPECT_FALSE(menu.isVisible());
  for (const char* alias : {"foo", "foob", "fooc"})
    EXPECT_TRUE(game.sink.Sent(Text("status ") + alias + " mode")) << alias << " was stopped";
  Press(&menu, Qt::Key_Escape);
  EXPECT_EQ(game.host.ended, 1) << "the game ends once";
}

TEST_F(DemoGame, ScreenshotShowsBackgroundMenuAndLabels) {
  TestGame game;
  ASSERT_TRUE(game.runtime.ShowMenu());
  ZzMenu& menu = game.Menu();
  ASSERT_EQ(menu.FreeLabels().size(), 6u) << "each of the two start-up reads adds the labels";
  for (QLabel* l : menu.FreeLabels()) EXPECT_TRUE(l->isVisible());
  ASSERT_EQ(menu.FreeImages().size(), 1u);
  EXPECT_TRUE(menu.FreeImages()[0]->isVisible());
  EXPECT_TRUE(menu.MenuBox()->isVisible());
  EXPECT_TRUE(menu.Border()->isVisible());
  QPixmap shot = menu.grab();
  fs::path dir = fs::path(ZEL_BUILD_DIR) / "screenshots";
  fs::create_directories(dir);
  ASSERT_TRUE(shot.save(QString::fromStdString((dir / "demo_main_menu.png").string())));
  // The background is the demo's picture, not the window's black.
  QImage img = shot.toImage();
  EXPECT_NE(img.pixelColor(5, 5), QColor(Qt::black));
}

}  // namespace
}  // namespace zel::testing
