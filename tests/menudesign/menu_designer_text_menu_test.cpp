// The menu designer's text menu on the demo project: the preview against the
// game's main menu, the highlight, renames, optional items, the popup's
// commands, the box's drag and the menu font dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <array>
#include <fstream>

#include "menudesign/menu_font_dialog.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "tests/menudesign/menu_designer_fixture.h"
#include "tests/platform/modal_driver.h"

namespace zel::testing {
namespace {

// Checks the designer's text menu on the demo project. Its layout is compared entry by entry
// against a TestGame menu built from the same settings. Hover, renames, optional items, popup
// commands, dragging the box and the font dialog are each driven, then read back from
// session.Project and the drawn labels. Raw reads a file's bytes whole, so a rename can be shown
// to leave the saved settings file untouched. Font dialogs are either constructed directly or
// reached through WhenModal, which is set up before the call that shows the dialog modally.
std::string Raw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The designer's text-menu preview against the game's main menu on a window
// as wide as the designer's canvas (the width the menu font is given for):
// every entry stands at the same place and size in twips, in the same box,
// for the faces and sizes the demo and a new project use.
TEST_F(MenuDesignerTest, TextMenuPreviewLaysOutAsTheGamesMenu) {
  // Each case sets the four captions, whether website, credits and help are shown, and centring.
  // Every case runs with every font, giving 3 × 4 = 12 runs.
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
  } fonts[] = {{"DejaVu Sans Mono", 12, false, false},
               {"DejaVu Sans Mono", 9, true, false},
               {"Verdana", 14, true, false},
               {"Verdana", 10, false, true}};
  ASSERT_EQ(session.Project.TextMenuLook.Name, "DejaVu Sans Mono");  // the demo's
  // The game window is sized in pixels to the canvas's twip size, so its menu gets the width the
  // designer lays out for; that width is asserted below.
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
      s.TextMenuLook.Name = f.face;
      s.TextMenuLook.Size = f.size;
      s.TextMenuLook.Bold = f.bold;
      s.TextMenuLook.Italic = f.italic;
      // The window is reset each run so the designer is rebuilt from the settings just set.
      window.reset();
      MenuDesignerWindow& d = OpenEditorPage();
      const TwipRect box = Twips(d.menuBox);

      auto flag = [](bool b) { return Text(b ? "True" : "False"); };
      // The game project gets the same captions, flags and font, with the menu's full width and
      // height set to the canvas size, so both sides start from identical inputs.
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
      // The designer's menuItems hold one extra label at index 0, so game entry i matches
      // menuItems[i + 1].
      ASSERT_EQ(entries.size() + 1, d.menuItems.size());
      const TwipRect gameBox = Twips(game.Menu().MenuBox());
      EXPECT_EQ(box.Width, gameBox.Width);
      EXPECT_EQ(box.Height, gameBox.Height);
      for (size_t i = 0; i < entries.size(); ++i) {
        const TwipRect drawn = Twips(d.menuItems[i + 1]), shown = Twips(entries[i]);
        EXPECT_EQ(d.menuItems[i + 1]->text(), entries[i]->text());
        // Comparing the four numbers as one array reports all of them on a mismatch, with the
        // caption added to the message.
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
  QTest::mouseMove(d.menuItems[3], QPoint(2, 2));
  EXPECT_EQ(d.Highlighted(), 3);
  // Moving onto the bare canvas leaves the last hovered item highlighted.
  QTest::mouseMove(d.canvas, QPoint(2, 2));
  EXPECT_EQ(d.Highlighted(), 3);
  EXPECT_EQ(Twips(d.selectionBar).Top, Twips(d.menuItems[3]).Top);
  // A new highlight colour highlights the first item anew.
  colors.push_back(255);
  d.ChangeSelectionForeColor();
  EXPECT_EQ(d.Highlighted(), 1);
  EXPECT_EQ(session.Project.MenuSelForeColor, 255);
}

TEST_F(MenuDesignerTest, RenamesTakeAllFourNamesAndShowAtTheNextRebuild) {
  MenuDesignerWindow& d = OpenEditorPage();
  // The settings file is read before editing so it can later be shown unchanged.
  std::string before = Raw(app.Root() / "Data" / "Grey Relay" / "settings.dat");
  // The first reply, only spaces, is rejected and New Game is kept; the second is trimmed to Play.
  boxes.inputs = {QString("   "), QString("  Play  ")};
  d.tabs->setCurrentIndex(0);
  QTest::mouseClick(d.itemLabels[0], Qt::LeftButton);
  EXPECT_EQ(session.Project.MenuStringNew, "New Game");
  QTest::mouseClick(d.itemLabels[0], Qt::LeftButton);
  EXPECT_EQ(boxes.prompts.back(), "Change specific name");
  EXPECT_EQ(session.Project.MenuStringNew, "Play");
  EXPECT_EQ(d.itemLabels[0]->text(), "Play");
  // The built menu keeps the old caption until page 1 is shown again, which rebuilds it.
  EXPECT_EQ(d.menuItems[1]->text(), "New Game");
  d.tabs->setCurrentIndex(1);
  EXPECT_EQ(d.menuItems[1]->text(), "Play");
  // Edits stay in memory until the editor writes the project.
  EXPECT_EQ(Raw(app.Root() / "Data" / "Grey Relay" / "settings.dat"), before);
}

TEST_F(MenuDesignerTest, OptionalItemsChangeTheSettingsButNotWhileLoading) {
  MenuDesignerWindow& d = Open();
  // Unchecking the third option clears MenuHelp at once, before any rebuild.
  d.optionChecks[2]->setChecked(false);
  EXPECT_FALSE(session.Project.MenuHelp);
  d.tabs->setCurrentIndex(1);
  EXPECT_EQ(d.menuItems.size(), 7u);  // six items: Help gone
  d.forceCenterCheck->setChecked(true);
  EXPECT_TRUE(session.Project.ForceCenterMenu);
}

TEST_F(MenuDesignerTest, PopupEntriesReachTheDesigner) {
  MenuDesignerWindow& d = OpenEditorPage();
  // The first item's centred left is kept to check that toggling back restores it.
  double centred = Twips(d.menuItems[1]).Left;
  // Any button but the left one on the box pops the text-menu popup up.
  QTest::mouseClick(d.menuItems[1], Qt::RightButton);
  ASSERT_TRUE(session.Popups.Menu(PopupMenuId::TextMenu)->isVisible());
  session.Popups.Menu(PopupMenuId::TextMenu)->close();
  session.Popups.Dispatch(PopupEntry::ToggleMenuCenter);
  EXPECT_FALSE(session.Project.MenuCenter);
  // Uncentred, every item starts 120 twips from the box's left.
  for (size_t i = 1; i < d.menuItems.size(); ++i) EXPECT_EQ(Twips(d.menuItems[i]).Left, 120);
  session.Popups.Dispatch(PopupEntry::ToggleMenuCenter);
  EXPECT_EQ(Twips(d.menuItems[1]).Left, centred);

  // The first reply, abc, is not a number, so the width stays 2. The second, 3.5, is stored as 4,
  // and the border is then drawn 40 twips outside the box.
  boxes.inputs = {QString("abc"), QString("3.5")};
  session.Popups.Dispatch(PopupEntry::SetMenuBorderWidth);
  EXPECT_EQ(session.Project.MenuBorderWidth, 2);
  session.Popups.Dispatch(PopupEntry::SetMenuBorderWidth);
  EXPECT_EQ(session.Project.MenuBorderWidth, 4);
  EXPECT_EQ(Twips(d.menuBorder).Left, Twips(d.menuBox).Left - 40);

  // A cancelled colour keeps the colour.
  int32_t back = session.Project.TextMenuLook.BackColor;
  // With no colour queued, the dialog counts as cancelled.
  session.Popups.Dispatch(PopupEntry::ChangeBackColor);
  EXPECT_EQ(session.Project.TextMenuLook.BackColor, back);
  colors.push_back(0x00FF00);
  session.Popups.Dispatch(PopupEntry::ChangeForeColor);
  EXPECT_EQ(d.menuItems[2]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

TEST_F(MenuDesignerTest, DraggingTheMenuBoxStoresItsPlace) {
  MenuDesignerWindow& d = OpenEditorPage();
  QPoint before = d.menuBox->pos();
  // Dragging any item moves the whole box by the drag offset. The new place is stored in twips as
  // 16-bit values, and the border follows 20 twips to the left for width 2.
  Drag(d.menuItems[2], QPoint(10, 4));
  ASSERT_EQ(d.menuBox->pos(), before + QPoint(10, 4));
  EXPECT_EQ(session.Project.MenuBoxLeft, ToInt16(PixelsToTwipsX(d.menuBox->x())));
  EXPECT_EQ(session.Project.MenuBoxTop, ToInt16(PixelsToTwipsY(d.menuBox->y())));
  EXPECT_EQ(Twips(d.menuBorder).Left, session.Project.MenuBoxLeft - 20);
}

TEST_F(MenuDesignerTest, FontDialogSavesAndRebuildsOrCancelsAndKeeps) {
  session.Project.TextMenuLook.Size = 16;  // not offered
  MenuDesignerWindow& d = OpenEditorPage();
  {
    MenuFontDialog f(d);
    EXPECT_EQ(f.windowTitle(), "Set Font");
    // A stored size missing from the list leaves the size list unselected, and saving then keeps
    // 16.
    EXPECT_EQ(f.sizeList->selectedItems().size(), 0);
    EXPECT_TRUE(f.boldCheck->isChecked());  // the demo's items are bold
    f.italicCheck->setChecked(true);
    f.Save();
    EXPECT_EQ(session.Project.TextMenuLook.Size, 16);
    EXPECT_TRUE(session.Project.TextMenuLook.Italic);
    EXPECT_TRUE(d.menuItems[1]->font().italic());
  }
  {
    MenuFontDialog f(d);
    // Picking 24 and unchecking bold updates the sample at once, and the built items after saving.
    f.sizeList->setCurrentItem(f.sizeList->findItems("24", Qt::MatchExactly).first());
    f.boldCheck->setChecked(false);
    EXPECT_FALSE(f.sampleLabel->font().bold());
    f.Save();
    EXPECT_EQ(session.Project.TextMenuLook.Size, 24);
    EXPECT_EQ(d.menuItems[1]->font().pointSize(), 24);
    EXPECT_FALSE(d.menuItems[1]->font().bold());
  }
  // WhenModal is set up before ChangeFont shows the dialog; its changes are cancelled, so bold and
  // size stay as last saved.
  WhenModal<MenuFontDialog>([](MenuFontDialog* f) {
    f->boldCheck->setChecked(true);
    f->sizeList->setCurrentRow(0);
    f->cancelButton->click();
  });
  d.ChangeFont();
  EXPECT_FALSE(session.Project.TextMenuLook.Bold);
  EXPECT_EQ(session.Project.TextMenuLook.Size, 24);
}

// The text menu's face stays as spelt through the font dialog saved with only
// the size changed: missing on this machine (its own entry, marked) or
// installed in another case (the installed entry, its own clicked again
// included). Another face picked replaces it.
TEST_F(MenuDesignerTest, TheFontDialogKeepsTheStoredFaceUntilAnotherIsPicked) {
  const QStringList installed = QFontDatabase::families();
  // The cases compare the listed face against the installed families, so DejaVu Sans must be
  // present.
  ASSERT_TRUE(installed.contains(QStringLiteral("DejaVu Sans")));

  MenuDesignerWindow& d = OpenEditorPage();
  // Each case stores a face, clicks the faces named in clicks, and then expects the face left
  // selected and the face saved.
  for (const StoredFaceCase& c : kStoredFaceCases) {
    SCOPED_TRACE(c.stored + (" then " + c.clicks.join(QLatin1Char(',')).toStdString()));
    session.Project.TextMenuLook.Name = c.stored;
    session.Project.TextMenuLook.Size = 12;
    // The dialog is opened as a user would, by right-clicking an item and choosing the popup's
    // font entry, so WhenModal must be set up before that click.
    QTest::mouseClick(d.menuItems[1], Qt::RightButton);
    QMenu* menu = session.Popups.Menu(PopupMenuId::TextMenu);
    ASSERT_TRUE(menu->isVisible());
    QAction* changeFont = nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == QStringLiteral("&Change Font and Size")) changeFont = a;
    ASSERT_NE(changeFont, nullptr);
    QString listed, tip;
    qsizetype entries = 0;
    WhenModal<MenuFontDialog>([&](MenuFontDialog* f) {
      entries = f->faceList->findItems(c.stored, Qt::MatchFixedString).size();  // without regard to case
      for (const QString& click : c.clicks) {
        const QList<QListWidgetItem*> face = f->faceList->findItems(click, Qt::MatchExactly);
        ASSERT_FALSE(face.isEmpty());
        ClickRow(f->faceList, f->faceList->row(face.first()));
      }
      // The current entry's text and tooltip are read before the size is changed. An empty tooltip
      // is expected exactly when the listed face is installed.
      listed = f->faceList->currentItem() ? f->faceList->currentItem()->text() : QString();
      tip = f->faceList->currentItem() ? f->faceList->currentItem()->toolTip() : QString();
      const QList<QListWidgetItem*> size = f->sizeList->findItems(QStringLiteral("24"), Qt::MatchExactly);
      ASSERT_FALSE(size.isEmpty());
      ClickRow(f->sizeList, f->sizeList->row(size.first()));
      Click(f->saveButton);
    });
    Click(menu, menu->actionGeometry(changeFont).center());
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(tip.isEmpty(), installed.contains(c.listed)) << tip.toStdString();
    // Saving with only the size changed must keep or replace the face as each case expects, and
    // the built item must use the saved face.
    EXPECT_EQ(session.Project.TextMenuLook.Name, c.saved);
    EXPECT_EQ(session.Project.TextMenuLook.Size, 24);
    EXPECT_EQ(d.menuItems[1]->font().family(), c.saved);
  }
}

}  // namespace
}  // namespace zel::testing
