// The shipped demo game, started the way trevix starts it.
#include <QDir>
#include <QPointer>
#include <QPixmap>

#include <QAbstractItemView>
#include <QLineEdit>
#include <cmath>

#include "core/settings.h"
#include "game/options_dialog.h"
#include "game/profile_dialog.h"
#include "game/question_box.h"
#include "game/splash.h"
#include "harness.h"
#include "platform/option_store.h"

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

double Luminance(const QColor& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text is drawn on: its own base for text boxes and
// lists, else the background of the nearest widget that fills one.
QColor Behind(QWidget* w) {
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
    return w->palette().color(QPalette::Base);
  for (QWidget* p = w; p; p = p->parentWidget())
    if (p->autoFillBackground()) return p->palette().color(p->backgroundRole());
  return Qt::white;
}

// Every text of the window's own colours (the buttons and the title bar
// have a fixed look) against what lies behind it.
void ExpectReadable(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->styleSheet().isEmpty()) continue;
    bool hasText = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                   qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
    if (!hasText) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty()) continue;  // a picture
    QColor text = w->palette().color(w->foregroundRole());
    EXPECT_GE(Contrast(text, Behind(w)), 4.5)
        << window->objectName().toStdString() << " " << w->metaObject()->className() << " "
        << text.name().toStdString() << " on " << Behind(w).name().toStdString();
  }
}

TEST_F(DemoGame, EveryDialogReadsWithEnoughContrast) {
  GameSession session;
  QtScreenMetrics screen(QSize(1024, 768));
  LoadProjectSettings(session.Project, "Grey Relay", screen);
  NullOptionStore options;
  RecordingSink sink;
  Media media(sink);
  ProfileDialog profile(session, false);
  ExpectReadable(&profile);
  OptionsDialog settings(session.Project, options, media, {});
  ExpectReadable(&settings);
  QuestionBox question(session.Project, "Connect?", "Yes", "No");
  ExpectReadable(&question);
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

  ASSERT_TRUE(WaitActive(&menu));
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(menu.SelectedItem, 3);
  Key(Qt::Key_Return);
  EXPECT_EQ(game.dialogs.shown, std::vector<Text>{"options"});

  // Up stops at the first entry, Down at the last.
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Up);
  EXPECT_EQ(menu.SelectedItem, 1);
  for (int i = 0; i < 10; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(menu.SelectedItem, 7);

  game.sink.commands.clear();
  QWidget* keyboard = Focused();
  Key(Qt::Key_Escape);
  EXPECT_EQ(game.host.ended, 1);
  EXPECT_TRUE(menu.MenuClosing);
  EXPECT_FALSE(menu.isVisible());
  for (const char* alias : {"foo", "foob", "fooc"})
    EXPECT_TRUE(game.sink.Sent(Text("status ") + alias + " mode")) << alias << " was stopped";
  // A second Esc pressed before the first was handled still reaches the
  // window that had the keyboard, though it has closed since.
  QTest::keyClick(keyboard, Qt::Key_Escape);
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
