#include "play/game_screens.h"

#include <memory>

#include "game/game_app.h"
#include "play/zz_main.h"

namespace zel {

void AttachGameScreens(GameRuntime& runtime) {
  runtime.AttachPlayScreen(std::make_unique<PlayScreens>(runtime.MessageBoxesInUse()));
}

}  // namespace zel
