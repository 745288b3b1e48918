/*
 * Builds the test game and a session that plays it with no real window: the project model gives
 * the side menu, seven elements and a logging script for every tool and trigger pair, and
 * TestMeasures gives the screen sizes the layout works from. LoadedSession attaches a PlayView,
 * which also records text focus and raised tools. It gives $log its row before LoadPlayScreen, so
 * any trigger run during the load already finds the variable. TakeLog then reads the log and
 * empties it, so each check sees only what ran since the last one.
 */
#pragma once
// A small game for the play screen: a side menu of Scanner, a separator,
// Mail, Network and Net, text and list elements, and trigger scripts that
// write what ran into the variable $log.
#include <memory>
#include <string>

#include "play/play_model.h"
#include "script/commands.h"
#include "script/engine.h"
#include "tests/script/harness.h"

namespace zel::test {

// For what "network open" the script is "$log = RETURN [$log/network open]", so each run appends
// "/network open" to whatever $log held before.
inline std::string LogTrigger(const std::string& what) { return "$log = RETURN [$log/" + what + "]"; }

inline ProjectModel PlayProject() {
  ProjectModel p;
  p.ProjectName = "Play";
  p.SideMenuOn = true;
  p.SideMenuCaption = "Tools";
  p.ToolsBorder = true;
  p.ToolsBorderWidth = 2;
  p.ToolsTitleLeft = 120;
  p.ToolsTitleTop = 60;
  p.ToolsExitReverseLeft = 360;
  p.ToolsExitTop = 45;
  p.ToolsBackColor = 0x102030;
  const char* tools[] = {"Scanner", "-", "Mail", "Network", "Net"};
  // Tool slots start at 1, so Scanner is 1, the "-" separator 2, Mail 3, Network 4 and Net 5.
  for (int i = 0; i < 5; ++i) p.ToolTable[i + 1] = tools[i];
  AddElement(p, 1, "textscan", "scanner", "text",
             {"left:240", "top:720", "width:3000", "height:360", "text:typed"});
  AddElement(p, 2, "listscan", "scanner", "list",
             {"left:240", "top:1200", "width:3000", "height:900", "listitems:a//b"});
  AddElement(p, 3, "textscan2", "scanner", "text", {"left:240", "top:2400", "width:3000", "height:360"});
  AddElement(p, 4, "labelnet", "network", "label", {"left:120", "top:600", "width:300", "height:240"});
  AddElement(p, 5, "textnetwork", "network", "text", {"left:120", "top:900", "width:600", "height:360"});
  AddElement(p, 6, "textnet", "net", "text", {"left:120", "top:900", "width:600", "height:360"});
  AddElement(p, 7, "textmail", "mail", "text", {"left:120", "top:900", "width:600", "height:360"});
  // Rows run from 1 to 20: four tools times five triggers, each keyed "tool:trigger", for example
  // "scanner:open" in row 1 and "mail:every60seconds" in row 20.
  int row = 1;
  for (const char* tool : {"scanner", "network", "net", "mail"})
    for (const char* trigger : {"open", "activate", "close", "every1second", "every60seconds"})
      p.ToolSubTable[row++] = {std::string(tool) + ":" + trigger,
                               LogTrigger(std::string(tool) + " " + trigger)};
  return p;
}

inline PlayScreenMeasures TestMeasures() {
  PlayScreenMeasures m;
  m.ScreenWidth = 15360;
  m.ScreenHeight = 11520;
  m.TitleBarHeight = 480;
  m.RightPieceWidth = 960;
  m.SideMenu = {240, 240, 240, 300, 300};
  return m;
}

// A recording view that also notes focus changes and raised windows.
class PlayView : public RecordingView {
 public:
  // Only calls for the Text family are kept; focus moves to other families leave no trace.
  std::vector<int> focused;  // text element indexes
  std::vector<int> raised;
  void SetFocus(Family f, int index) override {
    if (f == Family::Text) focused.push_back(index);
  }
  void BringToolToFront(int k) override { raised.push_back(k); }
};

inline std::unique_ptr<GameSession> LoadedSession(PlayView& view, ProjectModel p = PlayProject()) {
  auto s = std::make_unique<GameSession>(std::move(p));
  s->SetView(&view);
  // Row 1 is the one TakeLog reads, and its second entry holds the value that the LogTrigger
  // scripts append to.
  s->Tables.RuntimeVariables[1] = {"$log", ""};
  // Default-constructed builders are passed to LoadPlayScreen.
  PlayScreenBuilders none;
  LoadPlayScreen(*s, TestMeasures(), none);
  return s;
}

// The triggers logged since the last call.
inline std::string TakeLog(GameSession& s) {
  // Copied before clearing, so the caller gets the text while the variable starts empty for the
  // next check.
  std::string log = s.Tables.RuntimeVariables[1][1];
  s.Tables.RuntimeVariables[1][1].clear();
  return log;
}

}  // namespace zel::test
