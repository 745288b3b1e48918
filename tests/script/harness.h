#pragma once
// A small game to run scripts against: a tool "mail" with one element of
// each kind, a tool "network" beside it, and a recording view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "script/engine.h"
#include "script/session.h"

namespace zel::test {

class RecordingView : public ScriptView {
 public:
  int yields = 0;
  std::vector<std::string> info;
  std::function<void()> onYield;
  void DoEvents() override {
    ++yields;
    if (onYield) onYield();
  }
  void ShowInfo(std::string_view title, std::string_view text) override {
    info.push_back(std::string(title) + "|" + std::string(text));
  }
};

inline void AddElement(ProjectModel& p, int row, const std::string& name, const std::string& tool,
                       const std::string& kind, std::vector<std::string> cells) {
  p.ElementTable[row][kElementNameColumn] = name;
  p.ElementTable[row][kElementOwnerColumn] = "atool:" + tool;
  p.ElementTable[row][kElementKindColumn] = kind + ":" + std::to_string(row);
  for (size_t k = 0; k < cells.size(); ++k) p.ElementTable[row][3 + k] = cells[k];
}

inline ProjectModel FixtureProject() {
  ProjectModel p;
  p.ToolTable[1] = "mail";
  p.ToolTable[2] = "network";
  AddElement(p, 1, "listlog", "mail", "list", {"left:600", "top:900", "width:2000", "height:1500"});
  AddElement(p, 2, "labelhello", "mail", "label",
             {"caption:Hello", "backstyle:1", "alignment:0", "left:120", "top:600"});
  AddElement(p, 3, "textname", "mail", "text",
             {"left:600", "top:900", "width:2000", "height:360", "text:Ann"});
  AddElement(p, 4, "buttonok", "mail", "button", {"caption:OK", "backcolor:255", "forecolor:7"});
  AddElement(p, 5, "qonsolemain", "mail", "qonsole", {"commandlist:A``  B  `C"});
  AddElement(p, 6, "box(3)", "mail", "button", {"caption:three"});
  AddElement(p, 7, "labelnet", "network", "label", {"caption:Net"});
  return p;
}

// A session on the fixture with "mail" open and $gold = 150.
inline std::unique_ptr<GameSession> FixtureSession() {
  auto s = std::make_unique<GameSession>(FixtureProject());
  s->Tables.RuntimeVariables[1] = {"$gold", "150"};
  s->Tables.RuntimeVariables[2] = {"$name", "Zed"};
  s->Screen.CreateToolWindow(s->Project, s->Tables, "mail");
  return s;
}

// The items that "listlog = RETURN_COMPLEX [...]" lines appended.
inline std::vector<std::string> Log(const GameSession& s) { return s.Screen.Elements[1].Items; }

}  // namespace zel::test
