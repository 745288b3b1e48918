// The menu screen's dynamics offscreen: built through the menu's hook,
// painted on the layer, animated by their timers and stopped by the close.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "dynamics/screen_dynamics.h"
#include "platform/screen.h"
#include "platform/twip_geometry.h"
#include "tests/game/harness.h"

namespace zel::testing {
namespace {

std::vector<Text> MenuWith(std::vector<Text> extra) {
  std::vector<Text> lines = {"originwidth:15360",          "originheight:11520", "mymenustringnew:New Game",
                             "mymenustringexit:Exit Game", "mymenuboxleft:600",  "mymenuboxtop:9000"};
  lines.insert(lines.end(), extra.begin(), extra.end());
  return lines;
}

int Px(double twips) { return TwipsToPixelsX(twips); }

class MenuScreenTest : public ::testing::Test {
 protected:
  void Start(const std::vector<Text>& dynamics) {
    app_.Picture("pic.bmp", 100, 50, Qt::green);
    std::vector<Text> lines = {"[dynamics]"};
    for (const Text& d : dynamics) lines.push_back(d);
    lines.push_back("[quantumlocks]");
    lines.push_back("quantumlock:menudynamic:image:1500:750:0:0:pic.bmp/.\\./.\\Center, 600 and +0, +0");
    app_.Project("Moving", MenuWith(lines));
    game_.runtime.SetDynamics(&hook_);
    ASSERT_TRUE(game_.runtime.ShowMenu());
    dynamics_ = hook_.Of(game_.Menu());
    ASSERT_NE(dynamics_, nullptr);
  }
  QImage Shot() { return game_.Menu().grab().toImage(); }

  TempApp app_;
  MenuScreenDynamics hook_;
  TestGame game_;
  ScreenDynamics* dynamics_ = nullptr;
};

TEST_F(MenuScreenTest, PaintsBoxesPictureAndFlowAndKeepsThemMoving) {
  Start({"menudynamic:boxes:3000:600:1500:1500:5:100:255", "menudynamic:image:1500:750:0:0:pic.bmp",
         "menudynamic:textflow:0:0:1500:4500:16777215:255:FLOW:DejaVu Sans:24:True:False:False:False:100:0",
         "menudynamic:shape:600:300:9000:9000:100000:0:65535"});
  EXPECT_EQ(game_.Menu().MenuDynamicCount, 4);
  QImage shot = Shot();
  // Each box in the colour the row holds now: a loaded machine may have
  // stepped it since the menu showed.
  const std::vector<int32_t>& colors = dynamics_->Scene().Items[0].BoxColors;
  ASSERT_GE(colors.size(), 2u);
  EXPECT_EQ(shot.pixelColor(Px(1500 + 200), Px(1500 + 300)), ToQColor(colors[0]));
  EXPECT_EQ(shot.pixelColor(Px(1500 + 600 + 100), Px(1500 + 300)), ToQColor(colors[1]));
  // The picture placed by its lock: centred, 600 twips from the top.
  EXPECT_EQ(shot.pixelColor(Px(6930 + 750), Px(600 + 375)), QColor(Qt::green));
  // The flow's first character is drawn in its first gradient colour.
  const FlowChar& f = dynamics_->Scene().Flows[3].Chars[0];
  QRect glyph = DynamicsLayer::PixelArea(f.Box);
  int lit = 0;
  for (int y = glyph.top(); y <= glyph.bottom(); ++y)
    for (int x = glyph.left(); x <= glyph.right(); ++x)
      if (shot.pixelColor(x, y) != QColor(Qt::black)) ++lit;
  EXPECT_GT(lit, 10);
  EXPECT_EQ(shot.pixelColor(Px(9300), Px(9150)), QColor(Qt::yellow));

  // Timers step the row; behind a hidden menu they go on.
  game_.Menu().hide();
  const std::vector<int32_t> before = dynamics_->Scene().Items[0].BoxColors;
  ASSERT_TRUE(WaitFor([&] { return dynamics_->Scene().Items[0].BoxColors != before; }));
  game_.Menu().show();
  ASSERT_TRUE(WaitFor([&] { return Shot().pixelColor(Px(1700), Px(1800)) != QColor(255, 0, 0); }));

  // The close stops the flows and empties the table.
  game_.Menu().close();
  EXPECT_TRUE(game_.runtime.Session().Project.FlowTable[3].Text_.empty());
  EXPECT_TRUE(dynamics_->Scene().Flows[3].Chars.empty());
}

TEST_F(MenuScreenTest, BrokenRecordsLeaveTheMenuStanding) {
  Start({"menudynamic", "menudynamic:image:1500:750:0:0:missing.bmp", "menudynamic:boxes:1:1:1:1:0:0:0",
         "menudynamic:text:0:0:0:0::True", "menudynamic:shifters:1:1:0:0:0:1:2:3:3:100:100:4:5"});
  EXPECT_TRUE(game_.Menu().isVisible());
  EXPECT_EQ(game_.Menu().MenuDynamicCount, 5);
  game_.Menu().resize(1100, 900);
  EXPECT_EQ(dynamics_->Layer()->size(), QSize(1100, 900));
  Shot();
  EXPECT_FALSE(game_.Menu().Entries().empty());
}

TEST(MenuScreenStacking, LabelsAndLogoInFrontOfTheDynamicsTheMenuBoxBehind) {
  // An opaque green free label, the text menu and the corner logo, each
  // under a blue shape (the last locked onto the logo; the intervals tell
  // the shapes' locks apart). The second reading of the settings puts its
  // labels in front of the dynamics; the logo comes to the front at each
  // activation; the menu box, built with the window, stays behind them.
  TempApp app;
  app.Project(
      "Stacked",
      MenuWith({"menulabelcaption:1:WWWWWWWW", "menulabelbackstyle:1:1", "menulabelbackcolor:1:65280",
                "menulabeldatafield:1:1000:1000", "mymenufullwidth:15360", "mymenufullheight:11520",
                "[dynamics]", "menudynamic:shape:1200:600:1000:1000:100000:0:16711680",
                "menudynamic:shape:1200:600:600:9000:100001:0:16711680",
                "menudynamic:shape:600:600:0:0:100002:0:16711680", "[quantumlocks]",
                "quantumlock:menudynamic:shape:600:600:0:0:100002:0:16711680/.\\./.\\480, -480 and +0, +0"}));
  MenuScreenDynamics hook;
  TestGame game;
  game.runtime.SetDynamics(&hook);
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  ASSERT_EQ(menu.MenuDynamicCount, 3);
  // The logo is brought forward again whenever the menu is activated.
  menu.activateWindow();
  QCoreApplication::processEvents();
  const double h = Twips(&menu).Height;
  ASSERT_TRUE(Twips(menu.Logo()).Left < 780 && Twips(menu.Logo()).Top + Twips(menu.Logo()).Height > h - 780);
  QImage shot = menu.grab().toImage();
  const QColor blue(0, 0, 255);
  EXPECT_NE(shot.pixelColor(Px(1300), Px(1200)), blue) << "the free label over its shape";
  EXPECT_EQ(shot.pixelColor(Px(900), Px(9200)), blue) << "the shape over the text menu";
  EXPECT_NE(shot.pixelColor(Px(780), Px(h - 780)), blue) << "the logo over its shape";
  // What lies under the layer still takes the clicks.
  QTest::mouseClick(menu.Entries()[0], Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return !game.dialogs.shown.empty(); }));
  EXPECT_EQ(game.dialogs.shown, std::vector<Text>{"new"});
}

// Pixels of `area` in `shot` that are `colour`.
int PixelsOf(const QImage& shot, QRect area, QColor color) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (shot.pixelColor(x, y) == color) ++n;
  return n;
}

TEST(MenuScreenStacking, FreeImagesBehindTheMenuBoxATransparentMenuInFrontOfTheDynamics) {
  // A green free image reaching into the text menu's box, and a blue shape
  // over the first entry; the menu opaque, then transparent (its box hidden,
  // its entries standing on the screen).
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent ? "transparent" : "opaque");
    TempApp app;
    app.Picture("pic.bmp", 200, 100, Qt::green);
    app.Project("Stacked", MenuWith({"mymenufullwidth:15360", "mymenufullheight:11520",
                                     transparent ? "mymenutransparent:True" : "mymenutransparent:False",
                                     "menuimagetag:1:pic.bmp", "menuimagedatafield:1:300:8700", "[dynamics]",
                                     "menudynamic:shape:1200:600:600:9000:100000:0:16711680"}));
    MenuScreenDynamics hook;
    TestGame game;
    game.runtime.SetDynamics(&hook);
    ASSERT_TRUE(game.runtime.ShowMenu());
    MainMenuScreen& menu = game.Menu();
    ASSERT_EQ(menu.FreeImages().size(), 1u);
    ASSERT_FALSE(menu.Entries().empty());
    const QImage shot = menu.grab().toImage();
    const QColor green(Qt::green), blue(0, 0, 255);
    const QRect image = menu.FreeImages()[0]->geometry();
    EXPECT_GT(PixelsOf(shot, image, green), 0) << "the free image is not shown";
    if (!transparent) {
      const QRect overBox = image & menu.MenuBox()->geometry();
      ASSERT_FALSE(overBox.isEmpty());
      EXPECT_EQ(PixelsOf(shot, overBox, green), 0) << "the free image lies over the menu box";
      continue;
    }
    MenuItemLabel* first = menu.Entries()[0];
    ASSERT_EQ(first->parentWidget(), &menu);
    const QRect shape(Px(600), Px(9000), Px(1200), Px(600));
    const QRect underShape = first->geometry() & shape;
    ASSERT_FALSE(underShape.isEmpty());
    EXPECT_LT(PixelsOf(shot, underShape, blue), underShape.width() * underShape.height() - 10)
        << "the transparent menu's entry lies behind the shape";
  }
}

// The shipped demo's menu screen on the common screen sizes: every entry,
// label, picture and dynamic inside the screen, none over another (the
// design overlaps none of them).
class DemoMenuScreen : public ::testing::TestWithParam<QSize> {
 protected:
  void SetUp() override {
    previous_ = AppFolder();
    SetAppFolder(BinDir().string());
  }
  void TearDown() override { SetAppFolder(previous_); }
  Text previous_;
};

TEST_P(DemoMenuScreen, EverythingOnTheScreenAndNothingOverAnother) {
  const QSize size = GetParam();
  MenuScreenDynamics hook;
  TestGame game(size);
  game.runtime.SetDynamics(&hook);
  ASSERT_TRUE(game.runtime.ShowMenu());
  MainMenuScreen& menu = game.Menu();
  ASSERT_EQ(menu.size(), size);
  ScreenDynamics* dynamics = hook.Of(menu);
  ASSERT_NE(dynamics, nullptr);

  std::vector<std::pair<QString, QRect>> parts;
  auto add = [&](const QString& name, QRect r) {
    for (const auto& [n, other] : parts)
      if (other == r) return;  // the second start-up read's copy of a label
    parts.emplace_back(name, r);
  };
  auto widget = [&](const QString& name, QWidget* w) {
    if (w->isVisible()) add(name, QRect(w->mapTo(&menu, QPoint(0, 0)), w->size()));
  };
  widget("menu", menu.Border());
  for (auto* e : menu.Entries())
    ASSERT_TRUE(menu.Border()->geometry().contains(QRect(e->mapTo(&menu, QPoint(0, 0)), e->size())));
  for (QLabel* l : menu.FreeLabels()) widget(l->text(), l);
  for (QLabel* i : menu.FreeImages()) widget("free image", i);
  widget("logo", menu.Logo());
  const DynamicScene& scene = dynamics->Scene();
  ASSERT_EQ(scene.Items.size(), 4u);
  for (const DynamicItem& d : scene.Items)
    add(QString("dynamic %1").arg(d.Slot), DynamicsLayer::PixelArea(scene.Extent(d)));

  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, r] = parts[i];
    EXPECT_TRUE(menu.rect().contains(r)) << name.toStdString() << " runs off the screen";
    for (size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(r.intersects(parts[j].second))
          << name.toStdString() << " and " << parts[j].first.toStdString() << " overlap";
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, DemoMenuScreen,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1280, 1024),
                                           QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                           return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace zel::testing
