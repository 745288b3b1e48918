// The panels and services the play screen's load builds (top menu, clock,
// help panel, dynamics, game music) and what the top menu's commands do.
#include "play/play_screen.h"

#include <algorithm>

#include "dynamics/screen_dynamics.h"
#include "platform/clipboard.h"
#include "platform/guarded.h"
#include "platform/twip_geometry.h"
#include "play/element_widgets.h"
#include "play/help_panel.h"
#include "play/panels_model.h"
#include "play/play_screen_parts.h"
#include "play/quick_list.h"
#include "play/top_menu.h"
#include "script/commands.h"
#include "script/engine.h"

namespace zel {

void PlayScreen::LoadDynamics(int slot) {
  // Made once, at the first LoadDynamics; later loads reuse it.
  if (!dynamics_) {
    dynamics_ = new ScreenDynamics(this, session_.Project, false);
    dynamics_->PictureHovered = [this] {
      // Like the window's own mouse moves, hovering a picture calls SelMenu(999) while a drop-down
      // is open.
      if (topMenu_->DropDownOpen()) topMenu_->SelMenu(999);
    };
  }
  const PlayState& ps = session_.Screen;
  // The top menu's height in twips when it is enabled and loaded, otherwise 0.
  double topLimit = session_.Project.TopMenuOn && topMenu_->Loaded() ? Twips(topMenu_->topmenu).Height : 0;
  dynamics_->SetScreen(ps.ScreenWidth, ps.ScreenHeight, topLimit);
  // A failing dynamics load is caught here and does not stop the rest of the screen load.
  Guarded([&] { dynamics_->LoadDynamics(slot); });
}

void PlayScreen::ApplyQuantumLocks(int slot) {
  if (dynamics_) Guarded([&] { dynamics_->ApplyQuantumLocks(slot); });
}

void PlayScreen::LoadTopMenu() {
  PlayState& ps = session_.Screen;
  topMenu_->Load(session_.Project, ps.ScreenWidth);
  ps.TopMenuVisible = true;
  // LoadClock is called only from here, so the clock appears only together with the top menu.
  if (session_.Project.ClockOn) LoadClock();
}

void PlayScreen::LoadClock() {
  PlayState& ps = session_.Screen;
  clock_->Load(session_.Project, ps.ScreenWidth, ps.ScreenHeight);
  ps.ClockVisible = true;
  // Marked as shown, so SyncPanels does not raise it again.
  clockShown_ = true;
}

void PlayScreen::LoadHelpPanel() {
  const ProjectModel& p = session_.Project;
  PlayState& ps = session_.Screen;
  // With help off, no help frame is made.
  if (!p.HelpOn) {
    ps.HelpVisible = false;
    return;
  }
  if (topMenu_->Loaded()) topMenu_->AddShowHelp();
  zel::LoadHelpPanel(ps, p);
  // The frame and panel are made once and reused by later loads. MakeFrame(0) gives no close
  // handler, so one is set here.
  if (!helpFrame_) {
    helpFrame_ = MakeFrame(0);
    helpFrame_->CloseClicked = [this] {
      Handle([&] { UnloadBox(session_, session_.Screen.HelpPanel.Slot); });
    };
    helpPanel_ = new HelpPanel(helpFrame_);
  }
  helpPanel_->Load(p);
  // Makes the next sync that sees HelpVisible bring the frame to the front.
  helpShown_ = false;
}

void PlayScreen::PlayNextGameTrack() { PlayGameTrack(session_, gameTrackIndex_); }

void PlayScreen::ActivateTopMenuCommand(const Text& command) {
  PlayState& ps = session_.Screen;
  const TopMenuAction action = ActionOf(command);
  switch (action) {
    case TopMenuAction::Help:
      CenterHelpPanel(ps);
      ps.HelpVisible = true;
      helpShown_ = false;  // brought to the front at the sync
      break;
    case TopMenuAction::Exit: ExitGame(); break;
    case TopMenuAction::QuickList: ShowQuickList(); break;
    case TopMenuAction::Cut:
    case TopMenuAction::Copy:
    case TopMenuAction::Paste: {
      QWidget* target = elements_->EditTarget();
      if (action == TopMenuAction::Copy) CopyFrom(target);  // nothing to copy empties it
      if (!target) break;
      if (action == TopMenuAction::Cut) CutFrom(target);
      if (action == TopMenuAction::Paste) PasteInto(target, ClipboardText());
      target->setFocus(Qt::OtherFocusReason);  // typing goes on where it was
      break;
    }
    // Any command that is not a built-in action runs as a script action line.
    case TopMenuAction::Script: ExecuteActionLine(session_, command); break;
  }
}

void PlayScreen::ShowQuickList() {
  PlayState& ps = session_.Screen;
  ps.QuickListVisible = true;
  // Brought back inside the screen's left and top edges.
  ps.QuickListLeft = std::max(ps.QuickListLeft, 0);
  // A top of -300 becomes 0; the right and bottom edges are left unchecked.
  ps.QuickListTop = std::max(ps.QuickListTop, 0);
  if (quickListPanel_) quickListPanel_->raise();
}

}  // namespace zel
