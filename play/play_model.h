#pragma once
// The play screen's own rules that need no widgets: its load, its first
// activation, its keys and leaving the game. The Qt window (PlayScreen) calls
// these and draws the state they leave in the session; tests call them with
// a recording view.
#include <string_view>

#include "script/session.h"

namespace zel {

// The builders of the play screen's other panels and services. Each does
// nothing until its part of the screen exists.
class PlayScreenBuilders {
 public:
  virtual ~PlayScreenBuilders() = default;
  virtual void LoadTopMenu(GameSession&) {}
  virtual void LoadButtonMenu(GameSession&) {}
  // The game music (PlayNextGameTrack of the play screen).
  virtual void PlayGameTrack(GameSession&) {}
  // The dynamics of one "maindynamic" slot, built and then placed by its locks.
  virtual void LoadDynamics(GameSession&, int slot) {}
  virtual void ApplyQuantumLocks(GameSession&, int slot) {}
  virtual void LoadHelpPanel(GameSession&) {}
  // The quick list's rows and place (element_model.h).
  virtual void LoadQuickList(GameSession& s);
};

// What the window measured from its pictures and fonts before the load.
struct PlayScreenMeasures {
  int32_t ScreenWidth = 15360, ScreenHeight = 11520;
  int32_t TitleBarHeight = 480;   // the middle title piece
  int32_t RightPieceWidth = 720;  // the right title piece
  SideMenuMeasures SideMenu;
};

// The load, steps 1 to 15: state afresh, names, styles, menus, music,
// element names, dynamics, help panel and quick list. The session's view is
// the play screen's.
void LoadPlayScreen(GameSession& s, const PlayScreenMeasures& m, PlayScreenBuilders& builders);

// The first activation's work, once per load: the world, the start-up
// script, the profile and one round of the periodic triggers. False when
// the chosen profile could not be read.
bool FirstActivation(GameSession& s);

// The preview of a key (Windows key code and shift state Shift 1, Ctrl 2,
// Alt 4). Exit: the player leaves the game (Esc), nothing else is done.
enum class KeyResult { Handled, Exit };
KeyResult PreviewPlayKey(GameSession& s, int keyCode, int shift);

// The profile file of the session's player; empty for an unsafe name.
Text PlayerProfilePath(const GameSession& s);

}  // namespace zel
