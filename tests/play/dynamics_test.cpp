// The play screen's dynamics offscreen: built at the load, painted over the
// background and under the top menu's drop-down rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "dynamics/screen_dynamics.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "play/game_screens.h"
#include "play/play_screen.h"
#include "play/top_menu.h"
#include "tests/game/harness.h"
#include "tests/person_input.h"
#include "tests/play/play_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;
using testing::Hover;
using testing::ShowActive;
using testing::TempApp;
using testing::WaitFor;

class PlayDynamicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(app_.Root() / "Saved");
    app_.Picture("pic.bmp", 100, 50, Qt::green);
  }
  void TearDown() override {
    if (main_) {
      main_->Unload();
      delete main_.data();
    }
  }
  PlayScreen& Start() {
    ProjectModel p = PlayProject();
    p.OriginWidth = NumberText(PixelsToTwipsX(QGuiApplication::primaryScreen()->geometry().width()));
    p.OriginHeight = NumberText(PixelsToTwipsY(QGuiApplication::primaryScreen()->geometry().height()));
    p.TopMenuOn = true;
    p.TopMenuDefinition = "Game//-Scan=OPEN [Scanner]//Edit";
    p.DynamicTable[3] = "maindynamic:boxes:3000:600:6000:3000:5:100:255";
    p.DynamicTable[4] = "menudynamic:shape:600:600:0:0:500:0:255";
    p.DynamicTable[6] = "maindynamic:image:1500:750:6000:-900:pic.bmp";
    p.DynamicTable[8] =
        "maindynamic:textflow:0:0:6000:6000:16777215:255:FLOW:DejaVu Sans:24:True:False:False:False:100:0";
    session_ = std::make_unique<GameSession>(std::move(p));
    session_->PlayerName = "neo";
    main_ = new PlayScreen(
        *session_, [] {}, nullptr, &boxes_);
    main_->show();
    EXPECT_TRUE(WaitFor([this] { return session_->Screen.FirstActivationDone; }));
    return *main_;
  }
  TempApp app_;
  ScriptedMessageBoxes boxes_;
  std::unique_ptr<GameSession> session_;
  QPointer<PlayScreen> main_;
};

TEST_F(PlayDynamicsTest, PaintsItsOwnDynamicsUnderTheTopMenuBar) {
  PlayScreen& main = Start();
  ASSERT_NE(main.Dynamics(), nullptr);
  DynamicScene& scene = main.Dynamics()->Scene();
  ASSERT_EQ(scene.DynamicCounter, 3);  // the menu screen's shape is not built here
  // A picture above the screen lands under the top menu bar.
  EXPECT_EQ(scene.Items[1].Box.Top, Twips(main.Menu().topmenu).Height);

  QImage shot = main.grab().toImage();
  // The first box in the colour its row holds now (a loaded machine may have stepped it).
  ASSERT_FALSE(scene.Items[0].BoxColors.empty());
  EXPECT_EQ(shot.pixelColor(TwipsToPixelsX(6200), TwipsToPixelsY(3300)),
            ToQColor(scene.Items[0].BoxColors[0]));
  EXPECT_EQ(shot.pixelColor(TwipsToPixelsX(6750), TwipsToPixelsY(scene.Items[1].Box.Top + 375)),
            QColor(Qt::green));
  QRect glyph = DynamicsLayer::PixelArea(scene.Flows[8].Chars[0].Box);
  int lit = 0;
  for (int y = glyph.top(); y <= glyph.bottom(); ++y)
    for (int x = glyph.left(); x <= glyph.right(); ++x)
      if (shot.pixelColor(x, y) != QColor(Qt::black)) ++lit;
  EXPECT_GT(lit, 10);
  // The play screen never clears the table.
  EXPECT_EQ(session_->Project.FlowTable[8].Text_, "FLOW");
}

TEST_F(PlayDynamicsTest, MouseOverAPictureClosesTheDropDown) {
  PlayScreen& main = Start();
  ShowActive(&main);
  TopMenu& top = main.Menu();
  const DynBox picture = main.Dynamics()->Scene().Items[1].Box;
  const QPoint over = main.mapToGlobal(DynamicsLayer::PixelArea(picture).center());

  Hover(top.captionLabels[1]);
  ASSERT_TRUE(top.DropDownOpen());
  // Along the bar it stays open; over the picture it closes.
  Hover(top.topmenu, {top.topmenu->width() / 2, 3});
  EXPECT_TRUE(top.DropDownOpen());
  Hover(&main, main.mapFromGlobal(over));
  EXPECT_FALSE(top.DropDownOpen());
}

TEST_F(PlayDynamicsTest, UnloadStopsTheDynamicsTimers) {
  PlayScreen& main = Start();
  ASSERT_NE(main.Dynamics(), nullptr);
  auto running = [&] {
    int n = 0;
    for (QTimer* t : main.Dynamics()->findChildren<QTimer*>()) n += t->isActive();
    return n;
  };
  ASSERT_GT(running(), 0);  // the boxes and the flow animate
  main.Unload();
  // The window is only deleted later: until then nothing of it may tick.
  EXPECT_EQ(running(), 0);
}

TEST(GameScreens, AttachingGivesTheMenuItsDynamics) {
  TempApp app;
  app.Project("Moving",
              {"originwidth:15360", "originheight:11520", "mymenustringnew:New Game", "[dynamics]",
               "menudynamic:boxes:3000:600:1500:1500:5:100:255",
               "maindynamic:boxes:3000:600:1500:1500:5:100:255", "menudynamic:shape:600:600:0:0:500:0:255"});
  testing::TestGame game;
  AttachGameScreens(game.runtime);
  ASSERT_TRUE(game.runtime.ShowMenu());
  EXPECT_EQ(game.Menu().MenuDynamicCount, 2);
  QImage shot = game.Menu().grab().toImage();
  // The first box in one of its row's colours: the row may have rotated already.
  const QColor first = shot.pixelColor(TwipsToPixelsX(1700), TwipsToPixelsY(1800));
  bool inRow = false;
  for (int32_t c : BoxRowColors(255, 5)) inRow = inRow || first == ToQColor(c);
  EXPECT_TRUE(inRow) << first.name().toStdString();
}

}  // namespace
}  // namespace zel::test
