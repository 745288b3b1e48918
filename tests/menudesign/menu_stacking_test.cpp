// The menu screen's stacking on the designer's canvas and in the game, both
// checked against the one order (MenuLayer): the demo's menu with its
// border, free images, labels and dynamics; and a transparent menu, whose
// hovered entry rises over the corner logo until the window is activated
// again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "core/menu_stacking.h"
#include "dynamics/screen_dynamics.h"
#include "menudesign/menu_dynamics.h"
#include "tests/menudesign/menu_designer_fixture.h"

namespace zel::testing {
namespace {

using LayeredWidgets = std::vector<std::pair<const QWidget*, MenuLayer>>;

int StackPlace(const QWidget* w) { return static_cast<int>(w->parentWidget()->children().indexOf(w)); }

// Among siblings, a widget of a later layer lies in front of every widget of
// an earlier one.
void ExpectStackedInLayers(const LayeredWidgets& widgets, const char* side) {
  for (const auto& [back, backLayer] : widgets)
    for (const auto& [front, frontLayer] : widgets) {
      if (back->parentWidget() != front->parentWidget() || !(backLayer < frontLayer)) continue;
      EXPECT_LT(StackPlace(back), StackPlace(front))
          << side << ": " << back->objectName().toStdString() << " (layer " << int(backLayer)
          << ") in front of " << front->objectName().toStdString() << " (layer " << int(frontLayer) << ")";
    }
}

class MenuStackingTest : public MenuDesignerTest {
 protected:
  MenuDesignerPlacement placement;
  MenuScreenDynamics gameDynamics;

  MenuDesignerWindow& OpenCanvas() {
    MenuDesignerSetup setup = DesignerSetup();
    setup.Dynamics = &placement;
    window = std::make_unique<MenuDesignerWindow>(session, setup);
    window->show();
    window->tabs->setCurrentIndex(1);  // leaving the first page builds the preview
    return *window;
  }

  static LayeredWidgets CanvasLayers(MenuDesignerWindow& d, MenuDesignerPlacement& dynamics) {
    LayeredWidgets w = {
        {d.canvasBackground, MenuLayer::Background},  {d.menuBorder, MenuLayer::Border},
        {d.menuBox, MenuLayer::TextMenuBox},          {d.selectionBar, MenuLayer::SelectionBar},
        {d.imageMenuBox, MenuLayer::ImageMenuBox},    {d.newLabelButton, MenuLayer::CanvasButtons},
        {d.newImageButton, MenuLayer::CanvasButtons}, {d.newDynamicButton, MenuLayer::CanvasButtons}};
    for (const auto& [n, image] : d.freeImages) w.emplace_back(image, MenuLayer::FreeImages);
    for (QWidget* box : dynamics.Boxes(d)) w.emplace_back(box, MenuLayer::Dynamics);
    for (const auto& [n, label] : d.labels) w.emplace_back(label, MenuLayer::Labels);
    for (const auto& [n, handle] : d.labelHandles) w.emplace_back(handle, MenuLayer::LabelHandles);
    for (size_t i = 1; i < d.menuItems.size(); ++i)
      w.emplace_back(d.menuItems[i],
                     int(i) == d.Highlighted() ? MenuLayer::HighlightedEntry : MenuLayer::Entries);
    return w;
  }

  // `highlightOverLogo`: the highlighted entry was brought up after the logo.
  LayeredWidgets GameLayers(MainMenuScreen& menu, bool highlightOverLogo) {
    LayeredWidgets w = {
        {menu.Background(), MenuLayer::Background}, {menu.Border(), MenuLayer::Border},
        {menu.MenuBox(), MenuLayer::TextMenuBox},   {menu.SelectionBar(), MenuLayer::SelectionBar},
        {menu.ImageBox(), MenuLayer::ImageMenuBox}, {menu.Logo(), MenuLayer::Logo}};
    for (QLabel* image : menu.FreeImages()) w.emplace_back(image, MenuLayer::FreeImages);
    // Both readings of the settings load the same labels; the first one's
    // lie behind the dynamics built between them.
    const auto& labels = menu.FreeLabels();
    for (size_t i = 0; i < labels.size(); ++i)
      w.emplace_back(labels[i], i < labels.size() / 2 ? MenuLayer::LabelsBeforeDynamics : MenuLayer::Labels);
    if (ScreenDynamics* dynamics = gameDynamics.Of(menu))
      w.emplace_back(dynamics->Layer(), MenuLayer::Dynamics);
    const auto& entries = menu.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      const bool highlighted = int(i) + 1 == menu.SelectedItem;
      w.emplace_back(entries[i],
                     highlighted && highlightOverLogo ? MenuLayer::HighlightedEntry : MenuLayer::Entries);
    }
    return w;
  }

  void StartGame(TestGame& game) {
    ASSERT_TRUE(SaveProjectSettings(session.Project, ""));
    app.Write("Data/pname.dat", "Grey Relay\r\n");
    game.runtime.SetDynamics(&gameDynamics);
    ASSERT_TRUE(game.runtime.ShowMenu());
    QCoreApplication::processEvents();
  }
};

TEST_F(MenuStackingTest, CanvasAndGameStackTheDemosMenuInTheOneOrder) {
  // The demo: a bordered text menu, a free image, three labels and four
  // menu dynamics; the border wide enough to reach into the box.
  session.Project.MenuBorderWidth = 6;
  MenuDesignerWindow& d = OpenCanvas();
  ASSERT_TRUE(d.menuBorder->isVisible());
  ASSERT_FALSE(placement.Boxes(d).empty());
  ASSERT_FALSE(d.labels.empty());
  // A label made on the canvas comes up in its layer, under the buttons.
  QTest::mouseClick(d.newLabelButton, Qt::LeftButton);
  // Hovering an item highlights it.
  QTest::mouseMove(d.menuItems[3], QPoint(2, 2));
  ASSERT_EQ(d.Highlighted(), 3);
  ExpectStackedInLayers(CanvasLayers(d, placement), "canvas");
  window.reset();  // the game's screen alone under the mouse

  TestGame game;
  StartGame(game);
  MainMenuScreen& menu = game.Menu();
  ASSERT_TRUE(menu.Border()->isVisible());
  ASSERT_NE(gameDynamics.Of(menu), nullptr);
  ASSERT_FALSE(menu.FreeLabels().empty());
  ASSERT_EQ(menu.FreeLabels().size() % 2, 0u);
  QTest::mouseMove(menu.Entries()[2], QPoint(2, 2));
  ASSERT_EQ(menu.SelectedItem, 3);
  ExpectStackedInLayers(GameLayers(menu, true), "game");
}

TEST_F(MenuStackingTest, HoveredTransparentEntryRisesOverTheLogoUntilTheNextActivation) {
  session.Project.MenuTransparent = true;
  TestGame game;
  StartGame(game);
  MainMenuScreen& menu = game.Menu();
  ASSERT_GE(menu.Entries().size(), 2u);
  MenuItemLabel* second = menu.Entries()[1];
  ASSERT_EQ(second->parentWidget(), &menu) << "a transparent menu's entries stand on the screen";
  EXPECT_LT(StackPlace(second), StackPlace(menu.Logo())) << "after the load the logo is in front";
  ExpectStackedInLayers(GameLayers(menu, false), "game, loaded");

  QTest::mouseMove(second, QPoint(2, 2));
  ASSERT_EQ(menu.SelectedItem, 2);
  EXPECT_GT(StackPlace(second), StackPlace(menu.Logo())) << "the hovered entry stays behind the logo";
  ExpectStackedInLayers(GameLayers(menu, true), "game, hovered");

  // The player switches to another window and back: the activation brings
  // the logo up again.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  menu.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  EXPECT_LT(StackPlace(second), StackPlace(menu.Logo())) << "the activation left the entry over the logo";
  ExpectStackedInLayers(GameLayers(menu, false), "game, activated");
}

}  // namespace
}  // namespace zel::testing
