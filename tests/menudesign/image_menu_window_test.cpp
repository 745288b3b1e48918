// The menu designer's image menu panel and canvas box, its credits page and
// the music dialog, offscreen on the demo project with fixture pictures, a
// fake open-file chooser and a logging sound device.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <deque>
#include <fstream>

#include "core/settings.h"
#include "editor/designer_hub.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "game/game_app.h"
#include "menudesign/menu_designer.h"
#include "menudesign/music_dialog.h"
#include "menudesign/music_tracks.h"
#include "platform/desktop_opener.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"
#include "tests/game/harness.h"
#include "tests/menudesign/menu_designer_fixture.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"
#include "tests/platform/question_mid_drag.h"

namespace zel::testing {
namespace {

// Each test runs in a fresh temp app holding a copy of the demo project and its picture and music
// folders; the session sends sound commands to the logging device, message boxes are recorded, and
// picks feeds the fake file chooser.
class ImageMenuWindowTest : public ::testing::Test {
 protected:
  TempApp app;
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  QtScreenMetrics screen{QSize(1024, 768)};
  // One entry per chooser call, front first; nullopt is a cancelled choice.
  std::deque<std::optional<QString>> picks;
  std::unique_ptr<MenuDesignerWindow> window;
  std::unique_ptr<MusicDialog> music;

  // Existing files under Res are replaced; the project is then loaded as the editor would, named,
  // and marked loaded.
  void SetUp() override {
    fs::copy(BinDir() / "Data" / "Grey Relay", app.Root() / "Data" / "Grey Relay",
             fs::copy_options::recursive);
    for (const char* folder : {"uimages", "mp3"})
      fs::copy(BinDir() / "Res" / folder, app.Root() / "Res" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    LoadProjectSettings(session.Project, "Grey Relay", screen);
    session.Project.ProjectName = "Grey Relay";
    session.EditorLoaded = true;
  }
  // The loaded flag is cleared before the designer and then the music dialog are destroyed.
  void TearDown() override {
    session.EditorLoaded = false;
    window.reset();
    music.reset();
  }

  OpenFileChooser Chooser() {
    return [this](const OpenFileFilter&, QWidget*) -> std::optional<QString> {
      // An empty queue answers as a cancel, and a cancelling entry is still consumed.
      if (picks.empty()) return std::nullopt;
      // The file itself is copied, not the optional: GCC 12 takes a copied
      // empty optional<QString> for uninitialised data at -O3.
      const bool picked = picks.front().has_value();
      const QString file = picks.front().value_or(QString());
      picks.pop_front();
      if (!picked) return std::nullopt;
      return file;
    };
  }
  // Wires the designer to the recorded boxes, the fixed 1024 x 768 screen and the queued chooser;
  // the fixture owns the window, so a second Open replaces the first.
  MenuDesignerWindow& Open() {
    MenuDesignerSetup s;
    s.Boxes = &boxes;
    s.Screen = &screen;
    s.OpenFile = Chooser();
    window = std::make_unique<MenuDesignerWindow>(session, s);
    window->show();
    return *window;
  }
  MusicDialog& OpenMusic() {
    MusicDialogSetup s;
    s.Boxes = &boxes;
    s.OpenFile = Chooser();
    music = std::make_unique<MusicDialog>(session, s);
    music->show();
    return *music;
  }
  // All shown texts in order joined by "|", empty when nothing was shown, so a test checks the
  // whole sequence at once.
  QString Messages() const {
    QStringList texts;
    for (const auto& s : boxes.shown) texts << s.text;
    return texts.join("|");
  }
  // Normal pictures 40 x 20 pixels (600 x 300 twips), hover pictures 50 x 30.
  void EightPictures() {
    ProjectModel& p = session.Project;
    // Each item holds pointers to the ProjectModel fields of its normal and hover picture, so the
    // loop fills item i's fields by index.
    const auto& items = ImageMenuItems();
    for (int i = 0; i < 8; ++i) {
      Text normal = "item" + std::to_string(i + 1) + ".png";
      Text hover = "item" + std::to_string(i + 1) + "s.png";
      app.Picture(normal, 40, 20, QColor::fromHsv(i * 40, 200, 220));
      app.Picture(hover, 50, 30, Qt::white);
      p.*(items[i].Normal) = normal;
      p.*(items[i].Hover) = hover;
    }
    p.ImageMenuOn = true;
    // Spacing 30 with 300-twip pictures steps each top by 330.
    p.ImageMenuSpacing = "30";
  }
  // With no bytes a real 40 x 20 PNG is written, else the bytes as given, so a test can offer an
  // undecodable file under a picture or music name.
  QString Elsewhere(const std::string& name, std::string_view bytes = {}) {
    fs::path dir = app.Root() / "elsewhere";
    fs::create_directories(dir);
    fs::path file = dir / name;
    if (bytes.empty()) {
      QImage img(40, 20, QImage::Format_RGB32);
      img.fill(Qt::blue);
      img.save(QString::fromStdString(file.string()), "PNG");
    } else {
      std::ofstream(file, std::ios::binary) << bytes;
    }
    return QString::fromStdString(file.string());
  }
  // count is checked first so the map's operator[] never adds the alias.
  bool Playing() { return device.mode.count("foo") && device.mode["foo"] == "playing"; }
  // The newest "open " command in the device log, or empty.
  Text LastOpen() {
    for (auto it = device.log.rbegin(); it != device.log.rend(); ++it)
      if (it->rfind("open ", 0) == 0) return *it;
    return {};
  }
};

// With spacing 30 each top is 600 + 330 i; the height runs to item 8's bottom: 600 + 2310 + 300 -
// 600 = 2610.
TEST_F(ImageMenuWindowTest, OpensWithTheStackLaidOutAndThePanelShown) {
  EightPictures();
  MenuDesignerWindow& d = Open();
  EXPECT_TRUE(d.imageMenuOption->isChecked());
  EXPECT_TRUE(d.imageMenuPanel->isVisible());
  EXPECT_EQ(d.picker[0]->text(), "New Game");
  EXPECT_EQ(d.hoverPicker[7]->text(), "(sel)");
  EXPECT_EQ(d.images[0]->objectName(), "inewgame");
  for (int i = 0; i < 8; ++i) {
    TwipRect r = Twips(d.images[i]);
    EXPECT_EQ(r.Top, 600 + 330.0 * i) << i;
    EXPECT_EQ(r.Width, 600);
  }
  EXPECT_EQ(session.Project.RealMenuWidth, 600);
  EXPECT_EQ(session.Project.RealMenuHeight, 330 * 7 + 300);

  // ">" lays out again at once; "<" from an empty spacing stores "-30".
  d.spacingMoreButton->click();
  // ">" adds 30 to "30", so item 2 moves to 600 + 360 = 960.
  EXPECT_EQ(session.Project.ImageMenuSpacing, "60");
  EXPECT_EQ(Twips(d.images[1]).Top, 960);
  session.Project.ImageMenuSpacing = "";
  // Empty spacing reads as 0, so "<" stores -30 and item 2 moves to 600 + 270 = 870.
  d.spacingLessButton->click();
  EXPECT_EQ(session.Project.ImageMenuSpacing, "-30");
  EXPECT_EQ(Twips(d.images[1]).Top, 870);

  // Text menu: the panel goes, the setting follows.
  d.textMenuOption->click();
  EXPECT_FALSE(session.Project.ImageMenuOn);
  EXPECT_FALSE(d.imageMenuPanel->isVisible());
}

// The hover picture stays through moves onto the panel or back onto the same item and is replaced
// only when another item is hovered.
TEST_F(ImageMenuWindowTest, HoverKeepsItsPictureUntilAnotherItemIsHovered) {
  EightPictures();
  MenuDesignerWindow& d = Open();
  const QSize normal(40, 20), hover(50, 30);
  QTest::mouseMove(d.images[2], QPoint(2, 2));
  EXPECT_EQ(d.HoveredItem(), 3);
  EXPECT_EQ(d.images[2]->pixmap().size(), hover);
  // The hover picture keeps the normal picture's place and size.
  EXPECT_EQ(Twips(d.images[2]).Width, 600);
  QTest::mouseMove(d.imageMenuPanel, QPoint(5, 5));
  EXPECT_EQ(d.images[2]->pixmap().size(), hover);
  QTest::mouseMove(d.images[2], QPoint(3, 3));
  EXPECT_EQ(d.images[2]->pixmap().size(), hover);
  QTest::mouseMove(d.images[4], QPoint(2, 2));
  EXPECT_EQ(d.HoveredItem(), 5);
  EXPECT_EQ(d.images[2]->pixmap().size(), normal);
  EXPECT_EQ(d.images[4]->pixmap().size(), hover);

  // Without a normal picture the hover picture stays once shown.
  session.Project.ImageMenuOptions = "";
  // With ImageMenuOptions empty item 3 has no normal picture, so leaving it keeps the 50 x 30
  // hover picture.
  QTest::mouseMove(d.images[2], QPoint(2, 2));
  QTest::mouseMove(d.images[0], QPoint(2, 2));
  EXPECT_EQ(d.images[2]->pixmap().size(), hover);
}

// A missing file, an undecodable one and a hover path leading out of the picture folder load
// nothing; item 1 keeps no pixmap and the placeholder's width, and hovering item 3 keeps its 40 x
// 20 normal picture.
TEST_F(ImageMenuWindowTest, MissingOrUndecodablePicturesKeepWhatIsShown) {
  EightPictures();
  ProjectModel& p = session.Project;
  p.ImageMenuNewGame = "gone.png";
  app.Write("Res/uimages/broken.png", "not a picture");
  p.ImageMenuLoadGame = "broken.png";
  p.ImageMenuOptionsSel = "../../outside.png";
  MenuDesignerWindow& d = Open();
  EXPECT_TRUE(d.images[0]->pixmap().isNull());
  EXPECT_EQ(Twips(d.images[0]).Width, kImagePlaceholderWidth);
  EXPECT_EQ(Twips(d.images[1]).Top, 600);  // on the placeholder's place
  EXPECT_TRUE(d.images[1]->pixmap().isNull());
  QTest::mouseMove(d.images[2], QPoint(2, 2));
  EXPECT_EQ(d.images[2]->pixmap().size(), QSize(40, 20));
}

// The cases' files are written as the array is built, before any click. A cancel or a file that is
// not a picture stores nothing silently; an undecodable picture brings kTryAnotherFile; in each
// the Help field and its shown picture stay.
TEST_F(ImageMenuWindowTest, PickersStoreOnlyWhatTheyCouldTake) {
  EightPictures();
  MenuDesignerWindow& d = Open();
  ProjectModel& p = session.Project;
  const Text before = p.ImageMenuHelp;
  fs::path folder = app.Root() / "Res" / "uimages";
  struct Case {
    const char* name;
    std::optional<QString> pick;
    QString message;
  } cases[] = {
      {"cancelled", std::nullopt, ""},
      {"not a picture", Elsewhere("notes.txt", "text"), ""},
      {"undecodable", Elsewhere("fake.png", "not a picture"), kTryAnotherFile},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    picks = {c.pick};
    d.picker[6]->click();  // "Help", which once stored a failed title
    EXPECT_EQ(Messages(), c.message) << c.name;
    EXPECT_EQ(p.ImageMenuHelp, before) << c.name;
    EXPECT_FALSE(d.images[6]->pixmap().isNull()) << c.name;
  }
  // A copy that fails changes nothing either.
  fs::rename(folder, app.Root() / "Res" / "away");
  boxes.shown.clear();
  picks = {Elsewhere("good.png")};
  d.hoverPicker[0]->click();
  EXPECT_EQ(Messages(), kTryAnotherFile);
  EXPECT_EQ(p.ImageMenuNewGameSel, "item1s.png");
  fs::rename(app.Root() / "Res" / "away", folder);

  // A picture from the image folder itself is used as it stands.
  app.Picture("wide.png", 80, 20);
  boxes.shown.clear();
  picks = {QString::fromStdString((folder / "wide.png").string())};
  d.picker[0]->click();
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(p.ImageMenuNewGame, "wide.png");
  // 80 pixels at 15 twips a pixel give 1200 twips, which widens the whole menu.
  EXPECT_EQ(Twips(d.images[0]).Width, 1200);
  EXPECT_EQ(p.RealMenuWidth, 1200);

  // A picture from elsewhere is copied in.
  picks = {Elsewhere("other.png")};
  d.hoverPicker[3]->click();
  EXPECT_EQ(p.ImageMenuHighScoresSel, "other.png");
  EXPECT_TRUE(fs::exists(folder / "other.png"));
}

// Page 1 shows the canvas box instead of the text menu box.
TEST_F(ImageMenuWindowTest, CanvasBoxTakesThePreviewSizeAndDragsWithAnyButton) {
  EightPictures();
  MenuDesignerWindow& d = Open();
  d.tabs->setCurrentIndex(1);
  EXPECT_TRUE(d.imageMenuBox->isVisible());
  EXPECT_FALSE(d.menuBox->isVisible());
  EXPECT_EQ(d.imageMenuBoxLabel->text(), "Image menu. (Images not shown in this preview, see other tab)");
  TwipSize preview = d.ImageMenuPreview();
  // Never narrower than its caption can be read in.
  EXPECT_EQ(Twips(d.imageMenuBox).Width, std::max<double>(preview.Width, 2400));
  EXPECT_GE(Twips(d.imageMenuBox).Height, preview.Height);

  // A new layout leaves the canvas box as it is until the next rebuild.
  const double shown = Twips(d.imageMenuBox).Height;
  // The stored preview changes at once while the shown box keeps its height.
  d.spacingMoreButton->click();
  EXPECT_NE(d.ImageMenuPreview().Height, preview.Height);
  EXPECT_EQ(Twips(d.imageMenuBox).Height, shown);

  TwipRect before = Twips(d.imageMenuBox);
  QPoint at(3, 3);
  // A right-button drag moves the box by the pixel distance in twips and stores the new left and
  // top as whole-number text.
  QTest::mousePress(d.imageMenuBoxLabel, Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseMove(d.imageMenuBoxLabel, at + QPoint(20, 10));
  QTest::mouseRelease(d.imageMenuBoxLabel, Qt::RightButton, Qt::NoModifier, at + QPoint(20, 10));
  TwipRect after = Twips(d.imageMenuBox);
  EXPECT_EQ(after.Left, before.Left + PixelsToTwipsX(20));
  EXPECT_EQ(after.Top, before.Top + PixelsToTwipsY(10));
  EXPECT_EQ(session.Project.ImageMenuLeft, NumberText(static_cast<int64_t>(after.Left)));
  EXPECT_EQ(session.Project.ImageMenuTop, NumberText(static_cast<int64_t>(after.Top)));

  // A question that comes up mid-drag takes the release: the box goes back.
  const QPoint kept = d.imageMenuBox->pos();
  QTest::mousePress(d.imageMenuBoxLabel, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(d.imageMenuBoxLabel, at + QPoint(20, 10));
  ASSERT_NE(d.imageMenuBox->pos(), kept);
  // A question taking the mouse release mid-drag cancels it: the box returns to where it was and
  // the stored left keeps the earlier drag's value.
  QuestionTakesTheRelease(d.window());
  EXPECT_EQ(d.imageMenuBox->pos(), kept);
  EXPECT_EQ(session.Project.ImageMenuLeft, NumberText(static_cast<int64_t>(after.Left)));
}

// The demo credits open as 14 centred lines at 18 points; the three alignment choices store 1 for
// right, 2 for centre and 0 for left; a typed line break is stored as "//" while a typed " // " is
// kept as it stands.
TEST_F(ImageMenuWindowTest, CreditsPageShowsAndStoresTheCredits) {
  ProjectModel& p = session.Project;
  MenuDesignerWindow& d = Open();
  EXPECT_EQ(d.creditsEdit->toPlainText().split('\n').first(), "GREY RELAY");
  EXPECT_EQ(d.creditsEdit->toPlainText().split('\n').size(), 14);
  EXPECT_TRUE(d.alignCenterOption->isChecked());
  EXPECT_EQ(d.creditsEdit->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
  EXPECT_EQ(d.creditsEdit->font().pointSize(), 18);
  EXPECT_FALSE(d.creditsBackgroundSwatch->pixmap().isNull());
  EXPECT_EQ(d.alignRightOption->text(), "Alight Right");

  d.alignRightOption->click();
  EXPECT_EQ(p.CreditsLook.Alignment, 1);
  d.alignCenterOption->click();
  EXPECT_EQ(p.CreditsLook.Alignment, 2);
  d.alignLeftOption->click();
  EXPECT_EQ(p.CreditsLook.Alignment, 0);

  d.creditsEdit->setPlainText("one\ntwo // three");
  EXPECT_EQ(p.CreditsText, "one//two // three");
}

// What the canvas and the credits page show can be read: the image-menu
// box's frame and caption stand out from the box colour, and the demo's
// light credits text does not sit on a light box.
TEST_F(ImageMenuWindowTest, CanvasBoxCaptionAndCreditsCanBeRead) {
  // Luma from weighted red, green and blue; two colours count as readable when their lumas differ
  // by more than 100 of 255.
  auto luma = [](QColor c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
  for (int32_t back : {0x000000, 0xFFFFFF, 0x00C0C0}) {
    SCOPED_TRACE(back);
    session.Project.ImageMenuOn = true;
    session.Project.ImageMenuBackColor = back;
    // The window is rebuilt for each background so the box takes that colour.
    window.reset();
    MenuDesignerWindow& d = Open();
    d.tabs->setCurrentIndex(1);
    ASSERT_TRUE(d.imageMenuBox->isVisible());
    const QImage shot = d.imageMenuBox->grab().toImage();
    const QColor box = ToQColor(back);
    auto stands = [&](QColor c) { return std::abs(luma(c) - luma(box)) > 100; };
    int frame = 0, caption = 0;
    // Every pixel of the top row must stand out as frame, and more than 100 inner pixels, two in
    // from each edge, as caption letters.
    for (int x = 0; x < shot.width(); ++x) frame += stands(shot.pixelColor(x, 0)) ? 1 : 0;
    for (int y = 2; y < shot.height() - 2; ++y)
      for (int x = 2; x < shot.width() - 2; ++x) caption += stands(shot.pixelColor(x, y)) ? 1 : 0;
    EXPECT_EQ(frame, shot.width());
    EXPECT_GT(caption, 100) << "the caption's letters";
    // The whole caption fits in the box.
    EXPECT_GE(d.imageMenuBoxLabel->height(),
              d.imageMenuBoxLabel->heightForWidth(d.imageMenuBoxLabel->width()));
  }
  // The last designer opened in the loop is reused for the credits page check.
  MenuDesignerWindow& d = *window;
  const QPalette p = d.creditsEdit->palette();
  EXPECT_GT(std::abs(luma(p.color(QPalette::Text)) - luma(p.color(QPalette::Base))), 100);
}

// Loading keeps the stored CRLF text; the first edit, an x put at the start, rewrites it in the
// "//" form with no CR.
TEST_F(ImageMenuWindowTest, CreditsTextIsNotRewrittenWhileThePageFills) {
  session.Project.CreditsText = "a\r\nb//c";
  MenuDesignerWindow& d = Open();
  EXPECT_EQ(session.Project.CreditsText, "a\r\nb//c");
  d.creditsEdit->insertPlainText("x");
  EXPECT_EQ(session.Project.CreditsText.front(), 'x');
  EXPECT_EQ(session.Project.CreditsText.find('\r'), Text::npos);
}

// A size of 0 and a blank face are replaced on opening by 28 and Verdana, both stored and shown.
TEST_F(ImageMenuWindowTest, CreditsFontSizeZeroShowsAndStores28) {
  session.Project.CreditsLook.Size = 0;
  session.Project.CreditsLook.Name = "  ";
  MenuDesignerWindow& d = Open();
  EXPECT_EQ(session.Project.CreditsLook.Size, 28);
  EXPECT_EQ(session.Project.CreditsLook.Name, "Verdana");
  EXPECT_EQ(d.creditsEdit->font().pointSize(), 28);
}

// Cancel leaves the edit's font and the stored 18-point bold look unchanged even though the
// dialog's controls were changed; Save stores the toggled bold and 24 points and shows them,
// leaving the colour at its checked value.
TEST_F(ImageMenuWindowTest, CreditsFontSaveAppliesAndCancelChangesNothing) {
  ProjectModel& p = session.Project;
  MenuDesignerWindow& d = Open();
  const QFont before = d.creditsEdit->font();
  WhenModal<FontDialog>([](FontDialog* f) {
    f->boldCheck->click();  // bold off
    f->sizeList->setCurrentItem(f->sizeList->findItems(QStringLiteral("24"), Qt::MatchExactly).value(0));
    f->cancelButton->click();
  });
  d.creditsFontButton->click();
  EXPECT_EQ(d.creditsEdit->font(), before);
  EXPECT_EQ(p.CreditsLook.Size, 18);
  EXPECT_TRUE(p.CreditsLook.Bold);

  WhenModal<FontDialog>([](FontDialog* f) {
    f->boldCheck->click();
    f->sizeList->setCurrentItem(f->sizeList->findItems(QStringLiteral("24"), Qt::MatchExactly).value(0));
    f->saveButton->click();
  });
  d.creditsFontButton->click();
  EXPECT_EQ(p.CreditsLook.Size, 24);
  EXPECT_FALSE(p.CreditsLook.Bold);
  EXPECT_EQ(d.creditsEdit->font().pointSize(), 24);
  EXPECT_EQ(p.CreditsLook.ForeColor, 15129820);
}

// The credits' face, missing on this machine, stays through the font dialog
// saved with only bold changed.
TEST_F(ImageMenuWindowTest, CreditsMissingFaceStaysThroughTheFontDialog) {
  ProjectModel& p = session.Project;
  p.CreditsLook.Name = "Zelvorn Missing Face";
  MenuDesignerWindow& d = Open();
  // Shows the page holding the font button and lets it lay out, so the person-input clicks land on
  // visible widgets.
  for (int page = 0; page < d.tabs->count(); ++page)
    if (d.tabs->widget(page)->isAncestorOf(d.creditsFontButton)) d.tabs->setCurrentIndex(page);
  QApplication::processEvents();
  const bool bold = p.CreditsLook.Bold;
  WhenModal<FontDialog>([](FontDialog* f) {
    ClickBox(f->boldCheck);
    Click(f->saveButton);
  });
  Click(d.creditsFontButton);
  EXPECT_EQ(p.CreditsLook.Name, "Zelvorn Missing Face");
  EXPECT_EQ(p.CreditsLook.Bold, !bold);
  EXPECT_EQ(d.creditsEdit->font().family(), "Zelvorn Missing Face");
}

// A cancel keeps the demo background; a picture from elsewhere is copied into the picture folder,
// stored by file name and shown in the swatch at its 40 x 20 size.
TEST_F(ImageMenuWindowTest, CreditsBackgroundTakesAPictureAndIgnoresTheRest) {
  ProjectModel& p = session.Project;
  MenuDesignerWindow& d = Open();
  picks = {std::nullopt};
  d.creditsBackgroundButton->click();
  EXPECT_EQ(p.CreditsBackground, "demo-menu-bg.bmp");
  picks = {Elsewhere("credits.png")};
  d.creditsBackgroundButton->click();
  EXPECT_EQ(p.CreditsBackground, "credits.png");
  EXPECT_EQ(d.creditsBackgroundSwatch->pixmap().size(), QSize(40, 20));
  EXPECT_TRUE(fs::exists(app.Root() / "Res" / "uimages" / "credits.png"));
}

// ---------------------------------------------------------------- music

TEST_F(ImageMenuWindowTest, MusicDialogShowsTheTracks) {
  // The demo project has one game track and named menu and credits tracks.
  MusicDialog& m = OpenMusic();
  EXPECT_EQ(m.windowTitle(), "Music and Sounds");
  EXPECT_EQ(m.tabs->tabText(0), "Music");
  EXPECT_EQ(m.tabs->tabText(1), "Sounds");
  EXPECT_EQ(m.menuTrackLabel->text(), "demo-menu.mp3");
  EXPECT_EQ(m.creditsTrackLabel->text(), "demo-credits.mp3");
  ASSERT_EQ(m.gameTrackList->count(), 1);
  EXPECT_EQ(m.gameTrackList->item(0)->text(), "demo-game.mp3");
  music.reset();

  // Every stored track is shown, however many; Add stops at 22.
  Text forty;
  for (int i = 0; i < 40; ++i) forty += "t" + std::to_string(i) + ".mp3`";
  // Two empty fields lead the forty names, and a blank menu track shows as None Selected.
  session.Project.GameMusicTracks = "``" + forty;
  session.Project.MenuMusicTrack = " ";
  MusicDialog& full = OpenMusic();
  EXPECT_EQ(full.menuTrackLabel->text(), "None Selected");
  EXPECT_EQ(full.gameTrackList->count(), 40);
  picks = {Elsewhere("x.mp3", "ID3")};
  // At 40 tracks Add shows the limit message without opening the chooser, so the queued pick is
  // left unused.
  full.addGameTrackButton->click();
  EXPECT_EQ(Messages(), kNoMoreTracks);
  EXPECT_EQ(boxes.shown.back().title, kNoMoreTracksTitle);
  EXPECT_EQ(picks.size(), 1u);  // no file dialog
  // A removal keeps the tracks after the 25th.
  ClickRow(full.gameTrackList, 0);
  ASSERT_EQ(Focused(), full.gameTrackList);
  Key(Qt::Key_Delete);
  EXPECT_EQ(GameTrackList(session.Project.GameMusicTracks).size(), 39u);
}

// An addition appends with a backtick, copies the file into Res/mp3 and previews it as the game
// track. Delete does nothing without a current row; a removal stops the preview and stores the
// rest in the trailing-backtick form, and an add onto an empty list stores the bare name.
TEST_F(ImageMenuWindowTest, MusicAddDeleteAndRemovePlayOneTrackAtATime) {
  ProjectModel& p = session.Project;
  MusicDialog& m = OpenMusic();
  // An addition stores, copies and plays the track.
  picks = {Elsewhere("song.mp3", "ID3")};
  m.addGameTrackButton->click();
  EXPECT_EQ(p.GameMusicTracks, "demo-game.mp3`song.mp3");
  EXPECT_TRUE(fs::exists(app.Root() / "Res" / "mp3" / "song.mp3"));
  EXPECT_EQ(m.gameTrackList->count(), 2);
  EXPECT_NE(LastOpen().find("song.mp3"), Text::npos);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(m.Previewing(), MusicDialog::Track::Game);

  // The same file may be added twice.
  picks = {Elsewhere("song.mp3", "ID3")};
  m.addGameTrackButton->click();
  EXPECT_EQ(p.GameMusicTracks, "demo-game.mp3`song.mp3`song.mp3");

  // The Delete key: nothing without a selection, else removes and stops.
  m.gameTrackList->clearSelection();
  // Clearing the current item as well as the selection leaves Delete nothing to act on.
  m.gameTrackList->setCurrentItem(nullptr);
  ShowActive(m.gameTrackList->window());
  m.gameTrackList->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Focused(), m.gameTrackList);
  Key(Qt::Key_Delete);
  EXPECT_EQ(m.gameTrackList->count(), 3);
  ClickRow(m.gameTrackList, 0);
  ASSERT_EQ(Focused(), m.gameTrackList);
  Key(Qt::Key_Delete);
  EXPECT_EQ(p.GameMusicTracks, "song.mp3`song.mp3`");
  EXPECT_FALSE(Playing());
  ClickRow(m.gameTrackList, 0);
  ASSERT_EQ(Focused(), m.gameTrackList);
  Key(Qt::Key_Delete);
  ClickRow(m.gameTrackList, 0);
  ASSERT_EQ(Focused(), m.gameTrackList);
  Key(Qt::Key_Delete);
  EXPECT_EQ(p.GameMusicTracks, "");
  picks = {Elsewhere("song.mp3", "ID3")};
  m.addGameTrackButton->click();
  EXPECT_EQ(p.GameMusicTracks, "song.mp3");

  // Remove while the menu track plays stops it.
  QTest::mouseClick(m.menuTrackLabel, Qt::LeftButton);
  EXPECT_NE(LastOpen().find("demo-menu.mp3"), Text::npos);
  EXPECT_TRUE(Playing());
  m.menuRemoveButton->click();
  EXPECT_EQ(p.MenuMusicTrack, "");
  EXPECT_EQ(m.menuTrackLabel->text(), "None Selected");
  EXPECT_FALSE(Playing());
  // After Remove, clicking the empty menu track label sends no command to the device.
  size_t sent = device.log.size();
  QTest::mouseClick(m.menuTrackLabel, Qt::LeftButton);
  EXPECT_EQ(device.log.size(), sent);

  // Browse plays the new credits track; "Ok" stops it.
  picks = {Elsewhere("end.wav", "RIFF")};
  // A credits track from elsewhere is stored, shown and played; Ok stops it.
  m.creditsBrowseButton->click();
  EXPECT_EQ(p.CreditsMusicTrack, "end.wav");
  EXPECT_EQ(m.creditsTrackLabel->text(), "end.wav");
  EXPECT_TRUE(Playing());
  m.okButton->click();
  EXPECT_FALSE(Playing());
}

// Cancel and a non-music file store nothing silently; a name with a backtick, or the
// non-Windows-1252 one, brings kBadTrackTitle. With Res/mp3 moved away both the game add and the
// menu browse fail to copy, each showing kTryAnotherFile and each consuming one pick in order.
TEST_F(ImageMenuWindowTest, MusicPickersStoreNothingTheyCouldNotTake) {
  ProjectModel& p = session.Project;
  const Text tracks = p.GameMusicTracks;
  MusicDialog& m = OpenMusic();
  struct Case {
    const char* name;
    std::optional<QString> pick;
    QString message;
  } cases[] = {
      {"cancelled", std::nullopt, ""},
      {"not music", Elsewhere("notes.txt", "text"), ""},
      {"splits the list", Elsewhere("a`b.mp3", "ID3"), kBadTrackTitle},
      {"no Windows-1252 title", Elsewhere("caf\xc3\xa9\xe4\xb8\xad.mp3", "ID3"), kBadTrackTitle},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    picks = {c.pick};
    m.addGameTrackButton->click();
    EXPECT_EQ(Messages(), c.message) << c.name;
    EXPECT_EQ(p.GameMusicTracks, tracks) << c.name;
    EXPECT_EQ(m.gameTrackList->count(), 1) << c.name;
  }
  fs::path folder = app.Root() / "Res" / "mp3";
  fs::rename(folder, app.Root() / "Res" / "away");
  boxes.shown.clear();
  picks = {Elsewhere("song.mp3", "ID3"), Elsewhere("menu.mp3", "ID3")};
  m.addGameTrackButton->click();
  m.menuBrowseButton->click();
  EXPECT_EQ(Messages(), QString(kTryAnotherFile) + "|" + kTryAnotherFile);
  EXPECT_EQ(p.GameMusicTracks, tracks);
  EXPECT_EQ(p.MenuMusicTrack, "demo-menu.mp3");
  EXPECT_EQ(m.gameTrackList->count(), 1);
}

// Double-clicking a track with no file plays nothing; a present but broken file is still opened on
// the device.
TEST_F(ImageMenuWindowTest, TracksWhoseFilesAreGonePlayNothing) {
  session.Project.GameMusicTracks = "gone.mp3`";
  app.Write("Res/mp3/broken.mp3", "not sound");
  session.Project.CreditsMusicTrack = "broken.mp3";
  MusicDialog& m = OpenMusic();
  m.gameTrackList->setCurrentRow(0);
  QTest::mouseDClick(m.gameTrackList->viewport(), Qt::LeftButton, Qt::NoModifier,
                     m.gameTrackList->visualItemRect(m.gameTrackList->item(0)).center());
  EXPECT_FALSE(Playing());
  QTest::mouseClick(m.creditsTrackLabel, Qt::LeftButton);
  EXPECT_NE(LastOpen().find("broken.mp3"), Text::npos);
}

// Starting a game stops the dialog's preview; closing the dialog afterwards sends no command, so
// the game's channel is left alone; deferred deletes are flushed after the game ends.
TEST_F(ImageMenuWindowTest, AStartingGameStopsThePreview) {
  MusicDialog& m = OpenMusic();
  QTest::mouseClick(m.creditsTrackLabel, Qt::LeftButton);
  ASSERT_TRUE(Playing());
  fakes::MapOptions options;
  GameRuntimeSetup game;
  game.Options = &options;
  game.Screen = &screen;
  game.Boxes = &boxes;
  game.FullScreen = false;
  game.OpenPage = [](std::string_view) { return true; };
  session.StartGame(game, {});
  EXPECT_FALSE(Playing());
  // Closing the dialog then leaves the game's channel alone.
  size_t sent = device.log.size();
  music.reset();
  EXPECT_EQ(device.log.size(), sent);
  session.EndGame();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The hub's Audio button opens the registered music dialog as a sub-window held in the editor's
// window registry; closing that sub-window stops its preview.
TEST_F(ImageMenuWindowTest, TheHubsAudioOpensTheDialogOverTheMainWindow) {
  NoDesktop opener;
  EditorWindows windows;
  auto main = std::make_unique<EditorMainWindow>(session, windows,
                                                 EditorSetup{&boxes, &opener, &screen, [] {}});
  MusicDialogSetup setup;
  setup.Boxes = &boxes;
  setup.OpenFile = Chooser();
  RegisterMusicDialog(windows, setup);
  main->resize(1024, 740);
  main->show();
  DesignerHub* hub = main->ShowHub();
  ASSERT_TRUE(hub);
  QPushButton* audio = nullptr;
  for (QPushButton* b : hub->findChildren<QPushButton*>())
    if (b->text() == "Audio") audio = b;
  ASSERT_TRUE(audio);
  EXPECT_TRUE(audio->isEnabled());
  audio->click();
  QMdiSubWindow* sub = windows.Instance(EditorWindowId::Audio);
  ASSERT_TRUE(sub);
  auto* dialog = qobject_cast<MusicDialog*>(sub->widget());
  ASSERT_TRUE(dialog);
  QTest::mouseClick(dialog->menuTrackLabel, Qt::LeftButton);
  EXPECT_TRUE(Playing());
  // The close box stops the preview too.
  sub->close();
  EXPECT_FALSE(Playing());
  // The loaded flag is cleared before the main window is destroyed, as in TearDown.
  session.EditorLoaded = false;
  main.reset();
}

}  // namespace
}  // namespace zel::testing
