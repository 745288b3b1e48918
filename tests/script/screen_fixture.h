#pragma once
// The fixture game with what the screen commands need besides: side-menu
// entries, trigger scripts that log into listlog, a qonsole with a command
// list and a width, and a view that records sleeps, focus and redraws.
#include <utility>

#include "tests/script/harness.h"

namespace zel::test {

class ScreenView : public RecordingView {
 public:
  std::vector<int64_t> sleeps;
  std::vector<std::pair<Family, int>> focus;
  int qonsoleRedraws = 0;
  void Sleep(int64_t ms) override { sleeps.push_back(ms); }
  void SetFocus(Family f, int index) override { focus.emplace_back(f, index); }
  void RedrawQonsole(int, int) override { ++qonsoleRedraws; }
};

inline constexpr const char* kQonsoleCommands =
    "commandlist:DATE (Show the current date.)`HELP (Show available system commands.)`"
    "NOW (Show the current time and date.)`TIME (Show the current time.)`"
    "OPEN [TOOL] (Opens a tool.) = OPEN`SAY [LIST] [TEXT] (Adds a line.) = LIST_ADD`";

inline ProjectModel ScreenProject() {
  ProjectModel p = FixtureProject();
  p.ToolTable[3] = "net";
  p.ElementTable[5][3] = kQonsoleCommands;
  p.ElementTable[5][4] = "width:6000";
  p.ElementTable[5][5] = "fontname:Courier";
  AddElement(p, 8, "labelhits(3)", "mail", "label", {"caption:3"});
  AddElement(p, 9, "imagelogo", "mail", "image", {"datafield:logo.png", "backcolor:5"});
  AddElement(p, 10, "labelnetx", "net", "label", {"caption:X"});
  AddElement(p, 11, "labelmulti", "mail", "label", {"caption:One`Two[empty]"});
  const char* triggers[][2] = {
      {"network:open", "LIST_ADD [listlog] [network open]"},
      {"network:activate", "LIST_ADD [listlog] [network activate]"},
      {"network:close", "LIST_ADD [listlog] [network close]"},
      {"mail:open", "LIST_ADD [listlog] [mail open]"},
      {"mail:close", "LIST_ADD [listlog] [mail close]"},
  };
  int row = 1;
  for (auto& t : triggers) p.ToolSubTable[row++] = {t[0], t[1]};
  return p;
}

// A session on ScreenProject with "mail" open, $gold = 150, $name = Zed and
// one side-menu entry per tool.
inline std::unique_ptr<GameSession> ScreenSession(ScreenView& view) {
  auto s = std::make_unique<GameSession>(ScreenProject());
  s->SetView(&view);
  s->Tables.RuntimeVariables[1] = {"$gold", "150"};
  s->Tables.RuntimeVariables[2] = {"$name", "Zed"};
  for (int t = 1; t <= 3; ++t) s->Screen.SideMenu.push_back({s->Project.ToolTable[t]});
  s->Screen.CreateToolWindow(s->Project, s->Tables, "mail");
  return s;
}

inline void Perform(GameSession& s, const std::string& line) { ExecuteActionLine(s, line); }

}  // namespace zel::test
