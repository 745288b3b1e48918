// The tool designer window offscreen on three tools, the first holding one
// element of each kind: the load, the canvas, its mouse and keys, the popup
// menus and the action edit.
#include "tooldesign/tool_designer_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/files.h"
#include "core/settings.h"
#include "editor/editor_windows.h"
#include "editor/main_window.h"
#include "editor/session.h"
#include "platform/desktop_opener.h"
#include "platform/qt_screen_metrics.h"
#include "platform/screen.h"
#include "platform/textcodec.h"
#include "tests/fakes.h"
#include "tests/person_input.h"
#include "tests/platform/modal_driver.h"
#include "tooldesign/model/renderer.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// A scratch application folder with its Res folders.
class ScratchAppFolder {
 public:
  // Each run gets a folder named after its process id, and leftovers of an earlier run with the
  // same id are removed first. The app folder in use is kept so the destructor can put it back.
  ScratchAppFolder() {
    root_ = fs::temp_directory_path() / ("zel_tools_" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(root_);
    for (const char* d : {"Data", "Res/uimages", "Res/toolstyle"}) fs::create_directories(root_ / d);
    previous_ = AppFolder();
    SetAppFolder(root_.string());
  }
  // Restores the app folder before deleting the scratch tree. The error_code overload of
  // remove_all reports a failure instead of throwing from the destructor.
  ~ScratchAppFolder() {
    SetAppFolder(previous_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
  Text previous_;
};

// Fills one element row: the name is the kind plus "e" plus the row (row 4, "button", gives
// "buttone4"), the owner is "atool:" plus the tool, and the kind cell is the kind plus ":" plus
// the row. The cells go into columns 4 onward.
void Put(ProjectModel& p, int row, const char* tool, const char* kind, std::vector<Text> cells) {
  ElementRow& r = p.ElementTable[row];
  r[kElementNameColumn] = Text(kind) + "e" + std::to_string(row);
  r[kElementOwnerColumn] = Text("atool:") + tool;
  r[kElementKindColumn] = Text(kind) + ":" + std::to_string(row);
  for (size_t i = 0; i < cells.size(); ++i) r[4 + i] = cells[i];
}

// Bounds cells of the label layout: columns 13 to 16.
std::vector<Text> At(int left, int top, int width, int height, std::vector<Text> before = {}) {
  // Pads or cuts the leading cells to exactly nine, columns 4 to 12 once Put adds its offset of 4,
  // so the four bounds cells always land in columns 13 to 16.
  before.resize(9);
  before.push_back("left:" + std::to_string(left));
  before.push_back("top:" + std::to_string(top));
  before.push_back("width:" + std::to_string(width));
  before.push_back("height:" + std::to_string(height));
  return before;
}

// A designer on three tools, opened by Open() after SetUp has filled the project. It records each
// action edit the designer asks for and answers with actionReply.
class ToolDesignerWindowTest : public ::testing::Test {
 protected:
  ScratchAppFolder app;
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  std::vector<ActionEditorCall> calls;
  Text actionReply = "cancel";
  std::unique_ptr<ToolDesignerWindow> window;

  // The images are written first: bar.png becomes the title bar background, mid.png its stretcher,
  // and globe.png the picture that element 5's datafield names.
  void SetUp() override {
    QImage frame(194, 33, QImage::Format_RGB32);
    frame.fill(QColor(40, 60, 120));
    frame.save(QString::fromStdString((app.Root() / "Res" / "toolstyle" / "bar.png").string()));
    QImage stretch(8, 33, QImage::Format_RGB32);
    stretch.fill(QColor(60, 80, 140));
    stretch.save(QString::fromStdString((app.Root() / "Res" / "toolstyle" / "mid.png").string()));
    QImage pic(40, 30, QImage::Format_RGB32);
    pic.fill(Qt::darkGreen);
    pic.save(QString::fromStdString((app.Root() / "Res" / "uimages" / "globe.png").string()));

    ProjectModel& p = session.Project;
    p.ProjectName = "Test";
    p.ToolTable[1] = "Scanner";
    // Slot 2 is left blank, so the tool list shows three rows while the third one is slot 4, which
    // the first test checks through ToolRows.
    p.ToolTable[3] = "Mail";
    p.ToolTable[4] = "Bank";
    p.ToolsImageBg = "bar.png";
    p.ToolsImageStretcher = "mid.png";
    p.ToolsTitleLeft = 240;
    p.ToolsTitleTop = 100;
    p.ToolsBackColor = 0xE0E0E0;
    // Six entries separated by "//": File, -Exit=exit, Edit, -Cut=cut, -Copy=copy and
    // -Paste=paste. The first test expects six lines in the top menu box.
    p.TopMenuDefinition = "File//-Exit=exit//Edit//-Cut=cut//-Copy=copy//-Paste=paste";
    p.SideMenuCaption = "  Tools  ";
    p.ProjectVariables[1] = {"$score", "10"};
    Put(p, 1, "Scanner", "label",
        At(600, 760, 1500, 255,
           {"fontname:Verdana", "fontsize:9", "forecolor:0", "backstyle:1", "", "", "",
            "caption:Target host:"}));
    Put(p, 2, "Scanner", "text", At(2280, 700, 2400, 315, {"", "", "", "", "", "", "", "text:10.0.0.1"}));
    Put(p, 3, "Scanner", "list",
        At(600, 1300, 2535, 990, {"", "", "", "", "", "", "", "listitems:ftp//ssh//web//"}));
    Put(p, 4, "Scanner", "button",
        At(3480, 1300, 1455, 495,
           {"", "", "forecolor:16777215", "backcolor:8404992", "", "", "", "caption:Scan"}));
    p.ElementTable[4][kElementScriptColumn] = "action:PRINT [scan]`";
    Put(p, 5, "Scanner", "image", At(5400, 1300, 600, 450));
    p.ElementTable[5][17] = "datafield:globe.png";
    // The qonsole's cells are written without At, so its bounds stand in columns 11 to 14. The
    // size check still counts its bottom: 2640 + 1800 = 4440.
    Put(p, 6, "Scanner", "qonsole",
        {"", "", "forecolor:65280", "backcolor:0", "", "", "", "left:600", "top:2640", "width:5400",
         "height:1800", "commandlist:"});
    Put(p, 7, "Mail", "label", At(600, 760, 1500, 255, {"", "", "", "", "", "", "", "caption:Inbox"}));
    Put(p, 8, "Bank", "button", At(600, 760, 1455, 495, {"", "", "", "", "", "", "", "caption:Pay"}));
  }
  void TearDown() override { window.reset(); }

  ToolDesignerWindow& Open() {
    ToolDesignerSetup s;
    s.Boxes = &boxes;
    // Each request is recorded as it arrived, then actionReply is written into the call for the
    // designer to read back. The default "cancel" is used unless a test sets another reply.
    s.EditAction = [this](ActionEditorCall& call, ToolDesignerWindow&) {
      calls.push_back(call);
      call.ActionEditorText = actionReply;
    };
    window = std::make_unique<ToolDesignerWindow>(session, s);
    window->show();
    QApplication::processEvents();
    return *window;
  }
  // The element's centre in canvas coordinates, ready for the QTest mouse calls on the canvas.
  QPoint Centre(int index) { return window->Canvas()->ControlWidget(index)->geometry().center(); }
  const Text& Cell(int row, int col) { return session.Project.ElementTable[row][col]; }
};

// Tab 1 is expected to be current after the load, with the first tool, Scanner, drawn and its
// movers hidden.
TEST_F(ToolDesignerWindowTest, OpensOnTheToolCreatorWithTheFirstToolDrawn) {
  ToolDesignerWindow& w = Open();
  EXPECT_EQ(w.windowTitle(), "Tools");
  ASSERT_EQ(w.pageTabs->count(), 8);
  EXPECT_EQ(w.pageTabs->tabText(3), " Custom Variables");
  EXPECT_EQ(w.pageTabs->currentIndex(), 1);
  ASSERT_EQ(w.toolList->count(), 3);
  EXPECT_EQ(w.toolList->item(2)->text(), "Bank");
  // List row 2 maps to table slot 4 because the blank slot 2 is skipped.
  EXPECT_EQ(w.ToolRows[2].Slot, 4);
  EXPECT_EQ(w.Designer().SelectedTool, "Scanner");
  EXPECT_EQ(w.titleLabel->text(), "Scanner");
  for (int i = 1; i <= 6; ++i) {
    ASSERT_NE(w.Canvas()->ControlWidget(i), nullptr) << i;
    EXPECT_TRUE(w.Canvas()->ControlWidget(i)->isVisible()) << i;
    ASSERT_NE(w.Canvas()->MoverWidget(i), nullptr) << i;
    EXPECT_FALSE(w.Canvas()->MoverWidget(i)->isVisible()) << i;
  }
  EXPECT_EQ(w.Canvas()->ControlWidget(7), nullptr);
  // Shown with the blank a tool window puts before an opaque left-aligned caption.
  EXPECT_EQ(qobject_cast<QLabel*>(w.Canvas()->ControlWidget(1))->text(), " Target host:");
  ASSERT_NE(w.Canvas()->ControlWidget(3)->findChild<QListWidget*>(), nullptr);
  EXPECT_EQ(w.Canvas()->ControlWidget(3)->findChild<QListWidget*>()->count(), 3);
  EXPECT_FALSE(qobject_cast<QLabel*>(w.Canvas()->ControlWidget(5))->pixmap().isNull());
  EXPECT_EQ(w.Canvas()->ControlWidget(2)->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w.kindList->count(), 6);
  EXPECT_EQ(w.triggerList->item(6)->text(), "every60seconds");
  EXPECT_EQ(w.topMenuText->toPlainText().split('\n').size(), 6);
  EXPECT_EQ(w.variableList->item(0)->text(), "$score=10");
  EXPECT_FALSE(w.frameLeft->pixmap().isNull());
  // The caption box stores back what it shows, trimmed.
  EXPECT_EQ(session.Project.SideMenuCaption, "Tools");

  // Another tool: the canvas shows only its element.
  w.toolList->setCurrentRow(1);
  // Changing the current row alone switches the designer's tool, with no click needed.
  EXPECT_EQ(w.Designer().SelectedTool, "Mail");
  EXPECT_EQ(w.Canvas()->ControlWidget(1), nullptr);
  ASSERT_NE(w.Canvas()->ControlWidget(7), nullptr);
}

// The canvas shows the tool as its window in the game: the frame at the
// window's size, the caption in the title's font, pictures stretched,
// labels without a back style see-through, text inputs and lists in their
// boxes, and a canvas tall enough for the whole window.
// The demo opened on every page and every tool and saved without an edit:
// the file is the one shipped, byte for byte.
TEST_F(ToolDesignerWindowTest, TheDemoOpenedOnEveryPageAndToolSavesUnchanged) {
  // The shipped demo's settings.dat, read in binary so every line end is compared as stored.
  std::ifstream in(fs::path(ZEL_BIN_DIR) / "Data" / "Grey Relay" / "settings.dat", std::ios::binary);
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  session.Project = ProjectModel{};
  ReadProjectSettingsText(session.Project, "Grey Relay", shipped, FixedScreen{});
  ToolDesignerWindow& w = Open();
  // Each page is visited so that whatever a page does on showing runs before the save.
  for (int page = 0; page < w.pageTabs->count(); ++page) {
    w.pageTabs->setCurrentIndex(page);
    QApplication::processEvents();
  }
  w.pageTabs->setCurrentIndex(1);
  for (int row = 0; row < w.toolList->count(); ++row) {
    testing::ClickRow(w.toolList, row);
    QApplication::processEvents();
  }
  EXPECT_GE(w.toolList->count(), 3);
  // The built text lacks the file's final CRLF, so it is appended before comparing byte for byte.
  EXPECT_EQ(BuildSettingsText(session.Project) + "\r\n", shipped);
}

TEST_F(ToolDesignerWindowTest, TheCanvasShowsTheToolAsItsWindowInTheGame) {
  ToolDesignerWindow& w = Open();
  // Scanner's elements span 600 to 6000 across and 700 to 4440 down; the
  // title bar is 495 twips high (33 pixels), its right piece 2910 wide.
  const ToolWindowSize game = ToolWindowSizeFor(session.Project, "Scanner", 495, 2910);
  // Width is the rightmost edge plus the leftmost left: 6000 + 600.
  EXPECT_EQ(game.Width, 6600);
  // Height follows the same rule down (bottom 4440 plus top 700), less the 495 bar, plus 120: that
  // is 4765.
  EXPECT_EQ(game.Height, 4440 + 700 - 495 + 120);
  // The right piece sits flush with the window's right edge, and the stretcher fills the gap
  // between 720 twips in from each side.
  EXPECT_EQ(w.frameRight->geometry(), TwipsToPixelRect(6600 - 2910, 0, 2910, 495));
  EXPECT_EQ(w.frameStretch->geometry(), TwipsToPixelRect(720, 0, 6600 - 1440, 495));
  QWidget* edge = w.Canvas()->findChild<QWidget*>(QStringLiteral("windowEdge"));
  ASSERT_NE(edge, nullptr);
  EXPECT_TRUE(edge->isVisible());
  EXPECT_EQ(edge->geometry(), TwipsToPixelRect(0, 0, game.Width, game.Height));
  EXPECT_TRUE(w.titleLabel->font().bold());
  EXPECT_EQ(w.titleLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_TRUE(qobject_cast<QLabel*>(w.Canvas()->ControlWidget(5))->hasScaledContents());
  // The text input's box: 360 high for the 315 designed, the box 60 twips in.
  EXPECT_EQ(w.Canvas()->ControlWidget(2)->geometry(), TwipsToPixelRect(2280, 700, 2400, 435));
  auto* text = w.Canvas()->ControlWidget(2)->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(), "10.0.0.1");
  // The list is drawn 60 twips taller than designed: 990 becomes 1050.
  EXPECT_EQ(w.Canvas()->ControlWidget(3)->geometry(), TwipsToPixelRect(600, 1300, 2535, 1050));

  // Mail's label stores no back style: no box behind it, as in the game.
  ProjectModel& p = session.Project;
  // Moving Mail's label down to 9000 makes its window taller than the canvas's first height, which
  // the checks below rely on.
  p.ElementTable[7][13] = "left:600";
  p.ElementTable[7][14] = "top:9000";
  // Switching to Mail makes the designer draw its rows again, so the edited cells are picked up.
  w.toolList->setCurrentRow(1);
  QApplication::processEvents();
  EXPECT_FALSE(w.Canvas()->ControlWidget(7)->autoFillBackground());
  // Its window reaches below the canvas's first height: the canvas grows.
  const ToolWindowSize mail = ToolWindowSizeFor(p, "Mail", 495, 2910);
  EXPECT_GT(mail.Height, kCanvasDesignHeight);
  EXPECT_GE(w.Canvas()->height(), TwipsToPixelsY(mail.Height));
  EXPECT_TRUE(w.Canvas()->rect().contains(w.Canvas()->ControlWidget(7)->geometry()));
}

// The size the canvas frames is the size the game gives the window.
TEST(ToolWindowSize, IsTheSizeTheGameGivesTheWindow) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 4>> elements;  // left, top, width, height
    int32_t bar;                               // the title bar's height
    int32_t width, height;
  };
  // The first three cases trace the rule. For the example, width 4000 + 120 = 4120 and height 3000
  // + 600 - 480 + 120 = 3240. Case two is narrow (720 + 120 = 840), so the width is raised to 2910
  // + 720. Case three's top at INT32_MIN leaves only the bar's 495.
  const Case cases[] = {
      {"the play screen's example", {{120, 600, 3880, 600}, {2000, 2000, 1000, 1000}}, 480, 4120, 3240},
      {"narrower than the right piece and 720",
       {{120, 600, 600, 300}},
       495,
       2910 + 720,
       900 + 600 - 495 + 120},
      {"a top far above the others: no shorter than the title bar",
       {{120, -2147483647 - 1, 600, 300}, {120, 600, 600, 300}},
       495,
       2910 + 720,
       495},
      {"none", {}, 495, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProjectModel p;
    int row = 0;
    for (const auto& e : c.elements) {
      ElementRow& r = p.ElementTable[++row];
      r[kElementNameColumn] = "label" + std::to_string(row);
      r[kElementOwnerColumn] = "atool:Probe";
      r[kElementKindColumn] = "label:" + std::to_string(row);
      r[4] = "left:" + std::to_string(e[0]);
      r[5] = "top:" + std::to_string(e[1]);
      r[6] = "width:" + std::to_string(e[2]);
      r[7] = "height:" + std::to_string(e[3]);
    }
    // The owner cell reads "atool:Probe" while the tool is asked for as "probe", so the expected
    // nonzero sizes also require the name to match without regard to case.
    const ToolWindowSize size = ToolWindowSizeFor(p, "probe", c.bar, 2910);
    EXPECT_EQ(size.Width, c.width);
    EXPECT_EQ(size.Height, c.height);
  }
}

TEST_F(ToolDesignerWindowTest, ALabelsRightPressOpensItsMenu) {
  ToolDesignerWindow& w = Open();
  QStringList entries;
  // Queued before the press, so it runs once the popup's event loop is under way; it records each
  // entry, with separators as "-", and closes the menu.
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
      menu->close();
    }
  });
  QTest::mousePress(w.Canvas(), Qt::RightButton, {}, Centre(1));
  QTest::mouseRelease(w.Canvas(), Qt::RightButton, {}, Centre(1));
  QApplication::processEvents();
  EXPECT_EQ(entries, (QStringList{"&Edit Text", "-", "&Set Font...", "&Toggle Transparency", "-",
                                  "&Copy Properties", "&Paste Properties"}));
  EXPECT_EQ(w.Designer().PopupElement, 1);

  // The entry calls back into the designer: the label turns transparent.
  session.Popups.Dispatch(PopupEntry::ToggleLabelTransparency);
  EXPECT_EQ(Cell(1, 7), "backstyle:0");
  EXPECT_FALSE(w.Canvas()->ControlWidget(1)->autoFillBackground());
}

TEST_F(ToolDesignerWindowTest, MoverDropsSnapToTheGrid) {
  ToolDesignerWindow& w = Open();
  // Dropped at 1119, 250 and expected on the grid at 40 + 120 n. Left 1119 lies in the cell from
  // 1000, since 1120 starts the next one, and top 250 lies in the cell from 160, so the drop falls
  // to the cell's start rather than the nearest grid line.
  w.MoverDropped(1, 1119, 250);
  EXPECT_EQ(Cell(1, 13), "left:1000");
  EXPECT_EQ(Cell(1, 14), "top:160");
  EXPECT_EQ(w.Canvas()->MoverWidget(1)->geometry().topLeft(), TwipsToPixelRect(1000, 160, 1, 1).topLeft());
  EXPECT_EQ(w.Canvas()->ControlWidget(1)->pos(), TwipsToPixelRect(1000, 160, 1, 1).topLeft());
  EXPECT_TRUE(w.Canvas()->DeleteButtonWidget()->isVisible());

  // Dragged with the mouse: shown movers follow it and snap on release.
  w.showMoversOption->click();
  QWidget* mover = w.Canvas()->MoverWidget(2);
  ASSERT_TRUE(mover->isVisible());
  const QPoint grab = mover->geometry().center();
  QTest::mousePress(w.Canvas(), Qt::LeftButton, {}, grab);
  QTest::mouseMove(w.Canvas(), grab + QPoint(40, 20));
  QTest::mouseRelease(w.Canvas(), Qt::LeftButton, {}, grab + QPoint(40, 20));
  // The mouse drag lands on a pixel position, so only the grid is checked: each place, less 40,
  // divides by 120.
  const double left = std::stod(ElementCellValue(Cell(2, 13)).data());
  const double top = std::stod(ElementCellValue(Cell(2, 14)).data());
  EXPECT_GT(left, 2280);
  EXPECT_EQ(static_cast<int>(left - 40) % 120, 0);
  EXPECT_EQ(static_cast<int>(top - 40) % 120, 0);
}

TEST_F(ToolDesignerWindowTest, RubberBandAndArrowsMoveTheGroup) {
  ToolDesignerWindow& w = Open();
  const QPoint from = TwipsToPixelRect(300, 500, 1, 1).topLeft();
  const QPoint to = TwipsToPixelRect(5000, 2400, 1, 1).topLeft();
  // A click, then a double click, starts the rectangle, which follows the mouse to `to`; the press
  // at `to` then fixes it.
  QTest::mousePress(w.Canvas(), Qt::LeftButton, {}, from);
  QTest::mouseRelease(w.Canvas(), Qt::LeftButton, {}, from);
  QTest::mouseDClick(w.Canvas(), Qt::LeftButton, {}, from);
  QTest::mouseMove(w.Canvas(), to);
  QApplication::processEvents();
  ASSERT_TRUE(w.Canvas()->RectangleWidget()->isVisible());
  QTest::mousePress(w.Canvas(), Qt::LeftButton, {}, to);  // locks it
  QTest::mouseRelease(w.Canvas(), Qt::LeftButton, {}, to);
  EXPECT_EQ(w.Designer().Canvas().Selection.Tag, "lock");
  const QPoint labelAt = w.Canvas()->ControlWidget(1)->pos();

  w.Canvas()->setFocus();
  // Right arrow moves every element inside the locked rectangle by one 120-twip cell: 600 goes to
  // 720, 2280 to 2400, and 3480 to 3600.
  QTest::keyClick(w.Canvas(), Qt::Key_Right);
  // Label, text, list and button lie inside; image and qonsole do not.
  EXPECT_EQ(Cell(1, 13), "left:720");
  EXPECT_EQ(Cell(2, 13), "left:2400");
  EXPECT_EQ(Cell(4, 13), "left:3600");
  EXPECT_EQ(Cell(5, 13), "left:5400");
  EXPECT_EQ(w.Canvas()->ControlWidget(1)->pos(), labelAt + QPoint(TwipsToPixelsX(120), 0));
  EXPECT_FALSE(w.adjustingLabel->isVisible());
  // On another page the keys do nothing.
  w.pageTabs->setCurrentIndex(3);
  QTest::keyClick(w.variableList, Qt::Key_Right);
  EXPECT_EQ(Cell(1, 13), "left:720");
}

// Pixels of the canvas as the author sees them.
int CountPixels(const QImage& img, const QRect& r, const std::function<bool(QColor)>& take) {
  // Clamps the rectangle to the image and counts inclusively, so right() and bottom() are counted.
  // A rectangle wholly outside the image counts 0.
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
      if (take(img.pixelColor(x, y))) ++n;
  return n;
}

TEST_F(ToolDesignerWindowTest, MoversStayVisibleOverLabelsAfterADrop) {
  ToolDesignerWindow& w = Open();
  // A second opaque label in the way, where the first one's mover will land.
  Put(session.Project, 9, "Scanner", "label",
      At(3400, 2200, 1500, 255, {"", "", "", "backstyle:1", "", "", "", "caption:Cover"}));
  // Switching away and back redraws Scanner, so the row 9 added after the load gets widgets.
  w.toolList->setCurrentRow(1);
  w.toolList->setCurrentRow(0);
  w.showMoversOption->click();
  QWidget* mover = w.Canvas()->MoverWidget(1);
  ASSERT_TRUE(mover->isVisible());
  const QPoint grab = mover->geometry().center();
  // Keeps the grab's offset inside the mover, so its top left lands at 4000, 2200. Both are grid
  // points (40 + 120 × 33 and 40 + 120 × 18), so the snap keeps them.
  const QPoint drop = TwipsToPixelRect(4000, 2200, 1, 1).topLeft() + (grab - mover->pos());
  QTest::mousePress(w.Canvas(), Qt::LeftButton, {}, grab);
  QTest::mouseMove(w.Canvas(), drop);
  QTest::mouseRelease(w.Canvas(), Qt::LeftButton, {}, drop);
  QApplication::processEvents();
  ASSERT_EQ(Cell(1, 13), "left:4000");
  ASSERT_EQ(Cell(1, 14), "top:2200");

  const QImage shot = w.Canvas()->grab().toImage();
  // The pixel test for the mover colour; more than half of each mover's area has to show it.
  auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };
  // Both movers show over the labels: the dropped one over the label it
  // landed on, the other over its own label that the drop wrote again.
  for (int i : {1, 9}) {
    const QRect r = w.Canvas()->MoverWidget(i)->geometry();
    EXPECT_GT(CountPixels(shot, r, yellow), r.width() * r.height() / 2) << i;
    // HitAt at the mover's centre is expected to report the mover, not the label under it.
    EXPECT_EQ(w.Canvas()->HitAt(r.center()).Index, i);
    EXPECT_TRUE(w.Canvas()->HitAt(r.center()).Mover);
  }
  // A nudge writes the row again: still in front.
  QTest::mouseMove(w.Canvas(), w.Canvas()->MoverWidget(9)->geometry().center());
  w.Canvas()->setFocus();
  QTest::keyClick(w.Canvas(), Qt::Key_Right, Qt::ShiftModifier);
  QApplication::processEvents();
  const QImage after = w.Canvas()->grab().toImage();
  const QRect r = w.Canvas()->MoverWidget(9)->geometry();
  EXPECT_GT(CountPixels(after, r, yellow), r.width() * r.height() / 2);
}

TEST_F(ToolDesignerWindowTest, SelectionOutlineShowsOnBlackAndWhiteTools) {
  // Both extremes of the back colour; an outline drawn in one fixed colour would vanish on one of
  // them.
  for (int32_t back : {0x000000, 0xFFFFFF}) {
    SCOPED_TRACE(back);
    window.reset();
    session.Project.ToolsBackColor = back;
    ToolDesignerWindow& w = Open();
    // An empty part of the canvas, right of the tool's window (6600 wide).
    const QPoint from = TwipsToPixelRect(6800, 500, 1, 1).topLeft();
    const QPoint to = TwipsToPixelRect(7800, 2400, 1, 1).topLeft();
    QTest::mousePress(w.Canvas(), Qt::LeftButton, {}, from);
    QTest::mouseRelease(w.Canvas(), Qt::LeftButton, {}, from);
    QTest::mouseDClick(w.Canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(w.Canvas(), to);
    QTest::mousePress(w.Canvas(), Qt::LeftButton, {}, to);
    QTest::mouseRelease(w.Canvas(), Qt::LeftButton, {}, to);
    QApplication::processEvents();
    ASSERT_TRUE(w.Canvas()->RectangleWidget()->isVisible());
    const QRect band = w.Canvas()->RectangleWidget()->geometry();
    ASSERT_GT(band.width(), 20);
    const QImage shot = w.Canvas()->grab().toImage();
    const QColor tool = ToQColor(back);
    // A pixel stands out when its RGB differs from the tool's back colour at all.
    auto differs = [&](QColor c) { return c.rgb() != tool.rgb(); };
    // Each edge of the outline has pixels that stand out from the tool.
    for (const QRect& edge :
         {QRect(band.left(), band.top(), band.width(), 1), QRect(band.left(), band.bottom(), band.width(), 1),
          QRect(band.left(), band.top(), 1, band.height()),
          QRect(band.right(), band.top(), 1, band.height())})
      EXPECT_GT(CountPixels(shot, edge, differs), (edge.width() + edge.height()) / 4);
    // Inside, the tool shows through.
    EXPECT_EQ(CountPixels(shot, band.adjusted(3, 3, -3, -3), differs), 0);
  }
}

TEST_F(ToolDesignerWindowTest, ButtonClickEditsItsAction) {
  ToolDesignerWindow& w = Open();
  // This becomes the action editor's answer, stored into the button's row once the click is
  // handled.
  actionReply = "PRINT [done]`";
  QTest::mouseClick(w.Canvas(), Qt::LeftButton, {}, Centre(4));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].ActionEditorText, "action:PRINT [scan]`");
  // The call carries the stored cell, key included, and the mode "4" for the clicked button.
  EXPECT_EQ(calls[0].ActionEditorMode, "4");
  EXPECT_EQ(Cell(4, 20), "PRINT [done]`");
  // Moving over it shows its name and action.
  QTest::mouseMove(w.Canvas(), Centre(4));
  EXPECT_EQ(w.elementName->text(), "buttone4");
  // The hover box shows the stored backtick as a line end.
  EXPECT_EQ(w.elementActions->text(), "PRINT [done]\n");
  QTest::mouseClick(w.Canvas(), Qt::LeftButton, {}, Centre(1));  // a label: nothing
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ToolDesignerWindowTest, DeleteKeyOnTheToolListRemovesTheRow) {
  ToolDesignerWindow& w = Open();
  // Answers in order: Yes to the delete question, then Ok to the note that follows.
  boxes.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
  testing::ClickRow(w.toolList, 1);
  ASSERT_EQ(testing::Focused(), w.toolList);
  testing::Key(Qt::Key_Delete);
  EXPECT_EQ(w.toolList->count(), 2);
  EXPECT_EQ(session.Project.ToolTable[3], "");
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, "Note");
  // The deleted tool's element row keeps its owner cell.
  EXPECT_EQ(Cell(7, 1), "atool:Mail");
}

TEST_F(ToolDesignerWindowTest, VariablesPageRefillsAndSplitsTheClickedLine) {
  ToolDesignerWindow& w = Open();
  // Added after the load; switching to page 3 is expected to refill the list, giving two lines.
  session.Project.ProjectVariables[2] = {"$url", "a=b"};
  w.pageTabs->setCurrentIndex(3);
  ASSERT_EQ(w.variableList->count(), 2);
  QListWidgetItem* url = w.variableList->findItems("$url=a=b", Qt::MatchExactly).value(0);
  ASSERT_NE(url, nullptr);
  w.variableList->setCurrentItem(url);
  w.VariableListClick();
  EXPECT_EQ(w.variableName->text(), "$url");
  // The line splits at its first '=': "$url=a=b" gives the name "$url" and the value "a=b".
  EXPECT_EQ(w.variableValue->text(), "a=b");
}

TEST_F(ToolDesignerWindowTest, BadRowsStillOpen) {
  ProjectModel& p = session.Project;
  // Every seventh slot up to 99 is blank; the rest hold generated names, and slot 1 is Scanner
  // again.
  for (int i = 1; i <= 99; ++i) p.ToolTable[i] = i % 7 == 0 ? "" : "tool" + std::to_string(i);
  p.ToolTable[1] = "Scanner";
  // 501 rows of every kind, including an unknown "gizmo" and a blank one. Each has huge or
  // negative bounds, width 1 << 30, unusable font and colour values, and every fourth row has a
  // datafield path outside the image folder.
  for (int r = 9; r <= 509; ++r) {
    const char* kinds[] = {"label", "text", "list", "button", "image", "qonsole", "gizmo", ""};
    Put(p, r, "Scanner", kinds[r % 8],
        At(r % 3 == 0 ? 1000000000 : -5000, r % 5 == 0 ? -1000000000 : 300, 1 << 30, 400,
           {"fontname:NoSuchFont", "fontsize:1e9", "forecolor:99999999999", "backcolor:-7", "", "", "",
            "caption:x"}));
    if (r % 4 == 0) p.ElementTable[r][17] = "datafield:../../etc/passwd.png";
  }
  p.ElementTable[400][kElementNameColumn].clear();
  p.ElementTable[401][kElementKindColumn].clear();
  ToolDesignerWindow& w = Open();
  EXPECT_EQ(w.Designer().SelectedTool, "Scanner");
  // Over 300 controls are expected from the 501 rows; the designer must still show most of them.
  EXPECT_GT(w.Designer().Canvas().ControlCount(), 300);
  for (int i = 1; i <= kElementRows; ++i)
    if (QWidget* c = w.Canvas()->ControlWidget(i)) {
      // However far off the stored bounds are, each drawn widget stays within 200000 pixels across
      // and wide.
      EXPECT_LE(std::abs(c->x()), 200000) << i;
      EXPECT_LE(c->width(), 200000) << i;
    }
  EXPECT_EQ(Cell(9, 13), "left:1000000000");  // rows untouched
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ToolDesignerWindowTest, PopupEditsGoThroughTheSharedDialogs) {
  ToolDesignerWindow& w = Open();
  ASSERT_EQ(w.Designer().ElementRightPress(1), Family::Label);
  // Set up before the call that opens the dialog: it edits the text and accepts once the dialog
  // turns modal.
  testing::WhenModal<TextEditorDialog>([](TextEditorDialog* d) {
    d->textEdit->setPlainText(QStringLiteral("Host:port"));
    d->Accept();
  });
  w.SetTextLabel();
  EXPECT_EQ(qobject_cast<QLabel*>(w.Canvas()->ControlWidget(1))->text(), " Host:port");
  // Stored without the leading blank the label shows.
  EXPECT_EQ(Cell(1, 11), "caption:Host:port");

  // A cancelled font dialog leaves the element as it was.
  const ElementRow before = session.Project.ElementTable[1];
  // Toggles bold and then cancels, so a dialog that wrote on any change would show up as a changed
  // row.
  testing::WhenModal<FontDialog>([](FontDialog* d) {
    d->boldCheck->setChecked(!d->boldCheck->isChecked());
    d->cancelButton->click();
  });
  w.SetFontLabel();
  EXPECT_EQ(session.Project.ElementTable[1], before);
}

// An element's face this machine lacks stays through "Set Font..." saved
// with only the size changed; the size is taken.
TEST_F(ToolDesignerWindowTest, AnElementsMissingFaceStaysThroughTheFontDialog) {
  // Column 4 is the label's fontname cell, holding a face this machine does not have.
  session.Project.ElementTable[1][4] = "fontname:Zelvorn Missing Face";
  ToolDesignerWindow& w = Open();
  QTest::mousePress(w.Canvas(), Qt::RightButton, {}, Centre(1));
  QTest::mouseRelease(w.Canvas(), Qt::RightButton, {}, Centre(1));
  QApplication::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* setFont = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == QStringLiteral("&Set Font...")) setFont = a;
  ASSERT_NE(setFont, nullptr);
  QString listed;
  // Records the face the dialog lists, picks size 24 and saves; the menu entry is clicked below to
  // open it.
  testing::WhenModal<FontDialog>([&](FontDialog* d) {
    listed = d->faceList->currentItem() ? d->faceList->currentItem()->text() : QString();
    const QList<QListWidgetItem*> size = d->sizeList->findItems(QStringLiteral("24"), Qt::MatchExactly);
    ASSERT_FALSE(size.isEmpty());
    testing::ClickRow(d->sizeList, d->sizeList->row(size.first()));
    testing::Click(d->saveButton);
  });
  testing::Click(menu, menu->actionGeometry(setFont).center());
  EXPECT_EQ(listed, "Zelvorn Missing Face");
  EXPECT_EQ(Cell(1, 4), "fontname:Zelvorn Missing Face");
  EXPECT_EQ(Cell(1, 5), "fontsize:24");
}

// A hand-edited list row: its items stand in two cells with a text cell
// between them. The canvas shows every item with the entry selected, and
// the row its list editor writes back keeps them all and the selection.
TEST_F(ToolDesignerWindowTest, AListOfTwoItemCellsShowsAndKeepsEveryItemAndItsSelection) {
  ProjectModel& p = session.Project;
  // Row 9 on Mail: "listitems:a//b", then "text:b", then "listitems:c\\d". The canvas is expected
  // to show four items, so "\\" also splits items there.
  Put(p, 9, "Mail", "list", {"listitems:a//b", "text:b", "listitems:c\\\\d"});
  p.ElementTable[9][13] = "left:600";
  p.ElementTable[9][14] = "top:1200";
  p.ElementTable[9][15] = "width:2000";
  p.ElementTable[9][16] = "height:1500";
  ToolDesignerWindow& w = Open();
  testing::ClickRow(w.toolList, 1);
  QApplication::processEvents();
  ASSERT_EQ(w.Designer().SelectedTool, "Mail");
  auto shown = [&] {
    QStringList items;
    auto* list = w.Canvas()->ControlWidget(9)->findChild<QListWidget*>();
    for (int i = 0; list && i < list->count(); ++i) items << list->item(i)->text();
    // -2 marks a missing list, unlike -1 for a list with nothing selected; row 1 is "b", the entry
    // the text cell names.
    return std::pair{items, list ? list->currentRow() : -2};
  };
  EXPECT_EQ(shown(), (std::pair{QStringList{"a", "b", "c", "d"}, 1}));

  // Closes the popup the right press opens; the list editor is reached by dispatching below
  // instead.
  QTimer::singleShot(0, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  QTest::mousePress(w.Canvas(), Qt::RightButton, {}, Centre(9));
  QTest::mouseRelease(w.Canvas(), Qt::RightButton, {}, Centre(9));
  QApplication::processEvents();
  ASSERT_EQ(w.Designer().PopupElement, 9);
  testing::WhenModal<ListEditorDialog>([](ListEditorDialog* d) { d->okButton->click(); });
  session.Popups.Dispatch(PopupEntry::SetListItems);
  // The editor writes one merged list into column 11 and the text into column 12, ending every
  // item with "//".
  EXPECT_EQ(Cell(9, 11), "listitems:a//b//c//d//");
  EXPECT_EQ(Cell(9, 12), "text:b");
  // None of the other cells may still hold a listitems or text key, so the row keeps a single copy
  // of each.
  for (int col : {4, 5, 6, 17, 18, 19, 21}) {
    EXPECT_NE(ElementCellKey(Cell(9, col)), "listitems") << col;
    EXPECT_NE(ElementCellKey(Cell(9, col)), "text") << col;
  }
  EXPECT_EQ(shown(), (std::pair{QStringList{"a", "b", "c", "d"}, 1}));
}

TEST_F(ToolDesignerWindowTest, TheMenuFlagsFollowTheBoxesAfterTheLoad) {
  session.Project.SideMenuOn = true;
  session.Project.TopMenuOn = false;
  ToolDesignerWindow& w = Open();
  // The boxes show the stored flags, and the previews follow them: side shown, top hidden.
  EXPECT_TRUE(w.sideMenuCheck->isChecked());
  EXPECT_FALSE(w.toolsPreview->isHidden());
  EXPECT_TRUE(w.topMenuPreview->isHidden());
  EXPECT_TRUE(session.Project.SideMenuOn);
  EXPECT_FALSE(session.Project.TopMenuOn);
}

// The picker and the Qombo dialog draw with the same view, their labels
// fitting their captions.
TEST_F(ToolDesignerWindowTest, TheViewDrawsAPickersCanvas) {
  DesignCanvas canvas;
  // The tool is named "scanner" while the table holds "Scanner"; controls 1 and 6 are still
  // expected to be drawn.
  DrawToolRows(session.Project, "scanner", RenderRules::Picker(), canvas);
  DesignCanvasView view(canvas);
  // With following off, the view keeps its own 600 by 400 size rather than the canvas's.
  view.SetFollowCanvasSize(false);
  view.resize(600, 400);
  view.Sync();
  view.show();
  auto* label = qobject_cast<QLabel*>(view.ControlWidget(1));
  ASSERT_NE(label, nullptr);
  // Under picker rules a label takes its size hint instead of its stored bounds, and no movers are
  // made.
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_EQ(view.MoverWidget(1), nullptr);
  EXPECT_NE(view.ControlWidget(6), nullptr);
  EXPECT_EQ(view.size(), QSize(600, 400));
}

// An opener that does nothing, so the editor window can be built without reaching the desktop.
struct NoDesktop : DesktopOpener {
  void OpenFolder(std::string_view) override {}
  void OpenTextFile(std::string_view) override {}
};

TEST_F(ToolDesignerWindowTest, TheHubReusesTheWindowUntilItCloses) {
  NoDesktop opener;
  QtScreenMetrics screen{QSize(1024, 768)};
  EditorWindows windows;
  EditorMainWindow main(session, windows, EditorSetup{&boxes, &opener, &screen, [] {}});
  RegisterToolDesigner(windows, main, {.Boxes = &boxes});
  main.show();
  main.ShowWindow(EditorWindowId::ToolsAndMenus);
  QMdiSubWindow* sub = windows.Instance(EditorWindowId::ToolsAndMenus);
  ASSERT_NE(sub, nullptr);
  QPointer<ToolDesignerWindow> first = qobject_cast<ToolDesignerWindow*>(sub->widget());
  ASSERT_TRUE(first);
  // A second ShowWindow must return the same subwindow, not open another one.
  main.ShowWindow(EditorWindowId::ToolsAndMenus);
  EXPECT_EQ(windows.Instance(EditorWindowId::ToolsAndMenus), sub);
  // Slot 5 filled while the first window is open; only a fresh load lists it.
  session.Project.ToolTable[5] = "Radio";
  sub->close();
  QApplication::processEvents();
  main.ShowWindow(EditorWindowId::ToolsAndMenus);
  auto* second = qobject_cast<ToolDesignerWindow*>(windows.Instance(EditorWindowId::ToolsAndMenus)->widget());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->toolList->count(), 4);  // loaded again
  // A project loaded meanwhile closes it.
  emit main.ProjectLoaded();
  QApplication::processEvents();
  EXPECT_EQ(windows.Instance(EditorWindowId::ToolsAndMenus), nullptr);
}

TEST_F(ToolDesignerWindowTest, TheHubShowsTheWholeWindow) {
  NoDesktop opener;
  QtScreenMetrics screen{QSize(1024, 768)};
  EditorWindows windows;
  EditorMainWindow main(session, windows, EditorSetup{&boxes, &opener, &screen, [] {}});
  RegisterToolDesigner(windows, main, {.Boxes = &boxes});
  main.resize(1024, 740);
  main.show();
  main.ShowWindow(EditorWindowId::ToolsAndMenus);
  QMdiSubWindow* sub = windows.Instance(EditorWindowId::ToolsAndMenus);
  ASSERT_NE(sub, nullptr);
  // Designed at 13260 by 9000 twips; one pixel is allowed for rounding.
  EXPECT_GE(sub->widget()->width(), TwipsToPixelsX(13260) - 1);
  EXPECT_GE(sub->widget()->height(), TwipsToPixelsY(9000) - 1);
}

}  // namespace
}  // namespace zel
