#include "game/menu_dialogs.h"

#include <QPointer>

#include "game/game_app.h"
#include "game/highscores.h"
#include "game/main_menu.h"
#include "game/options_dialog.h"
#include "game/profile_dialog.h"
#include "script/session.h"

namespace zel {

void GameMenuDialogs::ShowProfileDialog(MainMenuScreen& menu, bool loadMode) {
  GameSession& session = runtime_.Session();
  QPointer<MainMenuScreen> menuRef(&menu);
  RunProfileDialog(
      session, loadMode,
      [this, &session, menuRef] {
        // One game at a time. A play screen still open here belongs to the
        // player before: it goes without saving, as the session already
        // holds the new player.
        UnloadPlayScreen();
        const bool shown = runtime_.PlayScreen().ShowPlayScreen(session, [menuRef] {
          if (!menuRef) return;
          menuRef->show();
          menuRef->raise();
          menuRef->activateWindow();
          menuRef->PlayMenuTrack();
        });
        // Out of the way until the game hands back, so no second game can
        // start behind the play screen.
        if (shown && menuRef) menuRef->hide();
      },
      &menu);
}

void GameMenuDialogs::ShowOptions(MainMenuScreen& menu) {
  QPointer<MainMenuScreen> menuRef(&menu);
  RunOptionsDialog(
      runtime_.Session().Project, runtime_.Options(), runtime_.Sound(),
      [menuRef] {
        if (menuRef) menuRef->PlayMenuTrack();
      },
      &menu);
}

void GameMenuDialogs::ShowHighScores(MainMenuScreen& menu) {
  RunHighScores(runtime_.Session().Project, &menu);
}

void GameMenuDialogs::UnloadPlayScreen() { runtime_.PlayScreen().UnloadPlayScreen(); }

}  // namespace zel
