// The menu screen's dynamics on the menu designer's canvas: boxes from the
// preview's reload, "New Dynamic" on the canvas, the popup's two entries.
#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <deque>

#include "dynamics/screen_dynamics.h"
#include "editor/session.h"
#include "menudesign/menu_dynamics.h"
#include "platform/qt_screen_metrics.h"
#include "platform/twip_geometry.h"
#include "tests/game/harness.h"

namespace zel::testing {
namespace {

// Fixture for the menu designer's canvas. It uses project "Menus" with a 15360 x 11520 design
// screen, and a placement whose two prompts are answered from the `records` and `positions`
// queues. Each test calls Open before it asks the placement for boxes.
class MenuDynamicsTest : public ::testing::Test {
 protected:
  TempApp app;
  fakes::LogDevice device;
  EditorSession session{&device};
  ScriptedMessageBoxes boxes;
  QtScreenMetrics screen{QSize(1024, 768)};
  // Scripted prompt answers, consumed oldest first. A test fills a queue just before the action
  // that prompts.
  std::deque<Text> records, positions;
  // The first callback answers the new-dynamic record prompt and the second the position prompt.
  // Both ignore the parent widget they are given.
  MenuDesignerPlacement placement{MenuDynamicsSetup{[this](QWidget*) { return Next(records); },
                                                    [this](QWidget*) { return Next(positions); }}};
  std::unique_ptr<MenuDesignerWindow> window;

  // An empty queue gives a default Text instead of failing, so an unscripted prompt gets a blank
  // answer.
  static Text Next(std::deque<Text>& q) {
    if (q.empty()) return {};
    Text t = q.front();
    q.pop_front();
    return t;
  }
  // Slot 2 is a "maindynamic" and must stay off the menu canvas. Slots 5 and 9 are menu dynamics,
  // so the canvas should show exactly two boxes.
  void SetUp() override {
    session.Project.ProjectName = "Menus";
    session.Project.OriginWidth = "15360";
    session.Project.OriginHeight = "11520";
    session.Project.DynamicTable[2] = "maindynamic:image:1500:750:0:0:a.bmp";
    session.Project.DynamicTable[5] = "menudynamic:image:1500:750:15360:0:b.bmp";
    session.Project.DynamicTable[9] = "menudynamic:shape:600:300:0:0:100:0:65535";
  }
  // The window holds pointers to the session, placement, screen and message boxes, so it goes
  // first.
  void TearDown() override { window.reset(); }
  // The window is given the scripted boxes, the fixed 1024 x 768 screen and the placement. Tab 1
  // is the canvas page, and ReloadMenu builds its boxes. The reference stays valid until TearDown
  // or the next Open.
  MenuDesignerWindow& Open() {
    MenuDesignerSetup s;
    s.Boxes = &boxes;
    s.Screen = &screen;
    s.Dynamics = &placement;
    window = std::make_unique<MenuDesignerWindow>(session, s);
    window->show();
    window->tabs->setCurrentIndex(1);
    window->ReloadMenu();
    return *window;
  }
};

// Box 1 is slot 5 and box 2 is slot 9, so boxes are numbered from 1 in slot order and slot 2 is
// skipped. Slot 5's left of 15360 equals the origin width, so it maps to the canvas width within
// one twip.
TEST_F(MenuDynamicsTest, ReloadShowsMenuDynamicsOnTheCanvas) {
  MenuDesignerWindow& w = Open();
  DynamicPlacement& p = placement.On(w);
  ASSERT_EQ(p.Boxes().size(), 2u);
  EXPECT_EQ(p.Mockup(), w.canvas);
  EXPECT_EQ(p.Box(1)->property("Tag").toString(), QStringLiteral("5"));
  EXPECT_EQ(p.Box(2)->property("Tag").toString(), QStringLiteral("9"));
  EXPECT_EQ(p.Box(1)->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
  // Field 5 at the screen's right edge lands at the canvas's right edge.
  EXPECT_NEAR(Twips(p.Box(1)).Left, Twips(w.canvas).Width, 1);
  // Reloading again builds the boxes anew, numbered from 1.
  w.ReloadMenu();
  // Still two and not four: a reload replaces the boxes rather than appending to them.
  EXPECT_EQ(p.Boxes().size(), 2u);
  EXPECT_EQ(p.Box(1)->property("Tag").toString(), QStringLiteral("5"));
}

// The canvas keeps slots 5 and 9 only, dropping the capitalised 7 and 8. The game, loaded from the
// same table, must then count the same two menu dynamics.
TEST_F(MenuDynamicsTest, CanvasShowsTheDynamicsTheMenuScreenBuilds) {
  // Field 1 written with capitals: loaded and saved, but the menu screen
  // builds only an exact "menudynamic", and so must its preview.
  session.Project.DynamicTable[7] = "Menudynamic:shape:600:300:600:0:100:0:255";
  session.Project.DynamicTable[8] = "MENUDYNAMIC:shape:600:300:1200:0:100:0:255";
  std::vector<Text> canvas;
  for (const auto& [number, box] : placement.On(Open()).Boxes())
    canvas.push_back(box->property("Tag").toString().toStdString());
  EXPECT_EQ(canvas, (std::vector<Text>{"5", "9"}));

  // The game's project file carries the same origin and every non-empty slot in slot order, so
  // both sides read identical records.
  std::vector<Text> lines = {"originwidth:15360", "originheight:11520", "[dynamics]"};
  // The table is indexed from 1 up to Size inclusive.
  for (int slot = 1; slot <= session.Project.DynamicTable.Size; ++slot)
    if (!session.Project.DynamicTable[slot].empty()) lines.push_back(session.Project.DynamicTable[slot]);
  app.Project("Menus", lines);
  MenuScreenDynamics hook;
  TestGame game;
  game.runtime.SetDynamics(&hook);
  ASSERT_TRUE(game.runtime.ShowMenu());
  EXPECT_EQ(game.Menu().MenuDynamicCount, static_cast<int32_t>(canvas.size()));
}

// The border is set at 120,60 with width 3. Slot 9's shape box, 600 x 300 at 0,0, covers the
// border's corner. So the pixel just inside that corner shows the box's colour only when the
// dynamic is stacked in front.
TEST_F(MenuDynamicsTest, DynamicsLieInFrontOfTheMenuAsOnTheMenuScreen) {
  // The text menu's red border runs across the shape dynamic's box.
  session.Project.MenuBorder = true;
  session.Project.MenuBorderWidth = 3;
  session.Project.MenuBorderColor = 255;
  session.Project.MenuBoxLeft = 120;
  session.Project.MenuBoxTop = 60;
  MenuDesignerWindow& w = Open();
  QFrame* shape = placement.On(w).Box(2);
  ASSERT_NE(shape, nullptr);
  const QRect border = w.menuBorder->geometry();
  // Without this precondition the pixel check below would prove nothing about stacking.
  ASSERT_TRUE(w.menuBorder->isVisible() && shape->geometry().contains(border.topLeft() + QPoint(1, 1)));
  const QImage canvas = w.canvas->grab().toImage();
  EXPECT_EQ(canvas.pixelColor(border.topLeft() + QPoint(1, 1)), QColor(0x80, 0xFF, 0xFF))
      << "the shape's box, not the border";
}

// The scripted record "dynamic:text:..." lands in slot 1, the only empty slot below 2, stored with
// "menudynamic" as its first field. Its box gets number 3, after the two from the reload.
TEST_F(MenuDynamicsTest, NewDynamicAndThePopupEntries) {
  MenuDesignerWindow& w = Open();
  records = {"dynamic:text:1200:300:0:0"};
  w.newDynamicButton->click();
  EXPECT_EQ(session.Project.DynamicTable[1], "menudynamic:text:1200:300:0:0");
  DynamicPlacement& p = placement.On(w);
  ASSERT_NE(p.Box(3), nullptr);
  EXPECT_EQ(p.Box(3)->property("Tag").toString(), QStringLiteral("1"));

  // Popup slot 2 is canvas box 2, which is table slot 9. QuantumLock stores that record and the
  // scripted position answer, joined by the separator shown, in lock slot 1.
  session.Popups.PopupMenuDynamicSlot = 2;
  positions = {"Center, Center and +0, +0"};
  session.Popups.Dispatch(PopupEntry::QuantumLock);
  EXPECT_EQ(session.Project.QuantumLockTable[1],
            "menudynamic:shape:600:300:0:0:100:0:65535/.\\./.\\Center, Center and +0, +0");
  // Deleting clears the record, its lock entry and its box together, after the confirmation box
  // titled "Delete?".
  session.Popups.Dispatch(PopupEntry::DeleteDynamic);  // Yes
  EXPECT_TRUE(session.Project.DynamicTable[9].empty());
  EXPECT_TRUE(session.Project.QuantumLockTable[1].empty());
  EXPECT_EQ(p.Box(2), nullptr);
  EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Delete?"));
}

}  // namespace
}  // namespace zel::testing
