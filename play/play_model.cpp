#include "play/play_model.h"

#include "core/dynamic_record.h"
#include "play/element_model.h"
#include "script/commands.h"
#include "script/engine.h"
#include "script/operands.h"
#include "script/profiles.h"
#include "script/qonsole.h"
#include "script/qonsole_keys.h"
#include "script/world.h"

namespace zel {

namespace {

// From the second step of a key on, a failing statement is passed over.
template <typename F>
void Skipping(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

void PlayScreenBuilders::LoadQuickList(GameSession& s) { zel::LoadQuickList(s); }

void LoadPlayScreen(GameSession& s, const PlayScreenMeasures& m, PlayScreenBuilders& builders) {
  PlayState& ps = s.Screen;
  const ProjectModel& p = s.Project;
  // The queue outlives the play screen, but lines of one player's game never
  // run in another's, nor in a new game.
  if (s.ProfileFileToLoad.empty() || s.Tables.ActionQueuePlayer != s.PlayerName) s.Tables.ActionQueue.Clear();
  s.Tables.ActionQueuePlayer = s.PlayerName;
  ps.ToolBackColor = p.ToolsBackColor;
  ps.Unload();  // window slots, OpenToolsList and the qonsole buffers start afresh
  ps.Loaded = true;
  // The quick list's six rows, which a profile keeps, exist before any
  // panel draws them.
  ps.QuickListRows.assign(7, Text());
  LoadNames(s.Tables);
  ps.ScreenWidth = m.ScreenWidth;
  ps.ScreenHeight = m.ScreenHeight;
  ps.TitleBarHeight = m.TitleBarHeight;
  ps.RightPieceWidth = m.RightPieceWidth;
  ps.SideMenuSizes = m.SideMenu;
  ps.Message = MessageBox{};
  ps.LastSideMenuSel = 999;
  ps.SideMenu.clear();
  ps.HelpVisible = ps.TopMenuVisible = ps.QuickListVisible = ps.ClockVisible = false;
  if (p.TopMenuOn) builders.LoadTopMenu(s);
  if (p.SideMenuOn) LoadSideMenu(s);
  if (p.ButtonMenuOn) builders.LoadButtonMenu(s);
  builders.PlayGameTrack(s);
  ClearElementNames(s);
  ps.LoadedElementControls.clear();
  for (int slot : DynamicSlotsOfScreen(p.DynamicTable, kPlayScreenTag)) {
    builders.LoadDynamics(s, slot);
    builders.ApplyQuantumLocks(s, slot);
  }
  builders.LoadHelpPanel(s);
  builders.LoadQuickList(s);
  ps.FirstActivationDone = false;
}

bool FirstActivation(GameSession& s) {
  PlayState& ps = s.Screen;
  if (ps.FirstActivationDone) return true;
  ps.LockedPositionTools.clear();
  ps.FirstActivationDone = true;
  const Text world = PlayerWorldFolder(s.PlayerName);
  if (!world.empty()) {
    LoadDns(s.Tables, world);
    LoadServerFiles(s.Tables, world);
  }
  s.View()->DoEvents();
  Text script = s.Project.MainLoadScript;
  RunActionScript(s, script, 0, 0);
  s.View()->DoEvents();
  const bool loaded = LoadProfile(s.ProfileFileToLoad, s.Tables, &s.Screen);
  s.VariablesChanged();
  for (const char* t : {"every1second", "every2seconds", "every10seconds", "every60seconds"})
    ActivateToolSub(s, "ALL-THAT-ARE-VISIBLE", t);
  s.Screen.SelectionFrameVisible = false;
  s.View()->Repaint();
  return loaded;
}

KeyResult PreviewPlayKey(GameSession& s, int keyCode, int shift) {
  PlayState& ps = s.Screen;
  if (keyCode == qkey::kF12 && shift == 1) {
    if (ps.DebugPanelVisible) HideDebugPanel(s);
    else ShowDebugPanel(s);
  }
  if (ps.Message.Visible) {
    ps.Message.Visible = false;
    s.View()->Repaint();
    return KeyResult::Handled;
  }
  if (keyCode == qkey::kEscape) return KeyResult::Exit;
  // The function keys toggle their panels whatever the project's options say.
  Skipping([&] {
    if (keyCode == qkey::kF1) ps.HelpVisible = !ps.HelpVisible;
    if (keyCode == qkey::kF9) ps.TopMenuVisible = !ps.TopMenuVisible;
    if (keyCode == qkey::kF10) ps.QuickListVisible = !ps.QuickListVisible;
    if (keyCode == qkey::kF11) ps.ClockVisible = !ps.ClockVisible;
  });
  Skipping([&] {
    if (ps.QonsoleFocusIndex > 0) QonsoleKey(s, keyCode, shift, ps.QonsoleFocusIndex);
  });
  s.View()->Repaint();
  return KeyResult::Handled;
}

Text PlayerProfilePath(const GameSession& s) { return ProfileFilePath(s.PlayerName); }

}  // namespace zel
