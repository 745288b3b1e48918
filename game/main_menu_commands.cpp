// What the menu's choices do: the dialogs they open, the credits, the web
// page, the menu music and the end of the game.
#include "game/main_menu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <string_view>

#include "core/text.h"
#include "core/text_menu.h"
#include "game/credits.h"
#include "game/game_host.h"
#include "game/main_menu_parts.h"
#include "game/music.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/textcodec.h"
#include "script/session.h"

namespace zel {

void MainMenuScreen::OpenAMenu(int16_t index, std::string_view key) {
  // Choices still queued while the game ends (a second click during DoEvents)
  // open nothing.
  if (ending_) return;
  auto caption = [&]() -> Text {
    if (index < 1 || static_cast<size_t>(index) > entries_.size()) return {};
    return LowerTrim(FromQt(entries_[static_cast<size_t>(index - 1)]->text()));
  };
  if (index != 9999 && caption().empty()) return;
  Text k = LowerTrim(key);
  if (!k.empty()) {
    if (k == "1" || k == "2") {
      ProfileDialogLoadMode = k == "2";
      env_.Dialogs->ShowProfileDialog(*this, ProfileDialogLoadMode);
    } else if (k == "3") {
      env_.Dialogs->ShowOptions(*this);
    } else if (k == "4") {
      env_.Dialogs->ShowHighScores(*this);
    } else if (k == "5") {
      OpenWebsite();
    } else if (k == "6") {
      ShowCredits();
    } else if (k == "8") {
      EndGame();
    }
    return;
  }
  if (caption() == LowerTrim(ShownMenuString(StringExit, kMenuExitGame))) {
    EndGame();
    return;
  }
  if (caption() == LowerTrim(ShownMenuString(StringNew, kMenuNewGame))) {
    ProfileDialogLoadMode = false;
    env_.Dialogs->ShowProfileDialog(*this, false);
  }
  if (ending_) return;
  if (caption() == LowerTrim(ShownMenuString(StringLoad, kMenuLoadGame))) {
    ProfileDialogLoadMode = true;
    env_.Dialogs->ShowProfileDialog(*this, true);
  }
  if (ending_) return;
  if (Text c = caption(); c.find("option") != Text::npos || c.find("conf") != Text::npos)
    env_.Dialogs->ShowOptions(*this);
  if (ending_) return;
  if (caption().find("high") != Text::npos) env_.Dialogs->ShowHighScores(*this);
  if (ending_) return;
  if (caption().find("website") != Text::npos) {
    OpenWebsite();
    return;
  }
  if (caption().find("credit") != Text::npos) ShowCredits();
}

void MainMenuScreen::ShowCredits() {
  Session().Channels().StopChannelA();
  CreditsScreen credits(Session(), *env_.Screen, this);
  credits.Closed = [this] { PlayMenuTrack(); };
  credits.exec();
}

void MainMenuScreen::OpenWebsite() {
  // The game ends from here on: a second click let in by DoEvents (or by
  // the message box) must not open the page again.
  ending_ = true;
  bool opened = env_.OpenPage ? env_.OpenPage(kWebsiteAddress) : OpenUrl(kWebsiteAddress);
  if (!opened) {
    // No browser: the player still learns the address, and plays on.
    if (env_.Boxes)
      env_.Boxes->Inform(
          ToQt(Text("The web page could not be opened here. You can visit it at\r\n\r\n") + kWebsiteAddress),
          QCoreApplication::applicationName(), MsgIcon::Information, this);
    DoEvents();
    ending_ = false;
    return;
  }
  DoEvents();
  EndGame();
}

void MainMenuScreen::PlayMenuTrack() { PlayMusicTrack(Session(), Session().Project.MenuMusicTrack); }

void MainMenuScreen::EndGame() { close(); }

void MainMenuScreen::closeEvent(QCloseEvent* e) {
  e->accept();
  if (closed_) return;
  closed_ = true;
  ending_ = true;
  Guarded([&] {
    Media& m = Session().Channels();
    m.StopChannelA();
    m.StopChannelB();
    m.StopChannelC();
    MenuClosing = true;
    for (int i = 0; i < 3; ++i) DoEvents();
    env_.Dynamics->ClearTextFlows(*this);
    if (env_.UnloadPlayScreen) env_.UnloadPlayScreen();
  });
  Guarded([&] { env_.Host->EndProgram(); });
}

}  // namespace zel
