#pragma once
// The script executor and the line dispatcher.
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "script/session.h"

namespace zel {

// Lines after the 500th of a script never run.
constexpr int kMaxScriptLines = 500;

// Runs `work` so that an exception it throws ends that work alone and never
// reaches the caller: the entry points below are called from the UI's event
// loop. The script depth goes back to what it was. True when work finished.
template <typename Work>
bool RunContained(GameSession& s, Work&& work) {
  const int16_t depth = s.ScriptDepth;
  try {
    work();
    return true;
  } catch (const std::exception&) {
    s.ScriptDepth = depth;
    s.Screen.DebugDepthCaption = NumberText(static_cast<int64_t>(depth));
    return false;
  }
}

// mode 1 queues the script's lines instead of running them.
void RunActionScript(GameSession& s, std::string_view script, int16_t elementIndex, int16_t mode);
void QueueScriptLines(GameSession& s, std::string_view script);
// True for an empty line or one already waiting in the action queue.
bool IsLineQueued(const GameSession& s, std::string_view line);
void EnterScript(GameSession& s);
void LeaveScript(GameSession& s);
void ShowDebugPanel(GameSession& s);
void HideDebugPanel(GameSession& s);

// Performs one line; "cancel" asks the running script to stop, and is also
// the answer when the line failed.
Text ExecuteActionLine(GameSession& s, std::string_view line);
// Performs a line with further arguments after its own, each taken as data:
// no "[", "]", "=" or "`" in them can add arguments, change the target or
// start another command.
Text ExecuteActionLineWithArgs(GameSession& s, std::string_view line, const std::vector<Text>& args);

// The command words in the order the dispatcher tests them.
const std::vector<Text>& CommandWords();

// One tick of the action-queue pump (tmrGun): runs the first queued line.
void PumpActionQueue(GameSession& s);
// Runs the trigger scripts of a tool, or queues those of every visible
// tool for "ALL-THAT-ARE-VISIBLE".
void ActivateToolSub(GameSession& s, std::string_view tool, std::string_view trigger);

}  // namespace zel
