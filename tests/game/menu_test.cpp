// The main menu on small projects of its own: layout, dispatch, start-up
// checks, bad input and the hand-over to the dynamics.
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/scrambler.h"
#include "core/settings.h"
#include "game/credits.h"
#include "game/splash.h"
#include "platform/system.h"
#include "platform/twip_geometry.h"
#include "tests/game/harness.h"

namespace zel::testing {
namespace {

// The tracks the projects below name, as files (the recorder plays nothing).
void Tracks(const TempApp& app) {
  for (const char* t : {"menu.mp3", "credits.mp3"}) app.Write(fs::path("Res/mp3") / t, "x");
}

// Base lines for a four-entry text menu, designed on a 10240 x 6735 canvas within a 15360 x 11520
// design screen. Extra lines are added after these, and the Wide test relies on an appended
// originwidth taking effect.
std::vector<Text> TextMenu(std::vector<Text> extra = {}) {
  std::vector<Text> lines = {"originwidth:15360",
                             "originheight:11520",
                             "mymenufullwidth:10240",
                             "mymenufullheight:6735",
                             "mymenustringnew:New Game",
                             "mymenustringload:Load Game",
                             "mymenustringoptions:Options",
                             "mymenustringexit:Exit Game",
                             "mymenufontsize:14",
                             "mymenuforecolor:16777215",
                             "mymenuselforecolor:255",
                             "mymenump3track:menu.mp3",
                             "mymenucreditstrack:credits.mp3"};
  lines.insert(lines.end(), extra.begin(), extra.end());
  return lines;
}

TEST(TextMenu, LayoutScalesBoxFontAndFreeLabels) {
  TempApp app;
  app.Project("Lay Out", TextMenu({"mymenuboxleft:2000", "mymenuborder:True", "mymenuborderwidth:0",
                                   "originwidth:15360", "originheight:11520",
                                   "menulabelforecolor:1:255",  // before any label: the template's
                                   "menulabelcaption:1:Word", "menulabeldatafield:1:1500:1500",
                                   "menulabelcaption:2:Never placed", "menulabelfontsize:2:10"}));
  // 1280 pixels x 15 gives 19200 twips wide, and 1024 x 15 gives 15360 high.
  TestGame game(QSize(1280, 1024));  // 19200 x 15360 twips
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();

  const auto& entries = menu.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0]->font().pointSize(), 26) << "19200 / 10240 x 14 = 26.25";
  double h = Twips(entries[0]).Height, widest = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Each entry starts 120 twips into the box, and each next entry starts where the previous one
    // ends.
    EXPECT_DOUBLE_EQ(Twips(entries[i]).Top, 120 + h * static_cast<double>(i)) << "entries touch";
    EXPECT_DOUBLE_EQ(Twips(entries[i]).Left, 120);
    widest = std::max(widest, Twips(entries[i]).Width);
  }
  TwipRect box = Twips(menu.MenuBox());
  // The box is the widest entry plus 120 twips of margin on each side; its height adds the same
  // 240 to four entry heights.
  EXPECT_DOUBLE_EQ(box.Width, widest + 240);
  EXPECT_DOUBLE_EQ(box.Height, 4 * h + 240);
  // 2000 x 19200 / 10240 = 3750.
  EXPECT_DOUBLE_EQ(box.Left, 3750) << "2000 on a 10240-twip canvas, on a 19200-twip window";

  // The highlight: first entry, bar under it, its own colour.
  EXPECT_EQ(menu.SelectedItem, 1);
  EXPECT_DOUBLE_EQ(Twips(menu.SelectionBar()).Top, 120);
  EXPECT_DOUBLE_EQ(Twips(menu.SelectionBar()).Width, box.Width);
  // The colour integers have red in the low byte: 255 gives pure red for the selected entry, and
  // 16777215 gives white for the others.
  EXPECT_EQ(entries[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(entries[1]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  // Selecting a number that has no entry still stores it, but the bar stays where it was.
  menu.SetSel(999);
  EXPECT_EQ(menu.SelectedItem, 999);
  EXPECT_DOUBLE_EQ(Twips(menu.SelectionBar()).Top, 120) << "no entry 999: the bar stays";
  menu.SetSel(2);
  EXPECT_DOUBLE_EQ(Twips(menu.SelectionBar()).Top, 120 + h);
  EXPECT_EQ(entries[0]->palette().color(QPalette::WindowText), QColor(255, 255, 255));

  menu.ToggleMenuCenter();
  for (auto* e : entries) EXPECT_DOUBLE_EQ(Twips(e).Left, box.Width / 2 - Twips(e).Width / 2);

  // Border of width 0 becomes 1, drawn 15 twips outside the box.
  EXPECT_EQ(game.runtime.Session().Project.MenuBorderWidth, 1);
  EXPECT_DOUBLE_EQ(Twips(menu.Border()).Left, box.Left - 15);
  EXPECT_DOUBLE_EQ(Twips(menu.Border()).Width, box.Width + 35);

  // Two reads at start-up, so two sets of labels.
  ASSERT_EQ(menu.FreeLabels().size(), 4u);
  // Index 2 is the first label of the second read. Its place is 1500 x 19200 / 15360 = 1875 across
  // and 1500 x 15360 / 11520 = 2000 down.
  QLabel* word = menu.FreeLabels()[2];
  EXPECT_EQ(word->text(), " Word ");
  EXPECT_TRUE(word->isVisible());
  EXPECT_DOUBLE_EQ(Twips(word).Left, 1875);
  EXPECT_DOUBLE_EQ(Twips(word).Top, 2000);
  EXPECT_EQ(word->palette().color(QPalette::WindowText), QColor(255, 255, 0)) << "the design colour";
  QLabel* never = menu.FreeLabels()[3];
  EXPECT_FALSE(never->isVisible()) << "no datafield line: stays hidden";
  EXPECT_EQ(never->font().pointSize(), 23) << "15360 / 6735 x 10";
}

// 40000 and 33000 lie beyond 32767, the top of a signed 16-bit value; the checks show they are
// scaled without wrapping.
TEST(TextMenu, FreeLabelsAndImagesArePlacedBeyondSixteenBits) {
  TempApp app;
  app.Picture("far.png", 8, 8);
  // Laid out on a design screen 48,000 x 36,000 twips wide.
  app.Project("Wide", TextMenu({"originwidth:48000", "originheight:36000", "menulabelcaption:1:Far",
                                "menulabeldatafield:1:40000:33000", "menuimagetag:1:far.png",
                                "menuimagedatafield:1:40000:33000"}));
  TestGame game;  // 15360 x 11520 twips
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  ASSERT_FALSE(menu.FreeLabels().empty());
  ASSERT_EQ(menu.FreeImages().size(), 1u);
  for (QWidget* w :
       {static_cast<QWidget*>(menu.FreeLabels().back()), static_cast<QWidget*>(menu.FreeImages()[0])}) {
    EXPECT_DOUBLE_EQ(Twips(w).Left, 12800) << "40000 x 15360 / 48000";
    EXPECT_DOUBLE_EQ(Twips(w).Top, 10560) << "33000 x 11520 / 36000";
  }
}

TEST(TextMenu, OptionalEntriesAndTransparentMenu) {
  struct Case {
    std::vector<Text> lines;
    std::vector<Text> captions;
  };
  // The first case shows mymenuhighscores adds no caption. The others show the order Open Website,
  // Credits, Help, and Exit always last.
  const Case cases[] = {
      {{"mymenuhighscores:True"}, {"New Game", "Load Game", "Options", "Exit Game"}},
      {{"mymenuhelp:True"}, {"New Game", "Load Game", "Options", "Help", "Exit Game"}},
      {{"mymenuwebsite:True", "mymenucredits:True", "mymenuhelp:True"},
       {"New Game", "Load Game", "Options", "Open Website", "Credits", "Help", "Exit Game"}},
  };
  for (const Case& c : cases) {
    TempApp app;
    app.Project("Entries", TextMenu(c.lines));
    TestGame game;
    ASSERT_TRUE(game.runtime.ShowMenu());
    EXPECT_EQ(game.Captions(), c.captions);
  }

  // A transparent menu hides the box but makes the entries children of the menu itself, still
  // placed 120 twips from where the box stands.
  TempApp app;
  app.Project("Clear", TextMenu({"mymenutransparent:True", "mymenuboxleft:1000", "mymenuboxtop:1000"}));
  TestGame game;
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  EXPECT_FALSE(menu.MenuBox()->isVisible());
  TwipRect box = Twips(menu.MenuBox());
  for (auto* e : menu.Entries()) {
    EXPECT_EQ(e->parentWidget(), &menu);
    EXPECT_TRUE(e->isVisible());
  }
  EXPECT_DOUBLE_EQ(Twips(menu.Entries()[0]).Top, box.Top + 120);
  EXPECT_DOUBLE_EQ(Twips(menu.Entries()[0]).Left, box.Left + 120);
}

// Closes the credits screen as soon as it is up (its load lets events run,
// so the screen is looked for until it is modal). A screen that never takes
// the keyboard, or stays up after Esc, fails the test and is closed, so a
// fault never leaves the test waiting on the credits.
void EscapeCreditsWhenShown(bool* shown) {
  // The timer has no parent and calls deleteLater on itself once done. The try count sits in a
  // shared_ptr so the copied lambda can count across calls, and it gives up after six failed
  // WaitActive calls.
  auto* poll = new QTimer;
  poll->setInterval(5);
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, shown, tries] {
    // The credits screen is recognised as the active modal widget, so the poll only acts once the
    // screen is up and modal.
    auto* credits = qobject_cast<CreditsScreen*>(QApplication::activeModalWidget());
    if (!credits) return;
    *shown = true;
    const bool active = WaitActive(credits);
    if (!active && ++*tries < 6) return;
    poll->stop();
    poll->deleteLater();
    if (!active) {
      ADD_FAILURE() << "the credits never took the keyboard";
      credits->close();
      return;
    }
    Key(Qt::Key_Escape);
    // QPointer becomes null if the screen is destroyed, so the late check never touches a deleted
    // widget.
    QTimer::singleShot(2000, [credits = QPointer<CreditsScreen>(credits)] {
      if (!credits || !credits->isVisible()) return;
      ADD_FAILURE() << "the credits stayed up after Esc";
      credits->close();
    });
  });
  poll->start();
}

TEST(MenuDispatch, EntriesOpenTheirDialogsOrEndTheGame) {
  TempApp app;
  Tracks(app);
  app.Project("Pick",
              TextMenu({"mymenustringoptions:Options and Credits", "mymenuwebsite:True", "mymenuhelp:True"}));
  TestGame game;
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  // 1 New, 2 Load, 3 "Options and Credits", 4 Open Website, 5 Help, 6 Exit.
  menu.OpenAMenu(1, "");
  menu.OpenAMenu(2, "");
  menu.OpenAMenu(5, "");   // Help does nothing
  menu.OpenAMenu(99, "");  // no such entry
  EXPECT_EQ(game.dialogs.shown, std::vector<Text>({"new", "load"}));

  game.sink.commands.clear();
  bool creditsShown = false;
  // The poll must already be running, because the credits screen is up while OpenAMenu has not yet
  // returned.
  EscapeCreditsWhenShown(&creditsShown);
  menu.OpenAMenu(3, "");
  EXPECT_EQ(game.dialogs.shown.back(), "options");
  EXPECT_TRUE(creditsShown) << "after the options, the same caption opens the credits";
  // The credits track plays while the credits are up, and then the menu track is opened again.
  EXPECT_EQ(game.sink.Opened("foo"), std::vector<Text>({"credits.mp3", "menu.mp3"}));
  EXPECT_EQ(game.host.ended, 0);

  // A click on an entry goes through the same dispatch.
  Click(menu.Entries()[0], {2, 2});
  // A click is handled only once events run, so the test waits for the new dialog.
  ASSERT_TRUE(WaitFor([&] { return game.dialogs.shown.back() == "new"; }));

  // Entry 4 here is Open Website: the page address is recorded and the host is told to end.
  menu.OpenAMenu(4, "");
  EXPECT_EQ(game.pages, std::vector<Text>{kWebsiteAddress});
  EXPECT_EQ(game.host.ended, 1) << "the website entry leaves the game";
}

TEST(MenuDispatch, ChoicesQueuedWhileTheGameEndsOpenNothing) {
  TempApp app;
  app.Project("Pick", TextMenu({"mymenuwebsite:True"}));
  // 1 New, 2 Load, 3 Options, 4 Open Website, 5 Exit.
  {
    // A double click on the website entry: the second click waits in the
    // queue while the first opens the page.
    TestGame game;
    ASSERT_TRUE(game.runtime.ShowMenu());
    // The emitted click on index 3, Open Website, is handled only when events run, after the
    // direct OpenAMenu(4) has already ended the game. The single recorded page shows the queued
    // click opens nothing.
    emit game.Menu().Entries()[3]->clicked();
    game.Menu().OpenAMenu(4, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(game.pages, std::vector<Text>{kWebsiteAddress});
    EXPECT_EQ(game.host.ended, 1);
  }
  {
    // A click queued just before the menu closes.
    TestGame game;
    ASSERT_TRUE(game.runtime.ShowMenu());
    // The click on New Game waits in the queue while close() ends the game, and it must show no
    // dialog afterwards.
    emit game.Menu().Entries()[0]->clicked();
    game.Menu().close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(game.dialogs.shown.empty());
    EXPECT_EQ(game.host.ended, 1);
  }
}

TEST(MenuDispatch, ExitCaptionInAnyCaseAndTheLogoEndTheGame) {
  TempApp app;
  app.Project("Leave", TextMenu({"mymenustringexit:EXIT GAME"}));
  {
    TestGame game;
    ASSERT_TRUE(game.runtime.ShowMenu());
    // The entry was built with the caption EXIT GAME; StringExit is then set in lower case, so
    // Exit is matched without regard to case.
    game.Menu().StringExit = "exit game";
    game.Menu().OpenAMenu(4, "");
    EXPECT_EQ(game.host.ended, 1);
  }
  {
    TestGame game;
    ASSERT_TRUE(game.runtime.ShowMenu());
    // One click on the logo both opens the website and ends the game.
    emit game.Menu().Logo()->clicked();
    ASSERT_TRUE(WaitFor([&] { return game.host.ended == 1; }));
    EXPECT_EQ(game.pages, std::vector<Text>{kWebsiteAddress});
  }
}

TEST(MenuDispatch, AWebPageThatCannotOpenIsToldAndTheGameGoesOn) {
  TempApp app;
  app.Project("Offline", TextMenu({"mymenuwebsite:True"}));
  // 1 New, 2 Load, 3 Options, 4 Open Website, 5 Exit.
  TestGame game;
  // With pageOpens false, the recorded OpenPage reports failure.
  game.pageOpens = false;
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  menu.OpenAMenu(4, "");
  emit menu.Logo()->clicked();
  // The website entry and the logo each try the page, so two boxes are expected, and each names
  // the address.
  ASSERT_TRUE(WaitFor([&] { return game.boxes.shown.size() == 2; }));
  EXPECT_EQ(game.pages, std::vector<Text>({kWebsiteAddress, kWebsiteAddress}));
  for (const auto& box : game.boxes.shown) {
    EXPECT_TRUE(box.text.contains(QLatin1String(kWebsiteAddress))) << box.text.toStdString();
    EXPECT_EQ(box.title, QCoreApplication::applicationName());
  }
  // A page that fails to open leaves the game running and the menu answering.
  EXPECT_EQ(game.host.ended, 0);
  EXPECT_TRUE(menu.isVisible());
  menu.OpenAMenu(1, "");
  EXPECT_EQ(game.dialogs.shown, std::vector<Text>{"new"}) << "the menu still answers";
}

TEST(MenuMusic, TracksFollowTheMusicOption) {
  struct Case {
    const char* music;  // nullptr: never stored
    const char* menuTrack;
    const char* creditsTrack;
    std::vector<Text> atStart, afterCredits;
  };
  // Music "0" opens no track at all. An empty track name is skipped, so only the other track is
  // opened.
  const Case cases[] = {
      {nullptr, "menu.mp3", "credits.mp3", {"menu.mp3"}, {"credits.mp3", "menu.mp3"}},
      {"0", "menu.mp3", "credits.mp3", {}, {}},
      {"1", "menu.mp3", "", {"menu.mp3"}, {"menu.mp3"}},
      {"1", "", "credits.mp3", {}, {"credits.mp3"}},
  };
  for (const Case& c : cases) {
    TempApp app;
    Tracks(app);
    app.Project("Tunes", TextMenu({Text("mymenump3track:") + c.menuTrack,
                                   Text("mymenucreditstrack:") + c.creditsTrack, "mymenucredits:True"}));
    TestGame game;
    if (c.music) game.options.values["Music"] = c.music;
    ASSERT_TRUE(game.runtime.ShowMenu());
    EXPECT_EQ(game.sink.Opened("foo"), c.atStart) << c.menuTrack << "/" << c.creditsTrack;
    game.sink.commands.clear();
    bool shown = false;
    EscapeCreditsWhenShown(&shown);
    // With mymenucredits set and no website or help entry, entry 4 is Credits.
    game.Menu().OpenAMenu(4, "");  // Credits
    EXPECT_TRUE(shown);
    EXPECT_TRUE(game.sink.Sent("status foo mode")) << "the menu music is stopped first";
    EXPECT_EQ(game.sink.Opened("foo"), c.afterCredits) << c.menuTrack << "/" << c.creditsTrack;
  }
}

TEST(MenuStartUp, BadInputStillBringsUpTheMenu) {
  struct Case {
    const char* what;
    std::function<void(TempApp&)> make;
    QSize screen;
    size_t entries;
  };
  const Case cases[] = {
      {"no pname.dat, settings.dat directly in Data",
       [](TempApp& a) { a.Write("Data/settings.dat", "mymenustringexit:Leave\r\n"); }, QSize(1024, 768), 4},
      {"a file that names no entries", [](TempApp& a) { a.Project("Plain", {"myprojectauthor:me"}); },
       QSize(1024, 768), 4},
      {"two-line pname.dat",
       [](TempApp& a) {
         // pname.dat is rewritten as two padded lines after Project. Five entries show that
         // Data/TwoLines/settings.dat was still read, help entry included.
         a.Project("TwoLines", TextMenu({"mymenuhelp:True"}));
         a.Write("Data/pname.dat", "  Two\r\nLines \r\n");
       },
       QSize(1024, 768), 5},
      {"missing pictures, tracks and fonts",
       [](TempApp& a) {
         // Every named picture, track, font and label font is absent or unusable, including a
         // label font size of 0 and an image tag naming a path outside Res/uimages.
         a.Project("Missing", TextMenu({"mymenubackground:nothere.bmp", "mymenump3track:nothere.mp3",
                                        "mymenufont:No Such Font", "menuimagetag:1:nothere.bmp",
                                        "menuimagedatafield:1:10:10", "menuimagetag:2:../../etc/passwd",
                                        "menulabelcaption:1:Hi", "menulabelfontname:1:Nope",
                                        "menulabelfontsize:1:0", "menulabeldatafield:1:100:100"}));
       },
       QSize(1024, 768), 4},
      {"zero references",
       [](TempApp& a) {
         // Every design and canvas size is 0, while a box place and a label still need placing
         // against them.
         a.Project("Zero", {"originwidth:0", "originheight:0", "mymenufullwidth:0", "mymenufullheight:0",
                            "mymenuboxleft:500", "menulabelcaption:1:Hi", "menulabelfontsize:1:12",
                            "menulabeldatafield:1:100:100", "mymenustringexit:Exit"});
       },
       QSize(1024, 768), 4},
      {"zero-size screen", [](TempApp& a) { a.Project("Demo", TextMenu()); }, QSize(0, 0), 4},
      {"tiny screen", [](TempApp& a) { a.Project("Demo", TextMenu()); }, QSize(2, 2), 4},
  };
  for (const Case& c : cases) {
    TempApp app;
    c.make(app);
    TestGame game(c.screen);
    ASSERT_TRUE(game.runtime.ShowMenu()) << c.what;
    MainMenuScreen& menu = game.Menu();
    EXPECT_TRUE(menu.isVisible()) << c.what;
    EXPECT_EQ(menu.Entries().size(), c.entries) << c.what;
    EXPECT_TRUE(menu.MenuBox()->isVisible()) << c.what;
    // The Saved folder is made at start-up in every case.
    EXPECT_TRUE(fs::is_directory(app.Root() / "Saved")) << c.what;
    if (c.screen.isEmpty()) continue;  // a window of no size never takes the keyboard
    EXPECT_TRUE(WaitActive(&menu)) << c.what;
    // Esc on the menu ends the game.
    Key(Qt::Key_Escape);
    EXPECT_EQ(game.host.ended, 1) << c.what;
  }
}

// Where the entries stand in the window, and how big their font is.
struct EntryPlaces {
  std::vector<QRect> rects;
  double pointSize = 0;
};

// Rects are taken in the menu's coordinates, so two runs can be compared directly; pointSize stays
// 0 when there are no entries.
EntryPlaces Places(MainMenuScreen& menu) {
  EntryPlaces p;
  for (auto* e : menu.Entries()) p.rects.push_back(QRect(e->mapTo(&menu, QPoint(0, 0)), e->size()));
  if (!menu.Entries().empty()) p.pointSize = menu.Entries().front()->font().pointSizeF();
  return p;
}

TEST(MenuStartUp, AbsurdBoxPlacesAndSizesKeepEveryEntryOnTheScreen) {
  // Box places far off screen, at and past the 32-bit int limits, together with font sizes up to
  // the largest int.
  const std::vector<std::vector<Text>> cases = {
      {"mymenuboxleft:100000", "mymenuboxtop:100000"},
      {"mymenuboxleft:2147483647", "mymenuboxtop:2147483647"},
      {"mymenuboxleft:2147483648", "mymenuboxtop:-2147483649"},
      {"mymenuboxleft:30000", "mymenuboxtop:-30000", "mymenufontsize:2147483647"},
      {"mymenuboxleft:100000", "mymenuboxtop:100000", "mymenufontsize:400"},
      {"mymenuboxleft:-100000", "mymenuboxtop:500", "mymenufontsize:2147483647", "mymenutransparent:True"},
  };
  for (const std::vector<Text>& lines : cases) {
    SCOPED_TRACE(lines[0] + " " + lines[1]);
    // The file as written, played by the game; then as the editor saves it
    // before its Run Simulation plays it.
    std::vector<EntryPlaces> shown;
    for (bool saved : {false, true}) {
      TempApp app;
      app.Project("Far", TextMenu(lines));
      // The saved run reads the settings through the project reader on a 1024 x 768 screen, then
      // writes them back in the editor's format.
      if (saved) {
        ProjectModel model;
        QtScreenMetrics screen(QSize(1024, 768));
        LoadProjectSettings(model, "Far", screen);
        app.Write("Data/Far/settings.dat", BuildSettingsText(model) + "\r\n");
      }
      TestGame game;
      ASSERT_TRUE(game.runtime.ShowMenu());
      MainMenuScreen& menu = game.Menu();
      shown.push_back(Places(menu));
      ASSERT_EQ(shown.back().rects.size(), 4u);
      // Every entry rect must lie fully within the menu window.
      for (const QRect& r : shown.back().rects) EXPECT_TRUE(menu.rect().contains(r)) << r.x() << "," << r.y();
      // The last entry takes the player's click.
      QPoint at = shown.back().rects.back().center();
      // childAt confirms the last entry, Exit, is the top widget at its own centre, so a real
      // click reaches it and ends the game.
      QWidget* under = menu.childAt(at);
      ASSERT_EQ(under, menu.Entries().back());
      QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&menu, at));
      ASSERT_TRUE(WaitFor([&] { return game.host.ended == 1; }));
    }
    // The raw file and the resaved file must give identical places and font size.
    EXPECT_EQ(shown[0].rects, shown[1].rects) << "the game and Run Simulation draw the same";
    EXPECT_EQ(shown[0].pointSize, shown[1].pointSize);
  }
}

TEST(MenuStartUp, EntriesTheProjectLeavesBlankShowTheirStandardCaptions) {
  TempApp app;
  // A load caption of only spaces counts as blank.
  app.Project("Plain", {"myprojectauthor:me", "mymenustringload:  ", "mymenuhelp:True"});
  TestGame game;
  ASSERT_TRUE(game.runtime.ShowMenu());
  EXPECT_EQ(game.Captions(), std::vector<Text>({"New Game", "Load Game", "Options", "Help", "Exit Game"}));
  MainMenuScreen& menu = game.Menu();
  menu.OpenAMenu(1, "");
  menu.OpenAMenu(2, "");
  menu.OpenAMenu(3, "");
  EXPECT_EQ(game.dialogs.shown, std::vector<Text>({"new", "load", "options"}));
  // Help adds a fifth entry, so 5 is Exit here.
  menu.OpenAMenu(5, "");
  EXPECT_EQ(game.host.ended, 1);
}

// A shipped game reads scrambled settings: the menu's own reader unscrambles
// its labels as the project reader does the rest.
TEST(MenuStartUp, ScrambledSettingsGiveTheSameMenu) {
  TempApp app;
  // The first line stays plain, and every TextMenu line after it is scrambled.
  std::vector<Text> lines = {" [Revise] "};
  for (const Text& l :
       TextMenu({"mymenustringnew:Begin", "menulabelcaption:1:Word", "menulabeldatafield:1:1500:900"}))
    lines.push_back(ScrambleLine(l));
  app.Project("Shipped", lines);
  TestGame game;  // 15360 x 11520 twips, as the project's design screen
  ASSERT_TRUE(game.runtime.ShowMenu());
  EXPECT_TRUE(game.runtime.Session().Project.SettingsScrambled);
  EXPECT_EQ(game.Captions(), std::vector<Text>({"Begin", "Load Game", "Options", "Exit Game"}));
  const auto& labels = game.Menu().FreeLabels();
  ASSERT_FALSE(labels.empty());
  QLabel* word = labels.back();
  EXPECT_EQ(word->text(), " Word ");
  EXPECT_TRUE(word->isVisible());
  // The game screen matches the 15360 x 11520 design screen, so the label's 1500 and 900 come back
  // unscaled.
  EXPECT_DOUBLE_EQ(Twips(word).Left, 1500);
  EXPECT_DOUBLE_EQ(Twips(word).Top, 900);
}

TEST(MenuStartUp, AGameThatCannotStartSaysWhyAndEnds) {
  struct Case {
    std::function<void(TempApp&)> make;
    QString message;
  };
  const Case cases[] = {
      {[](TempApp&) {}, "No game to start: Data/pname.dat is missing and Data has no settings.dat."},
      {[](TempApp& a) { a.Write("Data/pname.dat", " \r\n"); },
       "No game to start: Data/pname.dat is empty and Data has no settings.dat."},
      {[](TempApp& a) { a.Write("Data/settings.dat", ""); },
       "No game to start: Data/pname.dat is missing and Data has a settings.dat that is empty."},
      {[](TempApp& a) { a.Write("Data/pname.dat", "Nowhere\r\n"); },
       "The game \"Nowhere\" has no settings.dat in Data/Nowhere."},
      {[](TempApp& a) {
         // A name that ends in LF alone still gives the name Bare.
         a.Write("Data/pname.dat", "Bare\n");
         fs::create_directories(a.Root() / "Data" / "Bare");
       },
       "The game \"Bare\" has no settings.dat in Data/Bare."},
      {[](TempApp& a) { a.Project("Hollow", {}); },
       "The game \"Hollow\" has an empty settings.dat in Data/Hollow."},
      {[](TempApp& a) {
         // Lines holding nothing or only spaces count as an empty file.
         a.Project("Blank", {"", "  "});
       },
       "The game \"Blank\" has an empty settings.dat in Data/Blank."},
      {[](TempApp& a) {
         // Something that is there but cannot be read as a file.
         a.Write("Data/pname.dat", "Locked\r\n");
         // settings.dat is made a directory, so it exists but cannot be read as a file.
         fs::create_directories(a.Root() / "Data" / "Locked" / "settings.dat");
       },
       "The game \"Locked\" cannot read its settings.dat in Data/Locked."},
      {[](TempApp& a) { a.Write("Data/pname.dat", "Night Run!\r\n"); },
       "The game \"Night Run!\" has no settings.dat in Data/Night Run."},
  };
  // The last case expects the folder in the message to read Data/Night Run, without the name's
  // exclamation mark.
  for (const Case& c : cases) {
    TempApp app;
    c.make(app);
    TestGame game;
    // ShowMenu returns false and one Ok box appears, titled with the application name. The host is
    // told CannotStart, not EndProgram.
    EXPECT_FALSE(game.runtime.ShowMenu()) << c.message.toStdString();
    ASSERT_EQ(game.boxes.shown.size(), 1u) << c.message.toStdString();
    const auto& box = game.boxes.shown[0];
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.title, QCoreApplication::applicationName());
    EXPECT_FALSE(box.title.isEmpty());
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(game.host.cannotStart, 1) << c.message.toStdString();
    EXPECT_EQ(game.host.ended, 0) << "a failure, not the player leaving";
    // A menu object still exists but stays hidden, and closing it must not also call EndProgram.
    ASSERT_NE(game.runtime.Menu(), nullptr);
    EXPECT_FALSE(game.runtime.Menu()->isVisible()) << "no menu that looks like a game";
    game.runtime.Menu()->close();
    EXPECT_EQ(game.host.ended, 0) << "the host is told once";
  }
}

TEST(MenuStartUp, ScreenPromptOnlyWhereTheDisplayCanSwitch) {
  TempApp app;
  app.Project("Small", TextMenu());
  struct Case {
    QSize screen;
    bool canSwitch;
    MsgAnswer answer;
    bool prompted, loads;
  };
  // A switchable 1023-wide display prompts, but 1024 x 500 does not, and 800 x 600 is not asked
  // when the display cannot switch.
  const Case cases[] = {
      {QSize(1023, 700), true, MsgAnswer::No, true, true},
      {QSize(1023, 700), true, MsgAnswer::Cancel, true, false},
      {QSize(1024, 500), true, MsgAnswer::Cancel, false, true},
      {QSize(800, 600), false, MsgAnswer::Cancel, false, true},
  };
  for (const Case& c : cases) {
    QtScreenMetrics screen(c.screen);
    ScriptedMessageBoxes boxes;
    // One scripted answer is queued for the prompt; it goes unused in the cases with no prompt.
    boxes.answers.push_back(c.answer);
    RecordingHost host;
    GameSession session;
    MenuEnvironment env;
    env.Session = &session;
    env.Screen = &screen;
    env.Host = &host;
    env.Boxes = &boxes;
    env.CanSwitchDisplay = c.canSwitch;
    MainMenuScreen menu(env);
    // No on the prompt carries on loading. Cancel stops before the project is read and ends the
    // game.
    EXPECT_EQ(menu.Load(), c.loads);
    ASSERT_EQ(boxes.shown.size(), c.prompted ? 1u : 0u);
    if (c.prompted) {
      EXPECT_EQ(boxes.shown[0].title, "Quillmere");
      EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::YesNoCancel);
      EXPECT_TRUE(
          boxes.shown[0].text.startsWith("Your current screen resolution is 1023x700\r\n\r\n"
                                         "This is below the recommended setting of 1024x768"));
    }
    EXPECT_EQ(host.ended, c.loads ? 0 : 1);
    EXPECT_EQ(session.Project.ProjectName, c.loads ? "Small" : "") << "Cancel leaves before loading";
  }
}

// Records each call to the menu dynamics as text. LoadDynamics also raises MenuDynamicCount, which
// the test later expects to be 2.
class RecordingDynamics : public MenuDynamics {
 public:
  std::vector<Text> calls;
  void LoadDynamics(MainMenuScreen& menu, int16_t index) override {
    ++menu.MenuDynamicCount;
    calls.push_back("load " + NumberText(index));
  }
  void LockPosition(MainMenuScreen&, std::string_view spec, int16_t index, std::string_view type) override {
    calls.push_back("lock " + NumberText(index) + " " + Text(type) + " " + Text(spec));
  }
  void ClearTextFlows(MainMenuScreen& menu) override {
    // Records whether MenuClosing was set, telling the clear on close apart from the one at
    // start-up.
    calls.push_back(menu.MenuClosing ? "clear closing" : "clear");
  }
};

TEST(MenuStartUp, SplashOutlivesTheTimerHandlerThatShowsTheMenu) {
  TempApp app;
  app.Project("Wired", TextMenu());
  TestGame game;
  game.runtime.Start();
  QPointer<SplashScreen> splash = game.runtime.Splash();
  ASSERT_TRUE(splash);
  // The menu's first showing lets events run while the splash's handler is
  // still on the stack; the splash must survive until that handler returns.
  bool inHandler = false, goneInHandler = false;
  // The original handler is copied first, so the wrapper calls it and not itself.
  auto loaded = splash->Loaded;
  splash->Loaded = [&, loaded] {
    inHandler = true;
    loaded();
    inHandler = false;
  };
  // If the splash is destroyed while its handler is still on the stack, goneInHandler turns true.
  QObject::connect(splash, &QObject::destroyed, [&] { goneInHandler = inHandler; });
  ASSERT_TRUE(WaitFor([&] { return splash.isNull(); }));
  EXPECT_FALSE(goneInHandler);
  ASSERT_NE(game.runtime.Menu(), nullptr);
  EXPECT_TRUE(game.runtime.Menu()->isVisible());
}

TEST(MenuStartUp, PicturesLoadFromAFolderWithAnAccentedName) {
  // The game installed under /home/josé/...: the folder name is UTF-8 bytes.
  fs::path root = fs::temp_directory_path() /
                  ("zel_jos\xC3\xA9_" + std::to_string(QCoreApplication::applicationPid()));
  fs::remove_all(root);
  fs::create_directories(root / "Data" / "Wired");
  fs::create_directories(root / "Res" / "uimages");
  std::ofstream(root / "Data" / "pname.dat", std::ios::binary) << "Wired\r\n";
  std::ofstream(root / "Data" / "Wired" / "settings.dat", std::ios::binary)
      << "mymenubackground:bg.png\r\nmymenustringexit:Exit\r\n";
  QImage bg(20, 20, QImage::Format_RGB32);
  bg.fill(Qt::red);
  // QFile::decodeName turns the path's bytes into a QString, so the picture is saved under the
  // same folder name the game reads.
  ASSERT_TRUE(bg.save(QFile::decodeName(QByteArray::fromStdString((root / "Res/uimages/bg.png").string()))));
  Text previous = AppFolder();
  // The app folder is set by hand here rather than through TempApp, and it is restored only after
  // the game has been destroyed.
  SetAppFolder(root.string());
  {
    TestGame game;
    ASSERT_TRUE(game.runtime.ShowMenu());
    // A non-null background pixmap shows the picture was found under the accented folder.
    EXPECT_FALSE(game.Menu().Background()->pixmap().isNull());
  }
  SetAppFolder(previous);
  fs::remove_all(root);
}

TEST(MenuStartUp, MenuDynamicsAndTheirLocksAreHandedOn) {
  TempApp app;
  std::vector<Text> lines = TextMenu();
  // Only the two lowercase menudynamic lines are loaded; the MenuDynamic and maindynamic lines are
  // not handed on.
  for (Text l : {"[dynamics]", "menudynamic:boxes:1:2:3:4:a7:a8:a9:a10:a11:a12:a13:x",
                 "menudynamic:text:1:2:3:4:b7:b8:b9:b10:b11:b12:b13:x",
                 "MenuDynamic:shape:1:2:3:4:c7:c8:c9:c10:c11:c12:c13:x",
                 "maindynamic:image:1:2:3:4:d7:d8:d9:d10:d11:d12:d13:x", "[quantumlocks]",
                 "quantumlock:menudynamic:boxes:1:2:3:4:a7:a8:a9:a10:a11:a12:a13:x/.\\./.\\centre",
                 "quantumlock:a7:a8:a9:a10:a11:a12:a13: no marker here",
                 "quantumlock:a7:a8:a9:a10:a11:a12:a13: b7:b8:b9:b10:b11:b12:b13: /.\\./.\\left...100",
                 "quantumlock:c7:c8:c9:c10:c11:c12:c13: d7:d8:d9:d10:d11:d12:d13: /.\\./.\\top"})
    lines.push_back(l);
  app.Project("Moving", lines);
  RecordingDynamics dynamics;
  TestGame game;
  game.runtime.SetDynamics(&dynamics);
  ASSERT_TRUE(game.runtime.ShowMenu());
  // One clear comes first, and each dynamic's locks follow its own load. The first lock names
  // dynamic 1's full spec and gives centre. The lock without a marker gives nothing. The third
  // lock names fields of both dynamics 1 and 2 and gives left100 to each, with the dots dropped.
  // The last lock names only dynamics that were never loaded.
  EXPECT_EQ(dynamics.calls, std::vector<Text>({"clear", "load 1", "lock 1 boxes centre",
                                               "lock 1 boxes left100", "load 2", "lock 2 text left100"}));
  EXPECT_EQ(game.Menu().MenuDynamicCount, 2);
  dynamics.calls.clear();
  game.Menu().close();
  // Closing the menu clears the text flows once more, this time with MenuClosing set.
  EXPECT_EQ(dynamics.calls, std::vector<Text>{"clear closing"});
}

}  // namespace
}  // namespace zel::testing
