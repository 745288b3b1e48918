#include "game/game_app.h"

#include <QCoreApplication>

#include "game/main_menu.h"
#include "game/menu_dialogs.h"
#include "game/splash.h"
#include "platform/guarded.h"
#include "platform/messageboxes.h"
#include "platform/option_store.h"
#include "platform/qt_screen_metrics.h"
#include "platform/sdl_media.h"
#include "script/session.h"

namespace zel {

void QuitApplicationHost::EndProgram() { QCoreApplication::exit(0); }
void QuitApplicationHost::CannotStart() { QCoreApplication::exit(1); }

GameRuntime::GameRuntime(GameHost& host, GameRuntimeSetup setup) : host_(host), setup_(std::move(setup)) {
  MediaCommandSink* sink = setup_.Sound;
  if (!sink) {
    ownSink_ = std::make_unique<SdlMediaDevice>();
    sink = ownSink_.get();
  }
  media_ = std::make_unique<Media>(*sink);
  options_ = setup_.Options;
  if (!options_) {
    ownOptions_ = std::make_unique<QtOptionStore>();
    options_ = ownOptions_.get();
  }
  screen_ = setup_.Screen;
  if (!screen_) {
    ownScreen_ = std::make_unique<QtScreenMetrics>();
    screen_ = ownScreen_.get();
  }
  session_ = std::make_unique<GameSession>();
  session_->Sound = media_.get();
  session_->Options = options_;
  ownDialogs_ = std::make_unique<GameMenuDialogs>(*this);
  dialogs_ = ownDialogs_.get();
  UnloadPlayScreen = [this] { ownDialogs_->UnloadPlayScreen(); };
}

GameRuntime::~GameRuntime() {
  // The windows refer to the session; they go first.
  if (ownDialogs_) ownDialogs_->UnloadPlayScreen();
  if (playScreen_) playScreen_->UnloadPlayScreen();
  playScreen_.reset();
  menu_.reset();
  splash_.reset();
}

void GameRuntime::AttachPlayScreen(std::unique_ptr<PlayScreenHost> playScreen) {
  if (playScreen_) playScreen_->UnloadPlayScreen();
  playScreen_ = std::move(playScreen);
}

void GameRuntime::Start() {
  splash_ = std::make_unique<SplashScreen>();
  splash_->Loaded = [this] {
    ShowMenu();
    // Still inside the splash's own timer handler: it may only go once that
    // handler has returned, and nothing below may run the event loop.
    if (splash_) splash_.release()->deleteLater();
  };
  splash_->show();
}

bool GameRuntime::ShowMenu() {
  if (ended_) return false;
  if (menu_) return true;
  MenuEnvironment env;
  env.Session = session_.get();
  env.Screen = screen_;
  env.Host = &host_;
  env.Boxes = setup_.Boxes ? setup_.Boxes : &DefaultMessageBoxes();
  env.Dialogs = dialogs_;
  env.Dynamics = dynamics_;
  env.CanSwitchDisplay = setup_.CanSwitchDisplay;
  env.OpenPage = setup_.OpenPage;
  env.ProjectName = setup_.ProjectName;
  env.UnloadPlayScreen = [this] {
    if (UnloadPlayScreen) UnloadPlayScreen();
  };
  env.Activated = [this] { UnloadSplash(); };
  menu_ = std::make_unique<MainMenuScreen>(std::move(env));
  if (!menu_->Load()) {
    UnloadSplash();
    return false;
  }
  if (ended_) {
    // Ended while the load let events run: the closing has stopped the
    // sound before the load started the menu track.
    Media& m = session_->Channels();
    m.StopChannelA();
    m.StopChannelB();
    m.StopChannelC();
    return false;
  }
  if (setup_.FullScreen) menu_->showFullScreen();
  else menu_->show();
  menu_->activateWindow();
  menu_->setFocus();
  menu_->LoadFile(session_->Project.ProjectName);
  return true;
}

void GameRuntime::End() {
  if (ended_) return;
  ended_ = true;
  if (splash_) {
    splash_->LoadTimer()->stop();
    splash_->hide();
  }
  if (menu_) menu_->close();
  else host_.EndProgram();
}

void GameRuntime::UnloadSplash() {
  // Reached from the splash's own timer (through the menu's first showing,
  // whose DoEvents would run a deferred delete): only hidden here; Start's
  // timer handler lets it go once the menu is up.
  if (splash_) splash_->hide();
}

}  // namespace zel
