// Window, menu and wait commands, and the side-menu operations they share
// with the play screen.
#include <algorithm>

#include "script/commands.h"
#include "script/engine.h"
#include "script/operands.h"

namespace zel {

namespace {

// Keeps a window's place inside the screen, as the menu box is kept: a
// window as tall as the screen keeps its title bar at the screen's top
// instead of 240 twips above it.
int32_t InsideScreen(int64_t place, int64_t size, int64_t screen) {
  // Clamps place to 0 through screen minus size. When size is larger than screen, the upper bound
  // becomes 0 and the window sits at 0. For example, screen 9000, size 3000 and place 7000 give
  // 6000.
  return Saturate32(std::clamp<int64_t>(place, 0, std::max<int64_t>(0, screen - size)));
}

// The window 240 twips above the centre of the screen.
void CentreWindow(const PlayState& ps, ToolWindow& w) {
  w.Left = InsideScreen(int64_t{ps.ScreenWidth} / 2 - int64_t{w.Width} / 2, w.Width, ps.ScreenWidth);
  // The sums are done in 64 bits. A screen 9000 tall and a window 3000 tall give 4500 - 1500 - 240
  // = 2760, which is inside 0 to 6000.
  w.Top = InsideScreen(int64_t{ps.ScreenHeight} / 2 - int64_t{w.Height} / 2 - 240, w.Height, ps.ScreenHeight);
}

// Rows of the tool's text elements, in table order. An empty name owns none.
template <typename F>
void ForEachTextElement(GameSession& s, std::string_view tool, F&& f) {
  const Text t = LowerTrim(tool);
  if (t.empty()) return;
  for (int r = 1; r <= kElementRows; ++r) {
    const ElementRow& row = s.Project.ElementTable[r];
    if (!ProjectModel::ElementOwnedBy(row, t)) continue;
    if (ElementKindOf(row) != Family::Text) continue;
    // The callback returns false to end the scan early, as focus-setting does once it has found
    // its element.
    if (!f(r)) return;
  }
}

}  // namespace

// entry is 1-based into SideMenu. A locked entry, or one with a blank caption, opens nothing. An
// open tool is centred, shown, framed and focused, and runs its activate trigger; it runs its open
// trigger only when its window was hidden.
void OpenTool(GameSession& s, int entry) {
  PlayState& ps = s.Screen;
  if (entry < 1 || entry > static_cast<int>(ps.SideMenu.size())) return;
  if (ps.SideMenu[entry - 1].Locked) return;
  const Text caption = Trim(ps.SideMenu[entry - 1].Caption);
  const Text tag = LowerTrim(caption);
  if (tag.empty()) return;
  // A result of 0 means that no window of that caption is loaded yet, so the creating path below
  // is taken.
  int k = ps.ToolOpen(caption);
  if (k != 0) {
    if (!ps.ToolWindows[k].Visible) ActivateToolSub(s, caption, "open");
    ToolWindow* w = ps.Window(k);  // the trigger may have changed the windows
    if (!w) return;
    CentreWindow(ps, *w);
    w->Visible = true;
    s.View()->BringToolToFront(k);
    SelectToolWindow(s, k, true);
    SetToolBoxTextFocus(s, k, tag);
    ActivateToolSub(s, tag, "activate");
    return;
  }
  k = ps.CreateToolWindow(s.Project, s.Tables, caption);
  // Creation can fail and give 0; nothing is recorded for the tool then.
  if (k == 0) return;
  s.LoadedNames.Invalidate();  // the new elements are found by name at once
  ToolWindow& w = ps.ToolWindows[k];
  // Hidden while it is widened, capped and dressed, and shown only after it has been centred.
  w.Visible = false;
  w.Tag = tag;
  w.Width = WidenedForTitle(w.Width, ps.RightPieceWidth);
  // No larger than the screen: the close mark sits at the window's right
  // end, and a damaged row (2^31 twips, a place far off) must not take it
  // off the screen, nor let the window bury the side menu for good.
  w.Width = std::min(w.Width, ps.ScreenWidth);
  w.Height = std::min(w.Height, ps.ScreenHeight);
  ps.Impose(s.Project, w, {FramedKind::Tool, k}, caption);
  // Each tag is wrapped in colons, in the same form as the exclude and hidden lists of the side
  // menu.
  ps.OpenToolsList += ":" + tag + ":";
  CentreWindow(ps, w);
  w.Visible = true;
  s.View()->BringToolToFront(k);
  SelectToolWindow(s, k, true);
  SetToolBoxTextFocus(s, k, tag);
  ActivateToolSub(s, tag, "open");
  // As on the already-open path, the open trigger runs before the activate trigger.
  ActivateToolSub(s, tag, "activate");
}

void OpenToolNamed(GameSession& s, std::string_view toolName) {
  // Brackets, case and outer blanks are ignored. The first side-menu entry with a matching caption
  // is opened; a name that no entry has does nothing.
  const Text name = LowerTrim(StripBrackets(toolName));
  if (name.empty()) return;
  for (size_t i = 0; i < s.Screen.SideMenu.size(); ++i) {
    if (LowerTrim(s.Screen.SideMenu[i].Caption) != name) continue;
    OpenTool(s, static_cast<int>(i) + 1);
    return;
  }
}

void SelectToolWindow(GameSession& s, int k, bool force) {
  PlayState& ps = s.Screen;
  ToolWindow* w = ps.Window(k);
  if (!w) {
    ps.SelectionFrameVisible = false;
    s.View()->Repaint();
    return;
  }
  ToolWindowFocus(s, k);
  // Focus handling may change the windows, so the window is looked up again before it is used.
  w = ps.Window(k);
  if (!w) {
    ps.SelectionFrameVisible = false;
    return;
  }
  // Framing the same tool a second time is skipped unless force is set.
  if (k == ps.LastFramedTool && !force) return;
  ps.LastFramedTool = k;
  // The frame lies 30 twips outside each side: a window at 1000, 2000 that is 3000 by 1500 gets a
  // frame at 970, 1970 that is 3060 by 1560.
  ps.ToolerLeft = AddSat32(w->Left, -30);
  ps.ToolerTop = AddSat32(w->Top, -30);
  ps.ToolerWidth = AddSat32(w->Width, 60);
  ps.ToolerHeight = AddSat32(w->Height, 60);
  ps.SelectionFrameVisible = true;
  s.View()->BringToolToFront(k);
  s.View()->Repaint();
}

void ToolWindowFocus(GameSession& s, int k) {
  ToolWindow* w = s.Screen.Window(k);
  if (!w) return;
  SetToolBoxTextFocus(s, k, w->Tag);
  // Focus goes to the tool's first text element and leaves any qonsole.
  s.Screen.QonsoleFocusIndex = 0;
}

void SetToolBoxTextFocus(GameSession& s, int, std::string_view tool) {
  ForEachTextElement(s, tool, [&](int r) {
    // Rows whose control is not loaded are passed over; the first loaded text element takes the
    // focus and ends the scan.
    if (!s.Screen.Member(Family::Text, r)) return true;
    s.View()->SetFocus(Family::Text, r);
    return false;
  });
}

void ClearTextBoxesInTool(GameSession& s, std::string_view tool) {
  ForEachTextElement(s, tool, [&](int r) {
    if (ElementControl* c = s.Screen.Member(Family::Text, r)) c->Text_.clear();
    return true;
  });
}

// The window is hidden first, and the close trigger runs before the text boxes are emptied, so the
// trigger still sees what they hold.
void CloseToolWindow(GameSession& s, int windowIndex) {
  s.Screen.SelectionFrameVisible = false;
  s.View()->DoEvents();
  ToolWindow* w = s.Screen.Window(windowIndex);
  if (!w) return;
  w->Visible = false;
  const Text tool = w->Tag;
  s.View()->Repaint();
  ActivateToolSub(s, tool, "close");
  ClearTextBoxesInTool(s, tool);
  s.View()->Repaint();
}

void UnloadBox(GameSession& s, int slot) {
  PlayState& ps = s.Screen;
  const WindowRef ref = slot >= 1 && slot < static_cast<int>(ps.ToolWindowRefs.size())
                            ? ps.ToolWindowRefs[slot]
                            : WindowRef{};
  // A slot outside ToolWindowRefs gives a default WindowRef and is treated as a panel.
  if (ref.Kind == FramedKind::Tool) return CloseToolWindow(s, ref.Index);
  // A panel (side menu, help) is no tool: it only hides, with no trigger
  // and no text elements emptied.
  ps.SelectionFrameVisible = false;
  s.View()->DoEvents();
  if (ToolWindow* w = ps.SlotWindow(slot)) w->Visible = false;
  if (ref.Kind == FramedKind::HelpPanel) ps.HelpVisible = false;
  s.View()->Repaint();
}

void MenuLock(GameSession& s, std::string_view toolName) {
  const Text name = LowerTrim(toolName);
  if (name.empty()) return;
  // By index: the close trigger may run scripts that reach the side menu.
  for (size_t i = 0; i < s.Screen.SideMenu.size(); ++i) {
    if (LowerTrim(s.Screen.SideMenu[i].Caption) != name) continue;
    s.Screen.SideMenu[i].Locked = true;
    s.View()->Repaint();
    int w = s.Screen.GetRealToolIndex(s.Screen.SideMenu[i].Caption);
    // 999 is the value GetRealToolIndex gives when the tool has no window; only then is the frame
    // merely hidden.
    if (w != 999) {
      CloseToolWindow(s, w);
    } else {
      s.Screen.SelectionFrameVisible = false;
      s.View()->DoEvents();
    }
  }
}

void MenuUnlock(GameSession& s, std::string_view toolName) {
  const Text name = LowerTrim(toolName);
  // An empty name has no early return here; it unlocks any entries whose captions trim to empty.
  for (SideMenuEntry& e : s.Screen.SideMenu)
    if (LowerTrim(e.Caption) == name) e.Locked = false;
  s.View()->Repaint();
}

// Rebuilds the side menu from the tool table. Blank and excluded tools are skipped, "-" becomes a
// separator, and each entry is stacked below the one before it.
void LoadSideMenu(GameSession& s) {
  PlayState& ps = s.Screen;
  const ProjectModel& p = s.Project;
  const SideMenuMeasures& m = ps.SideMenuSizes;
  ps.SideMenu.clear();
  ps.SideMenuIcons = false;
  ToolWindow& panel = ps.SideMenuPanel;
  panel = ToolWindow{};
  panel.Left = 360;
  panel.Top = 1320;
  panel.Width = 2655;
  panel.Height = 4335;
  panel.BackColor = p.ToolsBackColor;
  ps.Impose(p, panel, {FramedKind::SideMenu, 0}, Trim(p.SideMenuCaption));
  panel.RightVisible = false;
  panel.MidWidth = 10000;
  panel.ExiterVisible = false;  // the side menu cannot be closed
  panel.Visible = true;
  auto fitBorderWidth = [&] { panel.BorderWidth = AddSat32(panel.Width, -int64_t{panel.BorderLine}); };

  const Text exclude = LowerTrim(":" + ReplaceAll(ReplaceAll(p.SideExcludeList, "//", ":"), "\\\\", ":") +
                                 ":");
  // Spaces are removed from the stored list, and tool names are compared with their spaces removed
  // as well.
  s.Project.HiddenTools = ReplaceAll(p.HiddenTools, " ", "");
  const Text hidden = LowerTrim(p.HiddenTools);
  const FontLook& menuLook = p.SideMenuLook;
  for (int k = 1; k <= p.ToolTable.Size; ++k) {
    const Text& tool = p.ToolTable[k];
    if (Trim(tool).empty()) continue;
    if (exclude.find(":" + LowerTrim(tool) + ":") != Text::npos) continue;
    SideMenuEntry e;
    e.Caption = Trim(tool);
    e.Hidden = hidden.find(":" + LowerTrim(ReplaceAll(tool, " ", "")) + ":") != Text::npos;
    if (e.Caption == "-") {
      e.Caption.clear();
      e.Separator = true;
    }
    const int32_t natural = s.View()->TextWidth(menuLook, kPlainTemplate, e.Caption);
    // The panel keeps 600 twips beside each caption: at a width of 2655, a caption 2500 wide
    // exceeds 2055, so the width becomes 3100.
    if (int64_t{panel.Width} - 600 < natural) {
      panel.Width = AddSat32(natural, 600);
      fitBorderWidth();
    }
    e.Width = 4800;
    e.Height = m.EntryHeight;
    // The first entry sits 240 below the title bar; each following one sits EntryHeight plus 120
    // below the previous top.
    e.Top = ps.SideMenu.empty() ? AddSat32(ps.TitleBarHeight, 240)
                                : AddSat32(int64_t{ps.SideMenu.back().Top} + m.EntryHeight, 120);
    e.LockTop = Saturate32(int64_t{e.Top} + m.EntryHeight / 2 - m.LockHeight / 2);
    e.LockLeft = Saturate32(int64_t{panel.Width} - m.LockWidth - 120);
    // A hidden entry takes the previous top (360 for the first), so it overlaps that entry instead
    // of taking a row of its own.
    if (e.Hidden) e.Top = ps.SideMenu.empty() ? 360 : ps.SideMenu.back().Top;
    ps.SideMenu.push_back(e);
  }
  const int64_t lastTop = ps.SideMenu.empty() ? 360 : ps.SideMenu.back().Top;
  // The panel ends one entry height plus 480 below the last top.
  panel.Height = Saturate32(lastTop + m.EntryHeight + 480);
  panel.BorderHeight = AddSat32(panel.Height, -int64_t{panel.BorderLine});
  ps.SideMenuSelLeft = 60;
  ps.SideMenuSelWidth = AddSat32(panel.Width, -120);
  if (p.ToolsIconOn && !Trim(p.ToolsIconFile).empty()) {
    ps.SideMenuIcons = true;
    for (SideMenuEntry& e : ps.SideMenu) {
      e.IconLeft = 120;
      e.IconTop = Saturate32(int64_t{e.Top} + m.EntryHeight / 2 - m.IconHeight / 2);
      e.Left = AddSat32(e.Left, m.IconWidth);
      e.IconVisible = !e.Caption.empty() && !e.Hidden;
    }
    // With icons, every entry moves right by the icon width, and the panel widens by that width
    // plus 60.
    panel.Width = Saturate32(int64_t{panel.Width} + m.IconWidth + 60);
    fitBorderWidth();
  }
  // 999 differs from 1, so the call below is not skipped by its repeat check and highlights the
  // first entry.
  ps.LastSideMenuSel = 999;
  SideMenuSetSel(s, 1);
  panel.Visible = true;
  PlaceSideMenuLocks(s);
  s.View()->Repaint();
}

void PlaceSideMenuLocks(GameSession& s) {
  PlayState& ps = s.Screen;
  for (SideMenuEntry& e : ps.SideMenu)
    e.LockLeft = Saturate32(int64_t{ps.SideMenuPanel.Width} - ps.SideMenuSizes.LockWidth - 120);
}

void SideMenuSetSel(GameSession& s, int i) {
  PlayState& ps = s.Screen;
  if (i == ps.LastSideMenuSel) return;
  // The index is recorded before the range and lock checks, so a repeated out-of-range or locked
  // index also returns early.
  ps.LastSideMenuSel = i;
  if (i < 1 || i > static_cast<int>(ps.SideMenu.size())) return;
  const SideMenuEntry& e = ps.SideMenu[i - 1];
  if (e.Locked) return;  // a locked entry is never highlighted
  if (ps.SideMenuIcons) ps.SideMenuSelLeft = AddSat32(e.IconLeft, ps.SideMenuSizes.IconWidth);
  ps.SideMenuSelTop = AddSat32(e.Top, -60);
  ps.SideMenuSelHeight = AddSat32(e.Height, 120);
  ps.SideMenuSelVisible = true;
  s.View()->Repaint();
}

void SideMenuClick(GameSession& s, int i) {
  PlayState& ps = s.Screen;
  if (i < 1 || i > static_cast<int>(ps.SideMenu.size())) return;
  const Text caption = Trim(ps.SideMenu[i - 1].Caption);
  // Separators and blank captions ignore clicks; a click also takes the focus away from any
  // qonsole.
  if (caption.empty() || caption == "-") return;
  ps.QonsoleFocusIndex = 0;
  OpenTool(s, i);
}

void SideMenuHover(GameSession& s, int i) {
  PlayState& ps = s.Screen;
  if (i < 1 || i > static_cast<int>(ps.SideMenu.size())) return;
  const Text caption = Trim(ps.SideMenu[i - 1].Caption);
  if (caption.empty() || caption == "-") return;
  SideMenuSetSel(s, i);
}

void CmdOpen(GameSession& s, Arg tool) { OpenToolNamed(s, tool); }

void CmdClose(GameSession& s, int toolIndex, Arg tool) {
  // Index 0 (no tool named, or no window) hides nothing.
  if (ToolWindow* w = s.Screen.Window(toolIndex)) w->Visible = false;
  s.Screen.SelectionFrameVisible = false;
  s.View()->Repaint();
  // The trigger runs also for a tool that was never opened.
  ActivateToolSub(s, LowerTrim(tool), "close");
}

// Disabling gives the right piece's width plus 120 to the middle, and enabling takes exactly that
// back. Each returns early when already in that state, so the width does not drift.
void CmdCloseDisable(GameSession& s, int windowIndex) {
  ToolWindow* w = s.Screen.Window(windowIndex);
  if (!w || !w->ExiterVisible) return;
  w->ExiterVisible = false;
  w->RightVisible = false;
  w->MidWidth = AddSat32(w->MidWidth, int64_t{w->RightWidth} + 120);
  s.View()->Repaint();
}

void CmdCloseEnable(GameSession& s, int windowIndex) {
  ToolWindow* w = s.Screen.Window(windowIndex);
  if (!w || w->ExiterVisible) return;
  w->ExiterVisible = true;
  w->RightVisible = true;
  w->MidWidth = AddSat32(w->MidWidth, -(int64_t{w->RightWidth} + 120));
  s.View()->Repaint();
}

void CmdMove(GameSession& s, Arg tool, Arg left, Arg top, Arg reverseLeft, Arg reverseTop) {
  const int64_t x = ToInt32(NumberAtStart(left));
  const int64_t y = ToInt32(NumberAtStart(top));
  PlayState& ps = s.Screen;
  if (ToolWindow* w = ps.Window(ResolveToolIndex(s, tool))) {
    // With "true", the number counts from the right or bottom edge: screen 12000, window 3000 and
    // left 500 give Left 8500. The selection frame is hidden even when no window is found.
    w->Left = LowerTrim(reverseLeft) == "true" ? Saturate32(int64_t{ps.ScreenWidth} - x - w->Width)
                                               : Saturate32(x);
    w->Top = LowerTrim(reverseTop) == "true" ? Saturate32(int64_t{ps.ScreenHeight} - y - w->Height)
                                             : Saturate32(y);
  }
  ps.SelectionFrameVisible = false;
  s.View()->Repaint();
}

void CmdWindowDisableMove(GameSession& s, Arg tool) { s.Screen.LockPosition(tool, true); }

void CmdWindowEnableMove(GameSession& s, Arg tool) { s.Screen.LockPosition(tool, false); }

void CmdMenuLockOn(GameSession& s, Arg tool) { MenuLock(s, GetOperandValue(s, tool)); }

void CmdMenuLockOff(GameSession& s, Arg tool) { MenuUnlock(s, GetOperandValue(s, tool)); }

void CmdWait(GameSession& s, Arg milliseconds) {
  // Counts outside 1 to 2,147,483,647 return at once: a negative one would
  // otherwise hold the program for ever.
  const auto count = FitInt32(NumberAtStart(GetOperandValue(s, milliseconds)));
  if (!count || *count <= 0) return;
  s.View()->Sleep(*count);
}

}  // namespace zel
