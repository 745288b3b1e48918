// The menu designer offscreen on the demo project: the text-menu preview,
// renames, the free labels and images with their drags, the label editor,
// the menu font dialog, closing and reopening.
#include <gtest/gtest.h>

#include "caption_fit.h"
#include "menudesign/music_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QPointer>
#include <array>
#include <deque>
#include <fstream>

#include "core/settings.h"
#include "editor/designer_hub.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "game/harness.h"
#include "menudesign/label_editor.h"
#include "menudesign/menu_designer.h"
#include "menudesign/menu_font_dialog.h"
#include "platform/desktop_opener.h"
#include "platform/modal_driver.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "platform/twip_geometry.h"

namespace zel {
namespace {

using namespace zel::testing;

std::string Raw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct NoDesktop : DesktopOpener {
  void OpenFolder(std::string_view) override {}
  void OpenTextFile(std::string_view) override {}
};

class MenuDesignerTest : public ::testing::Test {
 protected:
  TempApp app;
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  QtScreenMetrics screen{QSize(1024, 768)};
  std::deque<std::optional<QString>> picks;
  std::deque<std::optional<int32_t>> colours;
  std::unique_ptr<MenuDesignerWindow> window;

  void SetUp() override {
    fs::copy(BinDir() / "Data" / "Grey Relay", app.Root() / "Data" / "Grey Relay",
             fs::copy_options::recursive);
    fs::copy(BinDir() / "Res" / "uimages", app.Root() / "Res" / "uimages",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    LoadProjectSettings(session.Project, "Grey Relay", screen);
    session.Project.ProjectName = "Grey Relay";
    session.EditorLoaded = true;
  }
  void TearDown() override {
    session.EditorLoaded = false;
    window.reset();
  }

  MenuDesignerSetup DesignerSetup() {
    MenuDesignerSetup s;
    s.Boxes = &boxes;
    s.Screen = &screen;
    s.OpenFile = [this](const OpenFileFilter&, QWidget*) -> std::optional<QString> {
      if (picks.empty()) return std::nullopt;
      auto p = picks.front();
      picks.pop_front();
      return p;
    };
    s.Colours = [this](int32_t current, QWidget*) -> std::optional<int32_t> {
      if (colours.empty()) return std::nullopt;
      auto c = colours.front();
      colours.pop_front();
      return c;
    };
    return s;
  }
  MenuDesignerWindow& Open() {
    window = std::make_unique<MenuDesignerWindow>(session, DesignerSetup());
    window->show();
    return *window;
  }
  // The canvas page, with the preview built as leaving the first page builds it.
  MenuDesignerWindow& OpenEditorPage() {
    Open().STab->setCurrentIndex(1);
    return *window;
  }
  QString Messages() const {
    QStringList texts;
    for (const auto& s : boxes.shown) texts << s.text;
    return texts.join("|");
  }
  // A picture outside the application folder.
  QString PictureElsewhere(const char* name) {
    fs::path dir = app.Root() / "elsewhere";
    fs::create_directories(dir);
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::green);
    QString path = QString::fromStdString((dir / name).string());
    img.save(path, "PNG");
    return path;
  }
  std::vector<QString> ItemCaptions() {
    std::vector<QString> c;
    for (size_t i = 1; i < window->m.size(); ++i) c.push_back(window->m[i]->text());
    return c;
  }
  static void Drag(QWidget* w, QPoint by) {
    QPoint at(3, 3);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(w, at + by);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST_F(MenuDesignerTest, OpensOnTheProjectAndBuildsThePreviewWhenLeavingTheFirstPage) {
  MenuDesignerWindow& d = Open();
  EXPECT_EQ(d.windowTitle(), "Menu Designer");
  EXPECT_EQ(d.STab->currentIndex(), 0);
  EXPECT_EQ(d.ll[0]->text(), "New Game");
  EXPECT_EQ(d.ll[3]->text(), "Exit Game");
  EXPECT_TRUE(d.c[0]->isChecked());   // website
  EXPECT_FALSE(d.c[1]->isChecked());  // high scores
  EXPECT_FALSE(d.c[1]->isEnabled());
  EXPECT_FALSE(d.Check1->isChecked());
  EXPECT_FALSE(d.Image1->pixmap().isNull());
  EXPECT_EQ(d.l.size(), 3u);
  ASSERT_TRUE(d.zim.count(1));
  EXPECT_FALSE(d.zim[1]->pixmap().isNull());
  EXPECT_EQ(d.m.size(), 1u);  // no items before the first page is left

  d.STab->setCurrentIndex(1);
  EXPECT_EQ(ItemCaptions(), (std::vector<QString>{"New Game", "Load Game", "Options", "Open Website",
                                                  "Credits", "Help", "Exit Game"}));
  EXPECT_EQ(d.Highlighted(), 1);
  EXPECT_EQ(Twips(d.lsel).Top, Twips(d.m[1]).Top);
  EXPECT_EQ(d.m[1]->palette().color(QPalette::WindowText), ToQColor(session.Project.MenuSelForeColor));
  EXPECT_EQ(d.m[2]->palette().color(QPalette::WindowText), ToQColor(session.Project.MenuForeColor));
  TwipRect box = Twips(d.pbox), outline = Twips(d.menuborder);
  EXPECT_EQ(box.Left, 4150);
  EXPECT_TRUE(d.menuborder->isVisible());
  EXPECT_EQ(outline.Left, box.Left - 20);  // width 2
  EXPECT_EQ(outline.Width, box.Width + 50);

  // Leaving another page does not rebuild.
  QLabel* first = d.m[1];
  d.STab->setCurrentIndex(2);
  EXPECT_EQ(d.m[1], first);
}

// The designer's text-menu preview against the game's main menu on a window
// as wide as the designer's canvas (the width the menu font is given for):
// every entry stands at the same place and size in twips, in the same box,
// for the faces and sizes the demo and a new project use.
TEST_F(MenuDesignerTest, TextMenuPreviewLaysOutAsTheGamesMenu) {
  struct Case {
    const char* name;
    std::vector<Text> captions;  // new, load, options, exit
    bool optional, centre;
  } cases[] = {
      {"exit widest", {"New Game", "Load Game", "Options", "Quit to Desktop"}, false, true},
      {"optional items", {"Begin", "Continue a saved game", "Setup", "Exit"}, true, true},
      {"left", {"New Game", "Load Game", "Options", "Quit to Desktop"}, true, false},
  };
  struct Font {
    const char* face;
    int size;
    bool bold, italic;
  } fonts[] = {{"DejaVu Sans Mono", 12, false, false}, {"DejaVu Sans Mono", 9, true, false},
               {"Verdana", 14, true, false}, {"Verdana", 10, false, true}};
  ASSERT_EQ(session.Project.MenuFontName, "DejaVu Sans Mono");  // the demo's
  const int screenWidth = static_cast<int>(MenuStore::kCanvasWidth / TwipsPerPixelX());
  const int screenHeight = static_cast<int>(MenuStore::kCanvasHeight / TwipsPerPixelY());
  for (const Case& c : cases)
    for (const Font& f : fonts) {
      SCOPED_TRACE(std::string(c.name) + ", " + f.face + " " + std::to_string(f.size));
      ProjectModel& s = session.Project;
      s.MenuStringNew = c.captions[0];
      s.MenuStringLoad = c.captions[1];
      s.MenuStringOptions = c.captions[2];
      s.MenuStringExit = c.captions[3];
      s.MenuWebsite = s.MenuCredits = s.MenuHelp = c.optional;
      s.MenuCenter = c.centre;
      s.MenuFontName = f.face;
      s.MenuFontSize = f.size;
      s.MenuBold = f.bold;
      s.MenuItalic = f.italic;
      window.reset();
      MenuDesignerWindow& d = OpenEditorPage();
      const TwipRect box = Twips(d.pbox);

      auto flag = [](bool b) { return Text(b ? "True" : "False"); };
      app.Project("Match", {"originwidth:15360", "originheight:11520",
                            "mymenufullwidth:" + NumberText(static_cast<int64_t>(MenuStore::kCanvasWidth)),
                            "mymenufullheight:" + NumberText(static_cast<int64_t>(MenuStore::kCanvasHeight)),
                            "mymenustringnew:" + c.captions[0], "mymenustringload:" + c.captions[1],
                            "mymenustringoptions:" + c.captions[2], "mymenustringexit:" + c.captions[3],
                            "mymenuwebsite:" + flag(c.optional), "mymenucredits:" + flag(c.optional),
                            "mymenuhelp:" + flag(c.optional), "mymenucenter:" + flag(c.centre),
                            "mymenufont:" + Text(f.face), "mymenufontsize:" + std::to_string(f.size),
                            "mymenubold:" + flag(f.bold), "mymenuitalic:" + flag(f.italic)});
      TestGame game(QSize(screenWidth, screenHeight));
      ASSERT_TRUE(game.runtime.ShowMenu());
      ASSERT_DOUBLE_EQ(Twips(&game.Menu()).Width, MenuStore::kCanvasWidth);
      const auto& entries = game.Menu().Entries();
      ASSERT_EQ(entries.size() + 1, d.m.size());
      const TwipRect gameBox = Twips(game.Menu().MenuBox());
      EXPECT_EQ(box.Width, gameBox.Width);
      EXPECT_EQ(box.Height, gameBox.Height);
      for (size_t i = 0; i < entries.size(); ++i) {
        const TwipRect drawn = Twips(d.m[i + 1]), shown = Twips(entries[i]);
        EXPECT_EQ(d.m[i + 1]->text(), entries[i]->text());
        EXPECT_EQ((std::array{drawn.Left, drawn.Top, drawn.Width, drawn.Height}),
                  (std::array{shown.Left, shown.Top, shown.Width, shown.Height}))
            << entries[i]->text().toStdString();
        // Whole inside the box on both sides: nothing cut at its edges.
        EXPECT_GE(drawn.Left, 0);
        EXPECT_LE(drawn.Left + drawn.Width, box.Width) << entries[i]->text().toStdString();
      }
      game.Menu().close();
    }
}

TEST_F(MenuDesignerTest, HoverHighlightsAndTheHighlightStays) {
  MenuDesignerWindow& d = OpenEditorPage();
  QTest::mouseMove(d.m[3], QPoint(2, 2));
  EXPECT_EQ(d.Highlighted(), 3);
  QTest::mouseMove(d.imbox, QPoint(2, 2));
  EXPECT_EQ(d.Highlighted(), 3);
  EXPECT_EQ(Twips(d.lsel).Top, Twips(d.m[3]).Top);
  // A new highlight colour highlights the first item anew.
  colours.push_back(255);
  d.ChangeSELForeColor();
  EXPECT_EQ(d.Highlighted(), 1);
  EXPECT_EQ(session.Project.MenuSelForeColor, 255);
}

TEST_F(MenuDesignerTest, RenamesTakeAllFourNamesAndShowAtTheNextRebuild) {
  MenuDesignerWindow& d = OpenEditorPage();
  std::string before = Raw(app.Root() / "Data" / "Grey Relay" / "settings.dat");
  boxes.inputs = {QString("   "), QString("  Play  ")};
  d.STab->setCurrentIndex(0);
  QTest::mouseClick(d.ll[0], Qt::LeftButton);
  EXPECT_EQ(session.Project.MenuStringNew, "New Game");
  QTest::mouseClick(d.ll[0], Qt::LeftButton);
  EXPECT_EQ(boxes.prompts.back(), "Change specific name");
  EXPECT_EQ(session.Project.MenuStringNew, "Play");
  EXPECT_EQ(d.ll[0]->text(), "Play");
  EXPECT_EQ(d.m[1]->text(), "New Game");
  d.STab->setCurrentIndex(1);
  EXPECT_EQ(d.m[1]->text(), "Play");
  // Edits stay in memory until the editor writes the project.
  EXPECT_EQ(Raw(app.Root() / "Data" / "Grey Relay" / "settings.dat"), before);
}

TEST_F(MenuDesignerTest, OptionalItemsChangeTheSettingsButNotWhileLoading) {
  MenuDesignerWindow& d = Open();
  d.c[2]->setChecked(false);
  EXPECT_FALSE(session.Project.MenuHelp);
  d.STab->setCurrentIndex(1);
  EXPECT_EQ(d.m.size(), 7u);  // six items: Help gone
  d.Check1->setChecked(true);
  EXPECT_TRUE(session.Project.ForceCenterMenu);
}

TEST_F(MenuDesignerTest, PopupEntriesReachTheDesigner) {
  MenuDesignerWindow& d = OpenEditorPage();
  double centred = Twips(d.m[1]).Left;
  // Any button but the left one on the box pops the text-menu popup up.
  QTest::mouseClick(d.m[1], Qt::RightButton);
  ASSERT_TRUE(session.Popups.Menu(PopupMenuId::mnumenu)->isVisible());
  session.Popups.Menu(PopupMenuId::mnumenu)->close();
  session.Popups.Dispatch(PopupEntry::mnucenter);
  EXPECT_FALSE(session.Project.MenuCenter);
  for (size_t i = 1; i < d.m.size(); ++i) EXPECT_EQ(Twips(d.m[i]).Left, 120);
  session.Popups.Dispatch(PopupEntry::mnucenter);
  EXPECT_EQ(Twips(d.m[1]).Left, centred);

  boxes.inputs = {QString("abc"), QString("3.5")};
  session.Popups.Dispatch(PopupEntry::mnusetbwidth);
  EXPECT_EQ(session.Project.MenuBorderWidth, 2);
  session.Popups.Dispatch(PopupEntry::mnusetbwidth);
  EXPECT_EQ(session.Project.MenuBorderWidth, 4);
  EXPECT_EQ(Twips(d.menuborder).Left, Twips(d.pbox).Left - 40);

  // A cancelled colour keeps the colour.
  int32_t back = session.Project.MenuBackColor;
  session.Popups.Dispatch(PopupEntry::mnuchangebackcolor);
  EXPECT_EQ(session.Project.MenuBackColor, back);
  colours.push_back(0x00FF00);
  session.Popups.Dispatch(PopupEntry::mnuchangeforecolor);
  EXPECT_EQ(d.m[2]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

TEST_F(MenuDesignerTest, DraggingTheMenuBoxStoresItsPlace) {
  MenuDesignerWindow& d = OpenEditorPage();
  QPoint before = d.pbox->pos();
  Drag(d.m[2], QPoint(10, 4));
  ASSERT_EQ(d.pbox->pos(), before + QPoint(10, 4));
  EXPECT_EQ(session.Project.MenuBoxLeft, ToInt16(PixelsToTwipsX(d.pbox->x())));
  EXPECT_EQ(session.Project.MenuBoxTop, ToInt16(PixelsToTwipsY(d.pbox->y())));
  EXPECT_EQ(Twips(d.menuborder).Left, session.Project.MenuBoxLeft - 20);
}

TEST_F(MenuDesignerTest, HandleDragMovesTheLabelAndStoresItsDesignPosition) {
  MenuDesignerWindow& d = OpenEditorPage();
  QFrame* handle = d.mbox[1];
  QPoint start = handle->pos();
  Drag(handle, QPoint(30, 20));
  ASSERT_EQ(handle->pos(), start + QPoint(30, 20));
  const MenuLabel& r = session.Project.MenuLabelTable[1];
  double left = PixelsToTwipsX(handle->x()), top = PixelsToTwipsY(handle->y());
  EXPECT_EQ(r.Left, ToInt32(left));
  EXPECT_EQ(r.Top, ToInt32(top));
  EXPECT_EQ(r.DataField, MenuStore::DesignDataField(static_cast<float>(r.Left),
                                                    static_cast<float>(r.Top), "15360", "11520"));
  EXPECT_EQ(d.l[1]->pos(), handle->pos());
  EXPECT_EQ(session.Project.MenuDesigner.Label(1)->DataField, r.DataField);

  // Dragged far off the canvas to the left: a negative design x.
  Drag(handle, QPoint(-2000, 0));
  EXPECT_EQ(session.Project.MenuLabelTable[1].DataField.front(), '-');

  // With no usable design screen the old position stays.
  session.Project.OriginWidth = "wide";
  Text kept = session.Project.MenuLabelTable[1].DataField;
  Drag(handle, QPoint(5, 5));
  EXPECT_EQ(session.Project.MenuLabelTable[1].DataField, kept);
}

TEST_F(MenuDesignerTest, NewLabelsTakeFreeSlotsUntilAllAreUsed) {
  MenuDesignerWindow& d = OpenEditorPage();
  d.Command2->click();
  ASSERT_TRUE(d.l.count(4));
  EXPECT_EQ(d.l[4]->text(), "New Label 4");
  EXPECT_EQ(Twips(d.l[4]).Left, 1080);
  EXPECT_EQ(session.Project.MenuLabelTable[4].Caption, "New Label 4");
  while (d.l.size() < 99) d.NewLabel();
  EXPECT_TRUE(boxes.shown.empty());
  d.NewLabel();
  EXPECT_EQ(Messages(), kNoMoreLabels);
  EXPECT_EQ(d.l.size(), 99u);
}

TEST_F(MenuDesignerTest, NewImageCopiesThePictureAndCascades) {
  MenuDesignerWindow& d = OpenEditorPage();
  MenuStore& store = session.Project.MenuDesigner;
  int32_t first = store.LastImageIndex() + 1;
  picks = {PictureElsewhere("a.png"), PictureElsewhere("b.PNG")};
  d.Command5->click();
  d.Command5->click();
  ASSERT_EQ(store.LastImageIndex(), first + 1);
  EXPECT_TRUE(fs::exists(app.Root() / "Res" / "uimages" / "a.png"));
  const MenuImage* a = store.Image(first);
  const MenuImage* b = store.Image(first + 1);
  EXPECT_EQ(a->Tag, "a.png");
  EXPECT_EQ(b->Tag, "b.PNG");
  EXPECT_EQ(a->Left, 240);
  EXPECT_EQ(a->Top, 360);
  EXPECT_EQ(b->Left, 360);
  EXPECT_EQ(b->Top, 480);
  EXPECT_TRUE(a->DataField.empty());
  // 30 x 20 pixels shrunk in the canvas-to-screen ratio.
  EXPECT_EQ(a->Width, MenuStore::sPerc(450, 10215, 15360).value());
  ASSERT_TRUE(d.zim.count(first));
  EXPECT_FALSE(d.zim[first]->pixmap().isNull());
  EXPECT_TRUE(boxes.shown.empty());
  // Both can be chosen as the background at once.
  EXPECT_EQ(d.bglist->findItems("a.png", Qt::MatchExactly).size(), 1);
  EXPECT_EQ(d.bglist->findItems("b.PNG", Qt::MatchExactly).size(), 1);
}

TEST_F(MenuDesignerTest, NewImageRefusesWhatItCannotTake) {
  MenuDesignerWindow& d = OpenEditorPage();
  MenuStore& store = session.Project.MenuDesigner;
  int32_t last = store.LastImageIndex();
  fs::path notes = app.Root() / "x.bmp" / "notes.txt";
  fs::create_directories(notes.parent_path());
  std::ofstream(notes) << "text";
  fs::path fake = app.Root() / "fake.png";
  std::ofstream(fake) << "not a picture";
  struct Case {
    std::optional<QString> pick;
    QString message;
  } cases[] = {
      {std::nullopt, ""},  // cancelled
      {QString::fromStdString(notes.string()), kBadImageFile},
      {PictureElsewhere("caf\u00e9\u4e2d.png"), kBadImageFile},  // no Windows-1252 title
      {QString::fromStdString(fake.string()), kTryAnotherFile},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    picks = {c.pick};
    d.NewImage();
    EXPECT_EQ(Messages(), c.message) << (c.pick ? c.pick->toStdString() : "cancel");
    EXPECT_EQ(store.LastImageIndex(), last);
  }
  EXPECT_FALSE(fs::exists(app.Root() / "Res" / "uimages" / "fake.png"));

  // A copy that fails adds nothing.
  fs::path folder = app.Root() / "Res" / "uimages";
  fs::rename(folder, app.Root() / "Res" / "away");
  boxes.shown.clear();
  picks = {PictureElsewhere("good.png")};
  d.NewImage();
  EXPECT_EQ(Messages(), kTryAnotherFile);
  EXPECT_EQ(boxes.shown.back().title, "Error");
  EXPECT_EQ(store.LastImageIndex(), last);
  fs::rename(app.Root() / "Res" / "away", folder);

  // A picture already in the image folder is taken as it is.
  boxes.shown.clear();
  picks = {QString::fromStdString((app.Root() / "Res" / "uimages" / "demo-logo.bmp").string())};
  d.NewImage();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(store.LastImageIndex(), last + 1);
  EXPECT_GT(fs::file_size(app.Root() / "Res" / "uimages" / "demo-logo.bmp"), 0u);

  // Only images 1 to 99 are saved: no more are added.
  while (store.LastImageIndex() < 99) store.NewImage();
  picks = {PictureElsewhere("late.png")};
  d.NewImage();
  EXPECT_EQ(Messages(), kNoMoreImages);
  EXPECT_EQ(store.LastImageIndex(), 99);
}

TEST_F(MenuDesignerTest, ImagesAreDraggedAndRemovedWithTheMouse) {
  MenuDesignerWindow& d = OpenEditorPage();
  MenuImage* img = session.Project.MenuDesigner.Image(1);
  QLabel* box = d.zim[1];
  Drag(box, QPoint(15, 6));
  EXPECT_EQ(img->Left, PixelsToTwipsX(box->x()));
  EXPECT_EQ(img->DataField, MenuStore::DesignDataField(img->Left, img->Top, "15360", "11520"));

  boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
  QTest::mouseClick(box, Qt::RightButton);
  EXPECT_EQ(img->Tag, "demo-logo.bmp");
  QTest::mouseClick(box, Qt::RightButton);
  EXPECT_EQ(boxes.shown.back().text, kRemoveImage);
  EXPECT_EQ(boxes.shown.back().title, "Remove?");
  EXPECT_TRUE(img->Tag.empty());
  EXPECT_FALSE(box->isVisible());
  // The removed image is not written; its index is not reused.
  int32_t last = session.Project.MenuDesigner.LastImageIndex();
  picks = {PictureElsewhere("next.png")};
  d.NewImage();
  EXPECT_EQ(session.Project.MenuDesigner.LastImageIndex(), last + 1);
}

TEST_F(MenuDesignerTest, NoCaptionIsCutInTheDesignerAndItsDialogs) {
  MenuDesignerWindow& d = OpenEditorPage();
  ExpectCaptionsFit(&d, "menu designer");
  LabelEditorDialog label(d, 2);
  ExpectCaptionsFit(&label, "label editor");
  MenuFontDialog font(d);
  ExpectCaptionsFit(&font, "menu font");
  MusicDialog music(session);
  ExpectCaptionsFit(&music, "music");
}

TEST_F(MenuDesignerTest, LabelEditorSavesEveryValueToLabelAndRecord) {
  MenuDesignerWindow& d = OpenEditorPage();
  LabelEditorDialog e(d, 2);
  EXPECT_EQ(e.windowTitle(), "Label Editor");
  EXPECT_EQ(e.Text2->text(), "a demo game for Zelvorn");
  EXPECT_TRUE(e.Check2->isChecked());
  EXPECT_TRUE(e.Check3->isChecked());
  e.Text2->setText("  Hello there");
  e.Text1->setText("greeting");
  e.List2->setCurrentItem(e.List2->findItems("24", Qt::MatchExactly).first());
  e.Check3->setChecked(false);
  colours = {0x0000FF, 0x00FF00};
  e.Picture1->click();
  e.Picture2->click();
  EXPECT_EQ(e.Label5->font().pointSize(), 24);
  e.Save();
  EXPECT_EQ(e.result(), QDialog::Accepted);
  const MenuLabel& r = session.Project.MenuLabelTable[2];
  EXPECT_EQ(r.Caption, "  Hello there");
  EXPECT_EQ(r.Tag, "greeting");
  EXPECT_EQ(r.FontSize, "24");
  EXPECT_EQ(r.FontName, "DejaVu Sans Mono");
  EXPECT_EQ(r.BackStyle, 1);
  EXPECT_EQ(r.BackColor, 0x0000FF);
  EXPECT_EQ(r.ForeColor, 0x00FF00);
  EXPECT_EQ(r.DataField, "5550:2000");
  EXPECT_EQ(d.l[2]->text(), "  Hello there");
  EXPECT_TRUE(d.l[2]->autoFillBackground());
}

TEST_F(MenuDesignerTest, LabelEditorRefusesBlankTextAndDeletesOnYes) {
  MenuDesignerWindow& d = OpenEditorPage();
  {
    LabelEditorDialog e(d, 1);
    e.Text2->setText("   ");
    e.Save();
    EXPECT_EQ(Messages(), kLabelTextNeeded);
    EXPECT_EQ(boxes.shown.back().icon, MsgIcon::Critical);
    EXPECT_EQ(session.Project.MenuLabelTable[1].Caption, "GREY RELAY");
    boxes.answers = {MsgAnswer::No};
    e.Delete();
    EXPECT_TRUE(d.l.count(1));
  }
  // Opened by a click on the label itself, as the author does.
  WhenModal<LabelEditorDialog>([this](LabelEditorDialog* e) {
    boxes.answers = {MsgAnswer::Yes};
    e->Command3->click();
  });
  QTest::mouseClick(d.l[1], Qt::LeftButton);
  EXPECT_EQ(boxes.shown.back().text, kDeleteLabel);
  EXPECT_FALSE(d.l.count(1));
  EXPECT_EQ(session.Project.MenuDesigner.Label(1), nullptr);
  EXPECT_EQ(session.Project.FreeMenuLabelSlot(), 1);
}

TEST_F(MenuDesignerTest, LabelEditorKeepsAFaceOrSizeItsListsLack) {
  MenuLabelControl* label = session.Project.MenuDesigner.Label(3);
  label->FontName = "No Such Face";
  label->FontSize = 10.5f;
  MenuDesignerWindow& d = OpenEditorPage();
  LabelEditorDialog e(d, 3);
  ASSERT_TRUE(e.List1->currentItem());
  EXPECT_EQ(e.List1->currentItem()->text(), "No Such Face");
  EXPECT_EQ(e.List2->currentItem()->text(), "10.5");
  EXPECT_EQ(e.List2->item(e.List2->currentRow() - 1)->text(), "10");
  e.Save();
  EXPECT_EQ(session.Project.MenuLabelTable[3].FontName, "No Such Face");
  EXPECT_EQ(session.Project.MenuLabelTable[3].FontSize, "10.5");
}

TEST_F(MenuDesignerTest, FontDialogSavesAndRebuildsOrCancelsAndKeeps) {
  session.Project.MenuFontSize = 16;  // not offered
  MenuDesignerWindow& d = OpenEditorPage();
  {
    MenuFontDialog f(d);
    EXPECT_EQ(f.windowTitle(), "Set Font");
    EXPECT_EQ(f.List2->selectedItems().size(), 0);
    EXPECT_TRUE(f.Check1->isChecked());  // the demo's items are bold
    f.Check2->setChecked(true);
    f.Save();
    EXPECT_EQ(session.Project.MenuFontSize, 16);
    EXPECT_TRUE(session.Project.MenuItalic);
    EXPECT_TRUE(d.m[1]->font().italic());
  }
  {
    MenuFontDialog f(d);
    f.List2->setCurrentItem(f.List2->findItems("24", Qt::MatchExactly).first());
    f.Check1->setChecked(false);
    EXPECT_FALSE(f.l->font().bold());
    f.Save();
    EXPECT_EQ(session.Project.MenuFontSize, 24);
    EXPECT_EQ(d.m[1]->font().pointSize(), 24);
    EXPECT_FALSE(d.m[1]->font().bold());
  }
  WhenModal<MenuFontDialog>([](MenuFontDialog* f) {
    f->Check1->setChecked(true);
    f->List2->setCurrentRow(0);
    f->Command2->click();
  });
  d.ChangeFont();
  EXPECT_FALSE(session.Project.MenuBold);
  EXPECT_EQ(session.Project.MenuFontSize, 24);
}

TEST_F(MenuDesignerTest, BadSettingsDrawWithoutFailing) {
  ProjectModel& p = session.Project;
  p.MenuFontSize = 0;
  p.MenuFontName = "0";
  p.MenuBorderWidth = -5;
  p.MenuDesigner.Image(1)->HasPicture = false;
  p.MenuDesigner.Image(1)->Tag = "missing.png";
  fs::remove_all(app.Root() / "Res" / "uimages");
  MenuDesignerWindow& d = OpenEditorPage();
  EXPECT_EQ(p.MenuFontSize, 14);
  EXPECT_EQ(p.MenuFontName, "Verdana");
  EXPECT_EQ(Twips(d.menuborder).Left, Twips(d.pbox).Left - 10);
  EXPECT_EQ(p.MenuBorderWidth, -5);
  EXPECT_TRUE(d.zim[1]->pixmap().isNull());
  EXPECT_TRUE(WaitFor([&] { return !d.tmrPreview->isActive(); }));
  EXPECT_EQ(d.bglist->count(), 0);
}

TEST_F(MenuDesignerTest, BackgroundListAndAddingABackground) {
  MenuDesignerWindow& d = Open();
  std::ofstream(app.Root() / "Res" / "uimages" / "readme.txt") << "x";
  ASSERT_TRUE(WaitFor([&] { return d.bglist->count() > 0; }));
  EXPECT_TRUE(d.bglist->findItems("readme.txt", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(d.bglist->findItems("demo-logo.bmp", Qt::MatchExactly).isEmpty());

  picks = {PictureElsewhere("sky.png"), QString::fromStdString((app.Root() / "notes.txt").string())};
  d.AddBackgroundFile();
  EXPECT_EQ(Messages(), kImageAdded);
  EXPECT_EQ(boxes.shown.back().title, "Cool...");
  EXPECT_FALSE(d.bglist->findItems("sky.png", Qt::MatchExactly).isEmpty());
  EXPECT_EQ(session.Project.MenuBackground, "demo-menu-bg.bmp");
  d.AddBackgroundFile();  // not a picture: nothing, no message
  EXPECT_EQ(boxes.shown.size(), 1u);

  d.ChooseBackground("sky.png");
  EXPECT_EQ(session.Project.MenuBackground, "sky.png");
  EXPECT_EQ(d.Image1->pixmap().width(), 30);
}

TEST_F(MenuDesignerTest, CloseIsRefusedWhileTheEditorRuns) {
  MenuDesignerWindow& d = Open();
  EXPECT_FALSE(d.close());
  EXPECT_TRUE(d.isVisible());
  session.EditorLoaded = false;
  EXPECT_TRUE(d.close());
}

class MenuDesignerInEditorTest : public MenuDesignerTest {
 protected:
  NoDesktop opener;
  EditorWindows windows;
  std::unique_ptr<EditorMainWindow> main;

  void SetUp() override {
    MenuDesignerTest::SetUp();
    main = std::make_unique<EditorMainWindow>(session, windows, EditorSetup{&boxes, &opener, &screen, [] {}});
    RegisterMenuDesigner(windows, *main, DesignerSetup());
    main->resize(1024, 740);
    main->show();
  }
  void TearDown() override {
    session.EditorLoaded = false;
    main.reset();
  }
  MenuDesignerWindow* Designer() {
    QMdiSubWindow* sub = windows.Instance(EditorWindowId::MenuDesigner);
    return sub ? qobject_cast<MenuDesignerWindow*>(sub->widget()) : nullptr;
  }
};

TEST_F(MenuDesignerInEditorTest, ReopenKeepsTheStoreAndShowsTheCanvasPage) {
  main->ShowWindow(EditorWindowId::MenuDesigner);
  QPointer<MenuDesignerWindow> first = Designer();
  ASSERT_TRUE(first);
  EXPECT_EQ(session.Popups.MenuDesigner(), first.data());
  first->NewLabel();
  session.Project.MenuStringExit = "Quit";
  first->Command27->click();
  MenuDesignerWindow* second = Designer();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first.data());
  EXPECT_EQ(second->STab->currentIndex(), 1);
  EXPECT_EQ(second->l.size(), 4u);
  EXPECT_EQ(second->ll[3]->text(), "Quit");
  EXPECT_EQ(second->m.back()->text(), "Quit");
  EXPECT_EQ(session.Project.MenuDesigner.LastImageIndex(), 1);
  EXPECT_TRUE(session.EditorLoaded);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(session.Popups.MenuDesigner(), second);
}

TEST_F(MenuDesignerInEditorTest, OpensBesideTheHubWithNoButtonFocused) {
  DesignerHub* hub = main->ShowHub();
  ASSERT_TRUE(hub);
  main->ShowWindow(EditorWindowId::MenuDesigner);
  QMdiSubWindow* sub = windows.Instance(EditorWindowId::MenuDesigner);
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->x(), TwipsToPixelsX(PixelsToTwipsX(hub->parentWidget()->width()) + 480));
  EXPECT_GE(sub->y(), 0);
  EXPECT_EQ(Designer()->focusWidget(), Designer()->pfocus);
}

TEST_F(MenuDesignerInEditorTest, LoadingAProjectReopensAStandingDesigner) {
  main->ShowWindow(EditorWindowId::MenuDesigner);
  MenuDesignerWindow* first = Designer();
  ASSERT_TRUE(first);
  EXPECT_FALSE(windows.Instance(EditorWindowId::MenuDesigner)->close());
  EXPECT_EQ(Designer(), first);

  ProjectModel other;
  other.ProjectName = "Other";
  other.MenuStringNew = "Begin";
  session.Project = std::move(other);
  main->ProjectOpened();
  MenuDesignerWindow* second = Designer();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->ll[0]->text(), "Begin");
  EXPECT_TRUE(second->l.empty());
  // A rename now changes the new project only.
  boxes.inputs = {QString("Go")};
  second->RenameItem(3);
  EXPECT_EQ(session.Project.MenuStringNew, "Begin");
  EXPECT_EQ(session.Project.MenuStringExit, "Go");
}

}  // namespace
}  // namespace zel
