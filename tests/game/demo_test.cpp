// The shipped demo game, started the way trevix starts it.
#include <QDir>
#include <QPixmap>
#include <QPointer>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "core/settings.h"
#include "game/credits.h"
#include "game/highscores.h"
#include "game/options_dialog.h"
#include "game/profile_dialog.h"
#include "game/question_box.h"
#include "game/splash.h"
#include "platform/element_button.h"
#include "platform/option_store.h"
#include "platform/twip_geometry.h"
#include "play/help_panel.h"
#include "play/play_screen.h"
#include "play/qonsole_screen.h"
#include "play/top_menu.h"
#include "script/engine.h"
#include "tests/caption_fit.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"

namespace zel::testing {
namespace {

// Points the application folder at the build's bin directory for each test, where the demo's Data
// folder is read from, and puts back whatever folder was set before, so later tests see their own.
class DemoGame : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = AppFolder();
    SetAppFolder(BinDir().string());
  }
  void TearDown() override { SetAppFolder(previous_); }
  Text previous_;
};

// Reads the demo's settings.dat as raw bytes, loads it into a model at 1024 by 768, checks a few
// values, then requires the writer's text plus a final CR LF to equal the file byte for byte.
TEST_F(DemoGame, SettingsFileReadsAndWritesBackUnchanged) {
  std::ifstream in(BinDir() / "Data" / "Grey Relay" / "settings.dat", std::ios::binary);
  Text file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(file.empty());
  // The first LF must come straight after the CR of the first CR LF: if "\r\n" first appears at
  // 40, the first '\n' must be at 41. Only the first line end is checked here; the full comparison
  // below covers the rest.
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

// Relative luminance from 0 to 1: each sRGB channel is made linear (a straight division up to
// 0.03928, a 2.4 power curve above it), then the three are weighted, green most. Black gives 0 and
// white gives 1.
double Luminance(const QColor& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Contrast ratio of two colours, taken in either order, from 1 for equal colours up to 21: black
// on white is (1 + 0.05) / (0 + 0.05) = 21. The tests require at least 4.5.
double Contrast(const QColor& a, const QColor& b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text is drawn on: its own base for text boxes and
// lists, its own face for buttons, its back for qonsoles, else the background
// of the nearest widget that fills one.
QColor Behind(QWidget* w) {
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w))
    return w->palette().color(QPalette::Base);
  if (auto* b = qobject_cast<ElementButton*>(w)) return b->PaintedBack();
  if (qobject_cast<QPushButton*>(w)) return w->palette().color(QPalette::Button);
  if (dynamic_cast<QonsoleScreen*>(w)) return w->palette().color(QPalette::Window);
  // Starts at the widget itself and climbs its parents; the first one that fills its background
  // decides, and white is used when none does.
  for (QWidget* p = w; p; p = p->parentWidget())
    if (p->autoFillBackground()) return p->palette().color(p->backgroundRole());
  return Qt::white;
}

// Matches the cases in Behind: scroll areas use their Text role, element buttons their painted
// fore colour, qonsoles WindowText, and anything else its own foreground role.
QColor TextColor(QWidget* w) {
  if (qobject_cast<QAbstractScrollArea*>(w)) return w->palette().color(QPalette::Text);
  if (auto* b = qobject_cast<ElementButton*>(w)) return b->PaintedFore();
  if (dynamic_cast<QonsoleScreen*>(w)) return w->palette().color(QPalette::WindowText);
  return w->palette().color(w->foregroundRole());
}

// Every text of the window's own colours (the dialogs' buttons and the
// title bar have a fixed look) against what lies behind it; on a shown
// window only what is shown.
void ExpectReadable(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Widgets styled by a sheet are left out, so only palette colours are compared.
    if (!w->styleSheet().isEmpty()) continue;
    // A hidden window is checked whole, so dialogs can be tested without being shown; a shown
    // window is checked only by its visible widgets.
    if (window->isVisible() && !w->isVisible()) continue;
    bool hasText = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                   qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                   qobject_cast<QPlainTextEdit*>(w) || dynamic_cast<QonsoleScreen*>(w);
    if (!hasText) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l && l->text().trimmed().isEmpty()) continue;  // a picture
    const QColor text = TextColor(w);
    // Behind is called again only to build the message, which names the window, class, object,
    // label text and both colours.
    EXPECT_GE(Contrast(text, Behind(w)), 4.5)
        << window->objectName().toStdString() << " " << w->metaObject()->className() << " "
        << w->objectName().toStdString() << " \""
        << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text().toStdString() : "") << "\" "
        << text.name().toStdString() << " on " << Behind(w).name().toStdString();
  }
}

// Builds the three menu dialogs without showing them, against a store that keeps nothing and a
// media object whose commands go to a recording sink, then checks every text in each.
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

TEST_F(DemoGame, NoCaptionIsCutInTheGamesWindows) {
  TestGame game;
  ASSERT_TRUE(game.runtime.ShowMenu());
  ExpectCaptionsFit(&game.Menu(), "main menu");
  GameSession& session = game.runtime.Session();
  NullOptionStore options;
  RecordingSink sink;
  Media media(sink);
  // The profile dialog is checked in both its new-game and load-game forms.
  for (bool load : {false, true}) {
    ProfileDialog profile(session, load);
    ExpectCaptionsFit(&profile, load ? "load game" : "new game");
  }
  OptionsDialog settings(session.Project, options, media, {});
  ExpectCaptionsFit(&settings, "options");
  QuestionBox question(session.Project, "Connect to the relay now?", "Yes", "No");
  ExpectCaptionsFit(&question, "question");
  HighScoresWindow scores(session.Project);
  ExpectCaptionsFit(&scores, "high scores");
  CreditsScreen credits(session, game.screen);
  ExpectCaptionsFit(&credits, "credits");
  SplashScreen splash;
  ExpectCaptionsFit(&splash, "splash");
}

// The demo's play screen for a player "demo", shown and past its first
// activation; unloaded when the test ends.
struct DemoPlayScreen {
  // Loads the demo at 1024 by 768 under the player name demo, builds the play screen with a
  // do-nothing callback, a null third argument and the scripted message boxes, and shows it;
  // callers still wait through Shown before using it.
  DemoPlayScreen() {
    LoadProjectSettings(session.Project, "Grey Relay", QtScreenMetrics(QSize(1024, 768)));
    session.PlayerName = "demo";
    main = new PlayScreen(
        session, [] {}, nullptr, &boxes);
    main->show();
  }
  // The destructor body runs before session and boxes are destroyed, so the screen is unloaded and
  // deleted while the session and boxes it was given still exist.
  ~DemoPlayScreen() {
    main->Unload();
    delete main;
  }
  bool Shown() {
    // Returns false if the first activation has not finished within WaitFor's limit; tests assert
    // on this before touching the screen.
    return WaitFor([&] { return session.Screen.FirstActivationDone; });
  }
  GameSession session;
  ScriptedMessageBoxes boxes;
  PlayScreen* main = nullptr;
};

// The play screen with every tool, panel and menu shown: each text reads
// at 4.5:1, the top menu's items also under the pointer.
TEST_F(DemoGame, EveryTextOfThePlayScreenReadsWithEnoughContrast) {
  DemoPlayScreen demo;
  ASSERT_TRUE(demo.Shown());
  GameSession& session = demo.session;
  PlayScreen* main = demo.main;
  // The Archive's menu lock is lifted before the loop opens it.
  ExecuteActionLine(session, "MENU_LOCK_OFF [Archive]");
  for (const char* tool : {"Relay Monitor", "Signal Log", "Archive"}) {
    ExecuteActionLine(session, std::string("OPEN [") + tool + "]");
    main->Sync();
    SCOPED_TRACE(tool);
    // The check runs after each tool opens, so a failure carries that tool's name from
    // SCOPED_TRACE.
    ExpectReadable(main);
  }
  ASSERT_EQ(session.Screen.ToolWindows.size(), 4u);
  // The chained assignment turns on the help panel, quick list and clock together; Sync then
  // applies them, and the assertion below requires the helper and clock to be visible.
  session.Screen.HelpVisible = session.Screen.QuickListVisible = session.Screen.ClockVisible = true;
  ExecuteActionLine(session, "MESSAGE [Grey Relay] [All relays are listening.]");
  main->Sync();
  ASSERT_TRUE(main->findChild<QWidget*>(QStringLiteral("helper"))->isVisible() &&
              main->Clock().clock->isVisible());
  ExpectReadable(main);
  TopMenu& top = main->Menu();
  // Index 0 of captionLabels and itemLabels is never selected: each top menu from 1 is opened, and
  // each of its items from 1 is highlighted in turn.
  for (size_t i = 1; i < top.captionLabels.size(); ++i) {
    top.SelMenu(static_cast<int>(i));
    ASSERT_TRUE(DropDownIsOpen(top.topmenulist));
    for (size_t k = 1; k < top.itemLabels.size(); ++k) {
      top.SelSubMenu(static_cast<int>(k));
      SCOPED_TRACE(top.itemLabels[k]->text().toStdString());
      // Both the menu bar and its open list are checked with each item highlighted.
      ExpectReadable(top.topmenu);
      ExpectReadable(top.topmenulist);
    }
  }
}

// The close mark of a tool window is drawn where a click closes it.
TEST_F(DemoGame, ToolTitleShowsACloseMarkOverItsHitArea) {
  DemoPlayScreen demo;
  ASSERT_TRUE(demo.Shown());
  GameSession& session = demo.session;
  PlayScreen* main = demo.main;
  main->Sync();
  // A fresh play screen has two tool windows; the frame of tool 1 is the one grabbed.
  ASSERT_EQ(session.Screen.ToolWindows.size(), 2u);
  FramedBox* box = main->ToolFrame(1);
  const QImage shot = box->grab().toImage();
  const QRect hit = box->exitMark->geometry();
  // The bar's own colour is sampled at the box's horizontal middle, on the row through the centre
  // of the close area.
  const QColor bar = shot.pixelColor(box->width() / 2, hit.center().y());
  int mark = 0;
  // Counts pixels in the close area that contrast 4.5:1 with the bar; the bound on x keeps the
  // scan inside the grabbed image if the area runs past its edge.
  for (int y = hit.top(); y <= hit.bottom(); ++y)
    for (int x = hit.left(); x <= hit.right() && x < shot.width(); ++x)
      if (Contrast(shot.pixelColor(x, y), bar) >= 4.5) ++mark;
  EXPECT_GT(mark, 20) << "a mark that stands out from the bar inside the close area";
  // Nowhere else on the bar.
  int elsewhere = 0;
  // Scans the same rows to the left of the close area, stopping two pixels short of it so the
  // mark's own edge is not counted; the caption's pixel area is the most allowed, since its
  // letters stand out too.
  for (int y = hit.top(); y <= hit.bottom(); ++y)
    for (int x = 0; x < hit.left() - 2; ++x)
      if (Contrast(shot.pixelColor(x, y), bar) >= 4.5) ++elsewhere;
  const QRect caption = box->captionLabel->geometry();
  EXPECT_LE(elsewhere, caption.width() * caption.height()) << "only the caption";
}

// Starts the whole game and watches the splash through a QPointer, which turns null once the
// splash is deleted, until the menu takes its place.
TEST_F(DemoGame, SplashGivesWayToTheMenuWhichPlaysItsTrack) {
  TestGame game;
  game.runtime.Start();
  QPointer<SplashScreen> splash = game.runtime.Splash();
  ASSERT_TRUE(splash && splash->isVisible());
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash->LoadTimer()->interval(), 300);
  ASSERT_TRUE(WaitFor([&] { return game.runtime.Menu() && game.runtime.Menu()->isVisible(); }));
  ASSERT_TRUE(WaitFor([&] { return splash.isNull(); })) << "the menu's activation unloads the splash";
  MainMenuScreen& menu = game.Menu();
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
  MainMenuScreen& menu = game.Menu();
  EXPECT_EQ(game.Captions(), std::vector<Text>({"New Game", "Load Game", "Options", "Open Website", "Credits",
                                                "Help", "Exit Game"}));
  EXPECT_EQ(menu.SelectedItem, 1);

  ASSERT_TRUE(WaitActive(&menu));
  // Two Downs from entry 1 land on entry 3, Options, which Return then opens through the dialog
  // recorder.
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

  // The sink's log is cleared so the status checks below see only what the Esc sent.
  game.sink.commands.clear();
  // The focused widget is kept before Esc, so the second Esc can be sent to it after the menu has
  // closed.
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
  MainMenuScreen& menu = game.Menu();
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
