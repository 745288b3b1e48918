/*
 * Adapts the menu designer's dynamics hook to one DynamicPlacement built on the designer's canvas.
 * Every hook method goes through On, which builds the placement lazily and rebuilds it when the
 * canvas has been destroyed or replaced, so the calls need no set-up order. Each hook then
 * forwards to the placement's matching call.
 */
#include "menudesign/menu_dynamics.h"

#include <QFrame>

#include "editor/session.h"
#include "platform/qt_screen_metrics.h"

namespace zel {

DynamicPlacement& MenuDesignerPlacement::On(MenuDesignerWindow& designer) {
  // canvas_ is a QPointer, so it reads null once the old canvas is destroyed; the screen size is
  // read only when the placement is built.
  if (!placement_ || !canvas_ || canvas_ != designer.canvas) {
    canvas_ = designer.canvas;
    DynamicPlacementSetup p;
    p.Mockup = designer.canvas;
    p.Prefix = "menu";
    TwipSize screen = designer.Screen().ScreenTwips();
    p.ScreenWidth = screen.Width;
    p.ScreenHeight = screen.Height;
    p.Project = &designer.Project();
    p.Exchange = &designer.Session().Exchange;
    p.Boxes = &designer.Boxes();
    p.Popups = &designer.Session().Popups;
    p.BoxColor = 0xFFFF80;
    p.DynamicsDialog = setup_.DynamicsDialog;
    p.PositionDialog = setup_.PositionDialog;
    placement_ = std::make_unique<DynamicPlacement>(std::move(p));
  }
  return *placement_;
}

void MenuDesignerPlacement::UnloadDynamics(MenuDesignerWindow& designer) { On(designer).UnloadDynamics(); }
void MenuDesignerPlacement::ShowDynamic(MenuDesignerWindow& designer, int16_t slot) {
  On(designer).LoadDynamic(slot);
}
void MenuDesignerPlacement::NewDynamic(MenuDesignerWindow& designer) { On(designer).NewDynamic(); }
void MenuDesignerPlacement::QuantumLock(MenuDesignerWindow& designer, int16_t slot) {
  On(designer).QuantumLock(slot);
}
void MenuDesignerPlacement::DeleteDynamic(MenuDesignerWindow& designer, int16_t slot) {
  On(designer).DeleteDynamic(slot);
}
std::vector<QWidget*> MenuDesignerPlacement::Boxes(MenuDesignerWindow& designer) {
  std::vector<QWidget*> boxes;
  // Null entries are skipped, so callers get only live boxes.
  for (const auto& [n, box] : On(designer).Boxes())
    if (box) boxes.push_back(box);
  return boxes;
}

}  // namespace zel
