// The menu designer offscreen on the demo project: what it opens on, the
// background list, bad settings, captions that fit, closing, and reopening
// inside the editor.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "editor/designer_hub.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "menudesign/label_editor.h"
#include "menudesign/menu_designer.h"
#include "menudesign/menu_font_dialog.h"
#include "menudesign/music_dialog.h"
#include "platform/desktop_opener.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "tests/caption_fit.h"
#include "tests/menudesign/menu_designer_fixture.h"

namespace zel::testing {
namespace {

// Drives the menu designer window offscreen through the MenuDesignerTest fixture. The fixture
// supplies the session and demo project, scripted message and input boxes, the Open and
// OpenEditorPage helpers, and twip measures. The tests check the window as opened and the preview
// rebuilt when the first page is left. They also cover the background list, captions that fit, bad
// stored settings and a refused close. A derived fixture hosts the designer inside an editor main
// window's MDI area to check reopening, placement beside the hub, scrolling to a window past the
// work area, and a project load.
TEST_F(MenuDesignerTest, OpensOnTheProjectAndBuildsThePreviewWhenLeavingTheFirstPage) {
  MenuDesignerWindow& d = Open();
  EXPECT_EQ(d.windowTitle(), "Menu Designer");
  EXPECT_EQ(d.tabs->currentIndex(), 0);
  EXPECT_EQ(d.itemLabels[0]->text(), "New Game");
  EXPECT_EQ(d.itemLabels[3]->text(), "Exit Game");
  EXPECT_TRUE(d.optionChecks[0]->isChecked());   // website
  EXPECT_FALSE(d.optionChecks[1]->isChecked());  // high scores
  // On the demo project the high-scores option is expected both unchecked and disabled.
  EXPECT_FALSE(d.optionChecks[1]->isEnabled());
  EXPECT_FALSE(d.forceCenterCheck->isChecked());
  EXPECT_FALSE(d.backgroundPreview->pixmap().isNull());
  EXPECT_EQ(d.labels.size(), 3u);
  ASSERT_TRUE(d.freeImages.count(1));
  EXPECT_FALSE(d.freeImages[1]->pixmap().isNull());
  EXPECT_EQ(d.menuItems.size(), 1u);  // no items before the first page is left

  // Leaving page 0 is what builds the menu; menuItems already holds one label at index 0, so item
  // captions start at index 1.
  d.tabs->setCurrentIndex(1);
  EXPECT_EQ(ItemCaptions(), (std::vector<QString>{"New Game", "Load Game", "Options", "Open Website",
                                                  "Credits", "Help", "Exit Game"}));
  // The highlight starts on the first item, index 1. The selection bar sits at that item's top in
  // twips, and the item is drawn in the selection fore colour while the others keep the text
  // menu's fore colour.
  EXPECT_EQ(d.Highlighted(), 1);
  EXPECT_EQ(Twips(d.selectionBar).Top, Twips(d.menuItems[1]).Top);
  EXPECT_EQ(d.menuItems[1]->palette().color(QPalette::WindowText),
            ToQColor(session.Project.MenuSelForeColor));
  EXPECT_EQ(d.menuItems[2]->palette().color(QPalette::WindowText),
            ToQColor(session.Project.TextMenuLook.ForeColor));
  // The border's offset is ten twips per unit of border width, so width 2 puts the outline at 4150
  // - 20 = 4130.
  TwipRect box = Twips(d.menuBox), outline = Twips(d.menuBorder);
  EXPECT_EQ(box.Left, 4150);
  EXPECT_TRUE(d.menuBorder->isVisible());
  EXPECT_EQ(outline.Left, box.Left - 20);  // width 2
  EXPECT_EQ(outline.Width, box.Width + 50);

  // Leaving another page does not rebuild.
  QLabel* first = d.menuItems[1];
  // The same QLabel pointer at index 1 after leaving page 2 shows the items were not recreated.
  d.tabs->setCurrentIndex(2);
  EXPECT_EQ(d.menuItems[1], first);
}

TEST_F(MenuDesignerTest, NoCaptionIsCutInTheDesignerAndItsDialogs) {
  MenuDesignerWindow& d = OpenEditorPage();
  ExpectCaptionsFit(&d, "menu designer");
  // The label editor is built for the designer's label 2, and the music dialog from the session
  // alone.
  LabelEditorDialog label(d, 2);
  ExpectCaptionsFit(&label, "label editor");
  MenuFontDialog font(d);
  ExpectCaptionsFit(&font, "menu font");
  MusicDialog music(session);
  ExpectCaptionsFit(&music, "music");
}

TEST_F(MenuDesignerTest, BadSettingsDrawWithoutFailing) {
  ProjectModel& p = session.Project;
  // Each setting is broken before opening: size 0, a face named "0", a negative border width, and
  // an image with no picture whose tag names a missing file, with the uimages folder removed as
  // well.
  p.TextMenuLook.Size = 0;
  p.TextMenuLook.Name = "0";
  p.MenuBorderWidth = -5;
  p.MenuDesigner.Image(1)->HasPicture = false;
  p.MenuDesigner.Image(1)->Tag = "missing.png";
  fs::remove_all(app.Root() / "Res" / "uimages");
  MenuDesignerWindow& d = OpenEditorPage();
  // Opening repairs the size and face in the project itself to 14 and Verdana. The border width
  // stays -5 in the project and is drawn ten twips outside the box, as for width 1.
  EXPECT_EQ(p.TextMenuLook.Size, 14);
  EXPECT_EQ(p.TextMenuLook.Name, "Verdana");
  EXPECT_EQ(Twips(d.menuBorder).Left, Twips(d.menuBox).Left - 10);
  EXPECT_EQ(p.MenuBorderWidth, -5);
  EXPECT_TRUE(d.freeImages[1]->pixmap().isNull());
  // The preview timer is waited out before the list is read; with uimages gone the list stays
  // empty.
  EXPECT_TRUE(WaitFor([&] { return !d.previewTimer->isActive(); }));
  EXPECT_EQ(d.backgroundList->count(), 0);
}

TEST_F(MenuDesignerTest, BackgroundListAndAddingABackground) {
  MenuDesignerWindow& d = Open();
  // A non-picture file is written into uimages after opening. Once the list fills, it must leave
  // that file out and still show the demo's bitmap.
  std::ofstream(app.Root() / "Res" / "uimages" / "readme.txt") << "x";
  ASSERT_TRUE(WaitFor([&] { return d.backgroundList->count() > 0; }));
  EXPECT_TRUE(d.backgroundList->findItems("readme.txt", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(d.backgroundList->findItems("demo-logo.bmp", Qt::MatchExactly).isEmpty());

  // picks queues what the next two file dialogs return: a picture outside the project, then a text
  // file.
  picks = {PictureElsewhere("sky.png"), QString::fromStdString((app.Root() / "notes.txt").string())};
  d.AddBackgroundFile();
  EXPECT_EQ(Messages(), kImageAdded);
  EXPECT_EQ(boxes.shown.back().title, "Cool...");
  EXPECT_FALSE(d.backgroundList->findItems("sky.png", Qt::MatchExactly).isEmpty());
  // Adding a background lists it but does not select it as the project's background.
  EXPECT_EQ(session.Project.MenuBackground, "demo-menu-bg.bmp");
  d.AddBackgroundFile();  // not a picture: nothing, no message
  EXPECT_EQ(boxes.shown.size(), 1u);

  // Choosing by name sets the project's background, and the preview shows sky.png at 30 pixels
  // wide.
  d.ChooseBackground("sky.png");
  EXPECT_EQ(session.Project.MenuBackground, "sky.png");
  EXPECT_EQ(d.backgroundPreview->pixmap().width(), 30);
}

TEST_F(MenuDesignerTest, CloseIsRefusedWhileTheEditorRuns) {
  MenuDesignerWindow& d = Open();
  // While session.EditorLoaded is set the close is refused and the window stays visible; clearing
  // the flag lets the same call succeed.
  EXPECT_FALSE(d.close());
  EXPECT_TRUE(d.isVisible());
  session.EditorLoaded = false;
  EXPECT_TRUE(d.close());
}

// Hosts the designer in an EditorMainWindow whose MDI sub-windows are tracked by windows, with no
// desktop opener and the fixture's boxes and screen.
class MenuDesignerInEditorTest : public MenuDesignerTest {
 protected:
  NoDesktop opener;
  EditorWindows windows;
  std::unique_ptr<EditorMainWindow> main;

  void SetUp() override {
    MenuDesignerTest::SetUp();
    main = std::make_unique<EditorMainWindow>(session, windows, EditorSetup{&boxes, &opener, &screen, [] {}});
    // The designer is registered before the main window is shown so that ShowWindow can create it
    // by id.
    RegisterMenuDesigner(windows, *main, DesignerSetup());
    main->resize(1024, 740);
    main->show();
  }
  void TearDown() override {
    // EditorLoaded is cleared before the main window is destroyed, because the designer refuses to
    // close while the flag is set.
    session.EditorLoaded = false;
    main.reset();
  }
  MenuDesignerWindow* Designer() {
    // Null when no designer sub-window is open or it holds another widget.
    QMdiSubWindow* sub = windows.Instance(EditorWindowId::MenuDesigner);
    return sub ? qobject_cast<MenuDesignerWindow*>(sub->widget()) : nullptr;
  }
};

TEST_F(MenuDesignerInEditorTest, ReopenKeepsTheStoreAndShowsTheCanvasPage) {
  main->ShowWindow(EditorWindowId::MenuDesigner);
  QPointer<MenuDesignerWindow> first = Designer();
  ASSERT_TRUE(first);
  EXPECT_EQ(session.Popups.MenuDesigner(), first.data());
  // A label and a new exit caption are added before the reload. The second window then shows what
  // was kept: four labels, and "Quit" in both the item list and the built menu.
  first->NewLabel();
  session.Project.MenuStringExit = "Quit";
  first->reloadButton->click();
  MenuDesignerWindow* second = Designer();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first.data());
  // The reopened designer starts on the canvas page, index 1, so its menu is already built.
  EXPECT_EQ(second->tabs->currentIndex(), 1);
  EXPECT_EQ(second->labels.size(), 4u);
  EXPECT_EQ(second->itemLabels[3]->text(), "Quit");
  EXPECT_EQ(second->menuItems.back()->text(), "Quit");
  EXPECT_EQ(session.Project.MenuDesigner.LastImageIndex(), 1);
  EXPECT_TRUE(session.EditorLoaded);
  // The first window is deleted later, so deferred deletes are flushed before its QPointer is
  // expected null and the popup registry is expected to point at the second.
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
  // The designer's left edge is the hub parent's width converted to twips, plus 480, then
  // converted back to pixels.
  EXPECT_EQ(sub->x(), TwipsToPixelsX(PixelsToTwipsX(hub->parentWidget()->width()) + 480));
  EXPECT_GE(sub->y(), 0);
  // focusHolder takes the focus on opening, so no button starts focused.
  EXPECT_EQ(Designer()->focusWidget(), Designer()->focusHolder);
}

// On a small desktop the designer beside the hub runs past the work area; the
// author scrolls the area to reach its far side.
TEST_F(MenuDesignerInEditorTest, AWindowPastTheWorkAreaIsReachedByScrolling) {
  main->resize(800, 600);
  main->ShowHub();
  main->ShowWindow(EditorWindowId::MenuDesigner);
  QMdiSubWindow* sub = windows.Instance(EditorWindowId::MenuDesigner);
  ASSERT_TRUE(sub);
  QWidget* view = main->Area->viewport();
  // The window must run past the viewport's right edge, or there is nothing to scroll to.
  ASSERT_GT(sub->geometry().right(), view->width());
  QScrollBar* bar = main->Area->horizontalScrollBar();
  ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, 2000));
  // Each click lands in the bar's right part, one bar height plus 4 pixels from its end, to move
  // the area right. The loop stops at the maximum or after 50 clicks.
  for (int i = 0; i < 50 && bar->value() < bar->maximum(); ++i)
    Click(bar, QPoint(bar->width() - bar->height() - 4, bar->height() / 2));
  EXPECT_LE(sub->geometry().right(), view->width());
  EXPECT_GE(sub->geometry().left(), 0);
}

TEST_F(MenuDesignerInEditorTest, LoadingAProjectReopensAStandingDesigner) {
  main->ShowWindow(EditorWindowId::MenuDesigner);
  MenuDesignerWindow* first = Designer();
  ASSERT_TRUE(first);
  // The sub-window refuses to close while the editor is loaded, so the same designer remains.
  EXPECT_FALSE(windows.Instance(EditorWindowId::MenuDesigner)->close());
  EXPECT_EQ(Designer(), first);

  ProjectModel other;
  other.ProjectName = "Other";
  other.MenuStringNew = "Begin";
  session.Project = std::move(other);
  // ProjectOpened must replace the standing designer with one built from the moved-in project: its
  // first caption is Begin and it has no labels.
  main->ProjectOpened();
  MenuDesignerWindow* second = Designer();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->itemLabels[0]->text(), "Begin");
  EXPECT_TRUE(second->labels.empty());
  // A rename now changes the new project only.
  boxes.inputs = {QString("Go")};
  // Item 3 is the exit caption, as "Quit" showed earlier; the new name comes from the queued input
  // reply.
  second->RenameItem(3);
  EXPECT_EQ(session.Project.MenuStringNew, "Begin");
  EXPECT_EQ(session.Project.MenuStringExit, "Go");
}

}  // namespace
}  // namespace zel::testing
