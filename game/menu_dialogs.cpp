#include "game/menu_dialogs.h"

#include "game/game_app.h"
#include "game/highscores.h"
#include "game/main_menu.h"
#include "game/options_dialog.h"
#include "game/play_placeholder.h"
#include "game/profile_dialog.h"
#include "script/session.h"

namespace zel {

void GameMenuDialogs::ShowProfileDialog(ZzMenu& menu, bool loadMode) {
  GameSession& session = runtime_.Session();
  QPointer<ZzMenu> menuRef(&menu);
  RunProfileDialog(
      session, loadMode,
      [this, &session, menuRef] {
        playScreen_ = ShowPlayPlaceholder(session, [menuRef] {
          if (!menuRef) return;
          menuRef->show();
          menuRef->raise();
          menuRef->activateWindow();
          menuRef->PlayMenuTrack();
        });
      },
      &menu);
}

void GameMenuDialogs::ShowOptions(ZzMenu& menu) {
  QPointer<ZzMenu> menuRef(&menu);
  RunOptionsDialog(runtime_.Session().Project, runtime_.Options(), runtime_.Sound(),
                   [menuRef] {
                     if (menuRef) menuRef->PlayMenuTrack();
                   },
                   &menu);
}

void GameMenuDialogs::ShowHighScores(ZzMenu& menu) { RunHighScores(runtime_.Session().Project, &menu); }

void GameMenuDialogs::UnloadPlayScreen() {
  if (playScreen_) playScreen_->Unload();
}

}  // namespace zel
