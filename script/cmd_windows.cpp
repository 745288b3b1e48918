// Window, menu and wait commands, and the side-menu operations they share
// with the play screen.
#include "script/commands.h"
#include "script/engine.h"
#include "script/operands.h"

namespace zel {

void OpenT(GameSession& s, std::string_view toolName) {
  const Text name = LowerTrim(StripBrackets(toolName));
  if (name.empty()) return;
  PlayState& ps = s.Screen;
  Text caption;
  bool found = false;
  for (const SideMenuEntry& e : ps.SideMenu) {
    if (LowerTrim(e.Caption) != name) continue;
    if (e.Locked) return;
    caption = Trim(e.Caption);
    found = true;
    break;
  }
  if (!found) return;
  int w = ps.GetToolIndex(name);
  if (w == 0 || w == 999) {
    w = ps.CreateToolWindow(s.Project, s.Tables, caption);
    if (w == 0) return;
    s.LoadedNames.Invalidate();  // the new elements are found by name at once
    s.View()->BringToolToFront(w);
    s.View()->Repaint();
    s.View()->DoEvents();
    ActivateToolSub(s, name, "open");
    ActivateToolSub(s, name, "activate");
    return;
  }
  const bool wasHidden = !ps.toolbox[w].Visible;
  ps.toolbox[w].Visible = true;
  s.View()->BringToolToFront(w);
  s.View()->Repaint();
  if (wasHidden) ActivateToolSub(s, name, "open");
  ActivateToolSub(s, name, "activate");
}

void CloseToolWindow(GameSession& s, int windowIndex) {
  s.Screen.ToolerVisible = false;
  s.View()->DoEvents();
  ToolWindow* w = s.Screen.Window(windowIndex);
  if (!w) return;
  w->Visible = false;
  const Text tool = w->Tag;
  s.View()->Repaint();
  ActivateToolSub(s, tool, "close");
  for (int r = 1; r <= kElementRows; ++r) {
    if (!ProjectModel::ElementOwnedBy(s.Project.ElementTable[r], tool)) continue;
    if (ElementControl* c = s.Screen.Member(Family::Text, r)) c->Text_.clear();
  }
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
    if (w != 999) {
      CloseToolWindow(s, w);
    } else {
      s.Screen.ToolerVisible = false;
      s.View()->DoEvents();
    }
  }
}

void MenuUnlock(GameSession& s, std::string_view toolName) {
  const Text name = LowerTrim(toolName);
  for (SideMenuEntry& e : s.Screen.SideMenu)
    if (LowerTrim(e.Caption) == name) e.Locked = false;
  s.View()->Repaint();
}

void CmdOpen(GameSession& s, Arg tool) { OpenT(s, tool); }

void CmdClose(GameSession& s, int toolIndex, Arg tool) {
  // Index 0 (no tool named) and 999 (no window) hide nothing.
  if (ToolWindow* w = s.Screen.Window(toolIndex)) w->Visible = false;
  s.Screen.ToolerVisible = false;
  s.View()->Repaint();
  // The trigger runs also for a tool that was never opened.
  ActivateToolSub(s, LowerTrim(tool), "close");
}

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
    w->Left = LowerTrim(reverseLeft) == "true" ? Saturate32(int64_t{ps.ScreenWidth} - x - w->Width) : Saturate32(x);
    w->Top = LowerTrim(reverseTop) == "true" ? Saturate32(int64_t{ps.ScreenHeight} - y - w->Height) : Saturate32(y);
  }
  ps.ToolerVisible = false;
  s.View()->Repaint();
}

void CmdWindowDisableMove(GameSession& s, Arg tool) {
  s.Screen.LockedPositionTools += ":" + LowerTrim(tool) + ":";
}

void CmdWindowEnableMove(GameSession& s, Arg tool) {
  s.Screen.LockedPositionTools = ReplaceAll(s.Screen.LockedPositionTools, ":" + LowerTrim(tool) + ":", "");
}

void CmdMenuLockOn(GameSession& s, Arg tool) { MenuLock(s, GetOperandValue(s, tool)); }

void CmdMenuLockOff(GameSession& s, Arg tool) { MenuUnlock(s, GetOperandValue(s, tool)); }

void CmdZWidthLess(GameSession&, Arg) {}

void CmdWait(GameSession& s, Arg milliseconds) {
  // Counts outside 1 to 2,147,483,647 return at once: a negative one would
  // otherwise hold the program for ever.
  const auto count = FitInt32(NumberAtStart(GetOperandValue(s, milliseconds)));
  if (!count || *count <= 0) return;
  s.View()->Sleep(*count);
}

}  // namespace zel
