#pragma once
// The menu screen's dynamics on the menu designer's canvas: the designer's
// dynamics hook, filled with the placement the play screen's page uses too.
// A reopened designer brings a new canvas, and with it a new placement.
#include <memory>

#include "dynamicsdesign/dynamic_placement.h"
#include "menudesign/menu_designer.h"

namespace zel {

struct MenuDynamicsSetup {
  // None: the real ones. Each answers "" when cancelled.
  std::function<Text(QWidget*)> DynamicsDialog, PositionDialog;
};

class MenuDesignerPlacement : public MenuDesignerDynamics {
 public:
  explicit MenuDesignerPlacement(MenuDynamicsSetup setup = {}) : setup_(std::move(setup)) {}

  void UnloadDynamics(MenuDesignerWindow& designer) override;
  void ShowDynamic(MenuDesignerWindow& designer, int16_t slot) override;
  void NewDynamic(MenuDesignerWindow& designer) override;
  void QuantumLock(MenuDesignerWindow& designer, int16_t slot) override;
  void DeleteDynamic(MenuDesignerWindow& designer, int16_t slot) override;
  std::vector<QWidget*> Boxes(MenuDesignerWindow& designer) override;

  // The placement on this designer's canvas.
  DynamicPlacement& On(MenuDesignerWindow& designer);

 private:
  MenuDynamicsSetup setup_;
  QPointer<QWidget> canvas_;
  std::unique_ptr<DynamicPlacement> placement_;
};

}  // namespace zel
