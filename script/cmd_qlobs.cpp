// Qlobs and countdowns: QLOB, QLOB_COUNTER, QLOB_COUNTER_KILL and the tick
// of a countdown timer.
#include <limits>

#include "core/files.h"
#include "script/commands.h"
#include "script/engine.h"
#include "script/operands.h"
#include "script/variables.h"

namespace zel {

namespace {

std::vector<ScriptTimer>& Countdowns(GameSession& s) { return s.Screen.QlobTimers; }

bool HasLoadedCountdown(GameSession& s) {
  const auto& t = Countdowns(s);
  for (size_t m = 1; m < t.size(); ++m)
    if (t[m].Loaded) return true;
  return false;
}

void RunQlobLine(GameSession& s, std::string_view name) { ExecuteActionLine(s, "QLOB [" + Trim(name) + "]"); }

}  // namespace

void RunQlob(GameSession& s, Arg name) {
  const Text key = LowerTrim(name);
  if (key.empty() || key.find("none") != Text::npos) return;
  // The whole name must match: QLOB [A] never runs ALARM.
  const int slot = s.Project.FindQlob(key);
  if (!slot) return;
  const Text entry = Trim(s.Project.QlobTable[slot]);
  const size_t blank = entry.find(' ');
  if (blank == Text::npos) return;
  const Text script = Trim(entry.substr(blank + 1));
  RunActionScript(s, script, 0, 0);
}

void CmdQlobCounter(GameSession& s, Arg finale, Arg intervalQlob, Arg startVariable, Arg speed, Arg audio) {
  auto fail = [&] {
    s.View()->ShowInfo("", "Qlob_Counter ERROR in " + TwoLineBreaks() + finale + "\r\n" + intervalQlob);
  };
  CmdQlobCounterKill(s, finale, "");
  s.View()->DoEvents();

  const Text variable = Trim(startVariable);
  // The tick reads the Tag back by ":" fields, so no part may hold one.
  if (finale.find(':') != Text::npos || variable.find(':') != Text::npos ||
      intervalQlob.find(':') != Text::npos)
    return fail();
  if (s.QlobCounterCount == std::numeric_limits<int16_t>::max()) return fail();
  const int member = ++s.QlobCounterCount;
  auto& timers = Countdowns(s);
  if (static_cast<int>(timers.size()) <= member) {
    ScriptTimer gap;
    gap.Loaded = false;
    timers.resize(static_cast<size_t>(member) + 1, gap);
  }
  ScriptTimer& t = timers[member];
  t = ScriptTimer{};
  t.Tag = finale + ":" + variable + ":" + intervalQlob;

  // The speed is in hundredths of a second.
  const auto interval = FitInt32(NumberAtStart(speed) * 10);
  if (!interval || *interval < 0 || *interval > 65535) return fail();
  t.Interval = *interval;
  // Speed 0 gives a countdown that never ticks.
  t.Enabled = t.Interval > 0;

  const Text sound = LowerTrim(SubstituteVariables(s, audio, false));
  const Text path = ResourceFile("uimages", sound);
  if (!path.empty() && FileExists(path) && s.Option(kMusicOption) != kOptionOff) {
    s.Channels().PauseMusic();
    s.Channels().PlayChannelB(path);
  }
}

void CmdQlobCounterKill(GameSession& s, Arg name, Arg runAnother) {
  if (!HasLoadedCountdown(s)) return;
  const Text key = ReplaceAll(LowerTrim(name), ":", "");
  auto& timers = Countdowns(s);
  for (size_t m = 1; m < timers.size(); ++m) {
    if (!timers[m].Loaded || LowerTrim(timers[m].Tag).find(key) == Text::npos) continue;
    timers[m].Enabled = false;
    s.Channels().StopChannelB();
    s.Channels().ResumeMusic();
  }
  if (!Trim(runAnother).empty()) RunQlobLine(s, runAnother);
}

namespace {

void TickCountdown(GameSession& s, int member) {
  auto alive = [&] {
    const auto& t = Countdowns(s);
    return member >= 1 && member < static_cast<int>(t.size()) && t[member].Loaded;
  };
  if (!alive() || !Countdowns(s)[member].Enabled || Countdowns(s)[member].Interval <= 0) return;
  // Copied: the Qlobs below may load further members and move the family.
  const Text tag = Countdowns(s)[member].Tag;
  const Text variable = ColonField(tag, 2);
  CmdReturnComplex(s, variable + "-1", variable);
  RunQlobLine(s, ColonField(tag, 3));
  if (WholeOf(GetOperandValue(s, variable)) >= 1) return;
  // The interval Qlob may have unloaded the play screen with its timers.
  if (alive()) Countdowns(s)[member].Enabled = false;
  s.ResumeGameMusic();
  RunQlobLine(s, ColonField(tag, 1));
}

}  // namespace

void QlobTimerTick(GameSession& s, int member) {
  RunContained(s, [&] { TickCountdown(s, member); });
}

}  // namespace zel
