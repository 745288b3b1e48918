// Every drag of the menu designer's canvas given another button midway: the
// right button's click takes nothing, and the left button's drag lands and
// is stored where it lets go.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "core/text.h"
#include "menudesign/menu_dynamics.h"
#include "platform/screen.h"
#include "tests/menudesign/menu_designer_fixture.h"
#include "tests/person_input.h"
#include "tests/platform/second_button_mid_drag.h"

namespace zel::testing {
namespace {

class MenuDesignerDrags : public MenuDesignerTest {
 protected:
  MenuDesignerPlacement placement{
      MenuDynamicsSetup{[](QWidget*) { return Text(); }, [](QWidget*) { return Text(); }}};
  int16_t dynamicSlot = 0;

  MenuDesignerWindow& OpenWithADynamic() {
    for (int16_t j = 1; j <= 99 && !dynamicSlot; ++j)
      if (Trim(session.Project.DynamicTable[j]).empty()) dynamicSlot = j;
    session.Project.DynamicTable[dynamicSlot] = "menudynamic:shape:600:300:1500:1500:100:0:65535";
    MenuDesignerSetup s = DesignerSetup();
    s.Dynamics = &placement;
    window = std::make_unique<MenuDesignerWindow>(session, s);
    ShowActive(window.get());
    window->tabs->setCurrentIndex(1);
    window->ReloadMenu();
    return *window;
  }
  // The box of the dynamic added; null when none stands.
  QFrame* DynamicBox() {
    for (const auto& [n, box] : placement.On(*window).Boxes())
      if (box && box->property("Tag").toInt() == dynamicSlot) return box;
    return nullptr;
  }
  // A point of `w` that nothing covers, where a person presses; its middle
  // when all of it is covered.
  static QPoint Uncovered(QWidget* w) {
    for (int y = 2; y < w->height(); y += 4)
      for (int x = 2; x < w->width(); x += 4)
        if (UnderPointer(w, {x, y}) == w) return {x, y};
    return w->rect().center();
  }
  // Where a place stored in twips puts a widget, in its parent's pixels.
  static QPoint Shown(double left, double top) { return {TwipsToPixelsX(left), TwipsToPixelsY(top)}; }
};

TEST_F(MenuDesignerDrags, ARightClickMidDragTakesNothingFromTheLeftButtonsDrag) {
  MenuDesignerWindow& d = OpenWithADynamic();
  ProjectModel& p = session.Project;
  struct Surface {
    const char* what;
    std::function<QWidget*()> pressed;  // shown
    std::function<QWidget*()> moved;
    // Where what the drop stored puts the widget.
    std::function<QPoint()> stored;
  } surfaces[] = {
      {"label handle", [&] { return d.labelHandles[1]; }, [&] { return d.labelHandles[1]; },
       [&] { return Shown(p.MenuLabelTable[1].Left, p.MenuLabelTable[1].Top); }},
      {"free image", [&] { return d.freeImages[1]; }, [&] { return d.freeImages[1]; },
       [&] { return Shown(p.MenuDesigner.Image(1)->Left, p.MenuDesigner.Image(1)->Top); }},
      {"menu box", [&] { return d.menuItems[2]; }, [&] { return d.menuBox; },
       [&] { return Shown(p.MenuBoxLeft, p.MenuBoxTop); }},
      {"dynamic's box", [&]() -> QWidget* { return DynamicBox(); },
       [&]() -> QWidget* { return DynamicBox(); },
       [&] {
         // A box made anew from the record stands where it says.
         placement.On(d).UnloadDynamics();
         placement.On(d).LoadDynamic(dynamicSlot);
         return DynamicBox() ? DynamicBox()->pos() : QPoint(-1, -1);
       }},
      {"image menu box",
       [&]() -> QWidget* {
         d.tabs->setCurrentIndex(0);
         ClickBox(d.imageMenuOption);
         d.tabs->setCurrentIndex(1);
         return d.imageMenuBoxLabel;
       },
       [&] { return d.imageMenuBox; },
       [&] { return Shown(NumberAtStart(p.ImageMenuLeft), NumberAtStart(p.ImageMenuTop)); }},
  };
  for (const Surface& c : surfaces) {
    SCOPED_TRACE(c.what);
    QWidget* pressed = c.pressed();
    ASSERT_TRUE(pressed && pressed->isVisible());
    QWidget* moved = c.moved();
    const QPoint start = moved->pos();
    const size_t asked = boxes.shown.size();
    const QPoint from = Uncovered(pressed);
    ASSERT_EQ(UnderPointer(pressed, from), pressed) << "covered all over";
    ClickTheRightButtonMidDrag(pressed, from, {30, 20}, {10, 6});
    EXPECT_EQ(boxes.shown.size(), asked) << "the right button asked something";
    ASSERT_TRUE(c.moved()) << "the right button removed it";
    const QPoint shown = c.moved()->pos();
    EXPECT_EQ(shown, start + QPoint(40, 26)) << "it did not follow the left button to its release";
    EXPECT_LE((c.stored() - shown).manhattanLength(), 1) << "stored elsewhere than shown";
  }
  EXPECT_FALSE(p.MenuDesigner.Image(1)->Tag.empty()) << "the right button removed the image";
}

}  // namespace
}  // namespace zel::testing
