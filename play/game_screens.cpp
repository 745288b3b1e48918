#include "play/game_screens.h"

#include <memory>

#include "dynamics/screen_dynamics.h"
#include "game/game_app.h"
#include "play/play_screen.h"

namespace zel {

namespace {

// The runtime owns its play screens; the menu screen's dynamics live as
// long as they do, so the menu can use them until the runtime ends.
class ScreensWithDynamics : public PlayScreens {
 public:
  using PlayScreens::PlayScreens;
  MenuScreenDynamics MenuDynamicsHook;
};

}  // namespace

void AttachGameScreens(GameRuntime& runtime) {
  auto screens = std::make_unique<ScreensWithDynamics>(runtime.MessageBoxesInUse());
  runtime.SetDynamics(&screens->MenuDynamicsHook);
  runtime.AttachPlayScreen(std::move(screens));
}

}  // namespace zel
