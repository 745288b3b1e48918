#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "script/commands.h"
#include "script/qonsole.h"
#include "script/qonsole_keys.h"
#include "script/variables.h"
#include "tests/script/harness.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;

Lines RunLog(GameSession& s, const std::string& script) {
  s.Screen.Elements[1].Items.clear();
  RunActionScript(s, script, 0, 0);
  return Log(s);
}

TEST(Executor, ForNextRunsBodyWithCounter) {
  auto s = FixtureSession();
  EXPECT_EQ(RunLog(*s, "action:FOR $v = 1 TO 3`listlog = RETURN_COMPLEX [$v]`NEXT $v`"),
            (Lines{"1", "2", "3"}));
  EXPECT_EQ(s->ScriptDepth, 0);
}

TEST(Executor, LoopQuirksKept) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$total", "5"};
  s->Tables.RuntimeVariables[4] = {"$stop", "2"};
  struct Case {
    const char* script;
    Lines expected;
  } cases[] = {
      // start above stop: the body runs once
      {"FOR $v = 5 TO 3`listlog = RETURN_COMPLEX [$v]`NEXT $v", {"5"}},
      // every "$v" is replaced, also inside $value
      {"FOR $v = 1 TO 1`listlog = RETURN_COMPLEX [$value]`NEXT $v", {"1alue"}},
      // the stop value comes after the first "to", here inside $total: 0
      {"FOR $v = $total TO 9`listlog = RETURN_COMPLEX [$v]`NEXT $v", {"5"}},
      // the stop value is fixed at the head
      {"FOR $v = 1 TO $stop`$stop = RETURN_COMPLEX [9]`listlog = RETURN_COMPLEX [$v]`NEXT $v", {"1", "2"}},
      // the condition sees the text $v, not the counter
      {"FOR $v = 1 TO 3`listlog = RETURN_COMPLEX [$v] {$v=2}`NEXT $v", {}},
      // a second head inside a loop does not start a loop
      {"FOR $v = 1 TO 2`FOR $v = 7 TO 8`listlog = RETURN_COMPLEX [$v]`NEXT $v", {"1", "2"}},
      // NEXT alone is no loop end
      {"FOR $v = 1 TO 3`listlog = RETURN_COMPLEX [$v]`NEXT", {"1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(RunLog(*s, c.script), c.expected) << c.script;
}

TEST(Executor, UndefinedLoopHeadsFailSafely) {
  auto s = FixtureSession();
  // No "to", a start outside 16 bits: the head is skipped, the body runs as plain lines.
  EXPECT_EQ(RunLog(*s, "FOR $v = 1`listlog = RETURN_COMPLEX [a]`NEXT $v"), (Lines{"a"}));
  EXPECT_EQ(RunLog(*s, "FOR $v = 40000 TO 40001`listlog = RETURN_COMPLEX [a]`NEXT $v"), (Lines{"a"}));
  // A counter reaching 32767 ends the loop instead of wrapping round.
  EXPECT_EQ(RunLog(*s, "FOR $v = 32766 TO 99999`listlog = RETURN_COMPLEX [$v]`NEXT $v"),
            (Lines{"32766", "32767"}));
}

TEST(Executor, GotoForwardBackwardAndLabelCase) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$n", "0"};
  EXPECT_EQ(RunLog(*s, "_GOTO [Skip]`listlog = RETURN_COMPLEX [no]`~SKIP`listlog = RETURN_COMPLEX [yes]"),
            (Lines{"yes"}));
  EXPECT_EQ(RunLog(*s,
                   "~Again`$n = RETURN_COMPLEX [$n + 1]`listlog = RETURN_COMPLEX [$n]`"
                   "_goto [again] {$n<3}`listlog = RETURN_COMPLEX [done]"),
            (Lines{"1", "2", "3", "done"}));
  // No label: the rest of the script is skipped.
  EXPECT_EQ(RunLog(*s, "listlog = RETURN_COMPLEX [a]`_goto [nowhere]`listlog = RETURN_COMPLEX [b]"),
            (Lines{"a"}));
  // No tag at all: the line is skipped and the script goes on.
  EXPECT_EQ(RunLog(*s, "_goto`listlog = RETURN_COMPLEX [b]"), (Lines{"b"}));
}

TEST(Executor, JumpLoopsYieldAndEndWhenTheScreenGoes) {
  // None of these loops reaches a command, so only the jumps can yield.
  const char* loops[] = {
      "~top`_goto [top]",
      "~top`listlog = RETURN_COMPLEX [x] {1=2}`_GOTO [TOP]",
      "FOR $v = 1 TO 30000`~inside`NEXT $v",
  };
  for (const char* script : loops) {
    SCOPED_TRACE(script);
    auto s = FixtureSession();
    RecordingView view;
    s->SetView(&view);
    view.onYield = [&] {
      if (view.yields == 3) {
        s->Screen.Unload();
        s->Screen.Loaded = true;  // a new play screen is no reason to go on
      }
    };
    RunActionScript(*s, script, 0, 0);
    EXPECT_EQ(view.yields, 3);
    EXPECT_EQ(s->ScriptDepth, 0);
  }
}

TEST(Executor, FanOutEndsAtTheUnload) {
  // Every run starts itself twice: 2^200 runs under the depth cap. Only
  // $halt, set once lines go on after the unload, lets a broken engine end.
  const std::pair<const char*, std::function<void(GameSession&)>> cases[] = {
      {"qlob",
       [](GameSession& s) {
         s.Project.QlobTable[1] = "q1 $n = RETURN_COMPLEX [$n + 1]`QLOB [Q1] {$halt<1}`QLOB [Q1] {$halt<1}";
         RunActionScript(s, "QLOB [Q1]", 0, 0);
       }},
      {"close trigger",
       [](GameSession& s) {
         s.Project.ToolSubTable[1] = {
             "mail:close", "$n = RETURN_COMPLEX [$n + 1]`CLOSE [mail] {$halt<1}`CLOSE [mail] {$halt<1}"};
         RunActionScript(s, "CLOSE [mail]", 0, 0);
       }},
  };
  for (const auto& [name, start] : cases) {
    SCOPED_TRACE(name);
    auto s = FixtureSession();
    s->Tables.RuntimeVariables[3] = {"$n", "0"};
    s->Tables.RuntimeVariables[4] = {"$halt", "0"};
    RecordingView view;
    s->SetView(&view);
    constexpr int kUnloadAt = 300;
    Text runsAtUnload;
    view.onYield = [&] {
      if (view.yields == kUnloadAt) {
        s->Screen.Unload();
        s->Screen.Loaded = true;  // a new play screen is no reason to go on
        runsAtUnload = GetUserVariable(*s, "$n");
      } else if (view.yields == kUnloadAt + 50) {
        SetUserVariable(*s, "$halt", "1");
      }
    };
    start(*s);
    EXPECT_EQ(view.yields, kUnloadAt);  // no line came to its yield after the unload
    EXPECT_EQ(GetUserVariable(*s, "$n"), runsAtUnload);
    EXPECT_GT(std::stoi(runsAtUnload), 50);  // the fan-out was well under way
    EXPECT_EQ(s->ScriptDepth, 0);
  }
}

// A view that fails as a lost window might: every call throws.
class FailingView : public ScriptView {
 public:
  void DoEvents() override { throw std::runtime_error("view gone"); }
  void Repaint() override { throw std::runtime_error("view gone"); }
  void RedrawQonsole(int, int) override { throw std::runtime_error("view gone"); }
  void ShowInfo(std::string_view, std::string_view) override { throw std::runtime_error("view gone"); }
};

TEST(Executor, NoExceptionLeavesAnEntryPoint) {
  const std::pair<const char*, std::function<void(GameSession&)>> entries[] = {
      {"run", [](GameSession& s) { RunActionScript(s, "~top`_goto [top]", 0, 0); }},
      {"line", [](GameSession& s) { EXPECT_EQ(ExecuteActionLine(s, "LIST_CLEAR [listlog]"), "cancel"); }},
      {"pump",
       [](GameSession& s) {
         QueueScriptLines(s, "LIST_CLEAR [listlog]");
         PumpActionQueue(s);
       }},
      {"trigger",
       [](GameSession& s) {
         s.Project.ToolSubTable[1] = {"mail:open", "~t`_goto [t]"};
         ActivateToolSub(s, "mail", "open");
       }},
      {"countdown",
       [](GameSession& s) {
         s.Screen.QlobTimers.push_back(ScriptTimer{"end:$gold:step", 100, true});
         QlobTimerTick(s, 1);
       }},
      {"key", [](GameSession& s) { QonsoleKey(s, qkey::kLetterA, 0, 5); }},
  };
  for (const auto& [name, call] : entries) {
    SCOPED_TRACE(name);
    auto s = FixtureSession();
    FailingView view;
    s->SetView(&view);
    EXPECT_NO_THROW(call(*s));
    EXPECT_EQ(s->ScriptDepth, 0);
  }
}

TEST(Executor, AFailureEndsOnlyTheScriptItHappenedIn) {
  auto s = FixtureSession();
  s->Project.QlobTable[1] = "boom ~t`_goto [t]";
  RecordingView view;
  s->SetView(&view);
  view.onYield = [&] {
    if (s->ScriptDepth >= 2) throw std::runtime_error("inner failure");
  };
  EXPECT_EQ(RunLog(*s, "QLOB [boom]`listlog = RETURN_COMPLEX [after]"), (Lines{"after"}));
  EXPECT_EQ(s->ScriptDepth, 0);
}

TEST(Executor, Conditions) {
  auto s = FixtureSession();
  struct Case {
    const char* condition;
    bool runs;
  } cases[] = {
      {"$gold>100", true},   {"$gold<100", false},        {"$gold=150", true},
      {"$gold=0150", true},  {"$name=zed", true},         {"$name>1", false},
      {"$gold<=200", false}, {"$missing=$missing", true}, {"", false},
  };
  for (const auto& c : cases) {
    Lines got = RunLog(*s, std::string("listlog = RETURN_COMPLEX [x] {") + c.condition + "}");
    EXPECT_EQ(got.size(), c.runs ? 1u : 0u) << c.condition;
  }
}

TEST(Executor, CancelEndsScript) {
  auto s = FixtureSession();
  EXPECT_EQ(RunLog(*s, "listlog = RETURN_COMPLEX [a]`EXIT_SEQUENCE`listlog = RETURN_COMPLEX [b]"),
            (Lines{"a"}));
  EXPECT_EQ(s->ScriptDepth, 0);
}

TEST(Executor, LineStructure) {
  auto s = FixtureSession();
  // One empty line is passed over; two end the script.
  EXPECT_EQ(RunLog(*s, "listlog = RETURN_COMPLEX [a]`:`` `listlog = RETURN_COMPLEX [b]"), (Lines{"a", "b"}));
  EXPECT_EQ(RunLog(*s, "listlog = RETURN_COMPLEX [a]` ` `listlog = RETURN_COMPLEX [b]"), (Lines{"a"}));
  // "action:" goes wherever it stands; "Action:" reaches the dispatcher, which drops it.
  EXPECT_EQ(RunLog(*s, "action:listlog = RETURN_COMPLEX [xaction:y]`Action:listlog = RETURN_COMPLEX [z]"),
            (Lines{"xy", "z"}));
}

TEST(Executor, FiveHundredLineCut) {
  auto s = FixtureSession();
  s->Tables.RuntimeVariables[3] = {"$n", "0"};
  std::string script;
  for (int i = 0; i < 520; ++i) script += "$n = RETURN_COMPLEX [$n + 1]`";
  RunActionScript(*s, script, 0, 0);
  EXPECT_EQ(GetUserVariable(*s, "$n"), "500");
}

TEST(Executor, ClickedArrayIndex) {
  auto s = FixtureSession();
  RunActionScript(*s, "listlog = RETURN_COMPLEX [item(?)]", 6, 0);
  EXPECT_EQ(s->ClickedArrayIndex, "3");
  EXPECT_EQ(Log(*s), (Lines{"item(3)"}));
  // A run for no element keeps it; a run for a plain element clears it.
  RunActionScript(*s, "", 0, 0);
  EXPECT_EQ(s->ClickedArrayIndex, "3");
  RunActionScript(*s, "", 4, 0);
  EXPECT_EQ(s->ClickedArrayIndex, "");
}

TEST(Executor, DeepReentrancyStopsSafely) {
  auto s = FixtureSession();
  RecordingView view;
  s->SetView(&view);
  int maxDepth = 0;
  // Every yield starts another run, as a timer firing between lines would.
  view.onYield = [&] {
    maxDepth = std::max<int>(maxDepth, s->ScriptDepth);
    RunActionScript(*s, "listlog = RETURN_COMPLEX [x]", 0, 0);
  };
  RunActionScript(*s, "listlog = RETURN_COMPLEX [x]", 0, 0);
  EXPECT_EQ(maxDepth, kMaxScriptDepth);
  EXPECT_EQ(s->ScriptDepth, 0);
  EXPECT_EQ(s->Screen.DebugDepthCaption, "0");

  view.onYield = nullptr;
  s->ScriptDepth = 32767;
  RunActionScript(*s, "listlog = RETURN_COMPLEX [y]", 0, 0);
  EXPECT_EQ(s->ScriptDepth, 32767);
}

TEST(Queue, NoDuplicatesAndFullQueueKeepsWaitingLines) {
  auto s = FixtureSession();
  RunActionScript(*s, "OPEN [mail]` `CLOSE [mail] {$gold>1}", 0, 1);
  RunActionScript(*s, "OPEN [mail]", 0, 1);
  EXPECT_EQ(s->Tables.ActionQueue[1], "OPEN [mail]");
  EXPECT_EQ(s->Tables.ActionQueue[2], "CLOSE [mail] {$gold>1}");
  EXPECT_EQ(s->Tables.FirstQueuedAction(), 1);
  EXPECT_EQ(s->Tables.FreeActionQueueSlot(), 3);
  EXPECT_EQ(s->ScriptDepth, 0);
  EXPECT_TRUE(IsLineQueued(*s, "  OPEN [mail] "));
  EXPECT_FALSE(IsLineQueued(*s, "open [mail]"));
  EXPECT_TRUE(IsLineQueued(*s, "  "));

  for (int i = 3; i <= 89; ++i) s->Tables.ActionQueue[i] = "line" + std::to_string(i);
  QueueScriptLines(*s, "newline");
  EXPECT_EQ(s->Tables.ActionQueue[89], "line89");
}

TEST(Queue, PumpRunsFirstLineAndMovesTheRestUp) {
  auto s = FixtureSession();
  QueueScriptLines(*s, "listlog = RETURN_COMPLEX [a] {$gold>1}`listlog = RETURN_COMPLEX [b]");
  PumpActionQueue(*s);
  EXPECT_EQ(Log(*s), (Lines{"a"}));
  EXPECT_EQ(s->Tables.ActionQueue[1], "listlog = RETURN_COMPLEX [b]");
  PumpActionQueue(*s);
  PumpActionQueue(*s);
  EXPECT_EQ(Log(*s), (Lines{"a", "b"}));
  EXPECT_EQ(s->Tables.FirstQueuedAction(), 0);
}

TEST(Triggers, VisibleToolsQueueTheirPeriodicScripts) {
  auto s = FixtureSession();
  s->Project.ToolSubTable[1] = {"mail:every1second", "listlog = RETURN_COMPLEX [tick]"};
  s->Project.ToolSubTable[2] = {"network:every1second", "listlog = RETURN_COMPLEX [net]"};
  s->Project.ToolSubTable[3] = {"mail:close", "listlog = RETURN_COMPLEX [closed]"};
  ActivateToolSub(*s, "ALL-THAT-ARE-VISIBLE", "every1second");
  EXPECT_EQ(s->Tables.ActionQueue[1], "listlog = RETURN_COMPLEX [tick]");
  EXPECT_EQ(s->Tables.ActionQueue[2], "");
  ActivateToolSub(*s, "Mail", "close");
  EXPECT_EQ(Log(*s), (Lines{"closed"}));
}

TEST(Dispatcher, LineForms) {
  auto s = FixtureSession();
  EXPECT_EQ(ExecuteActionLine(*s, "Exit_Sequence"), "cancel");
  EXPECT_EQ(ExecuteActionLine(*s, "nonsense [x]"), "");
  EXPECT_EQ(ExecuteActionLine(*s, ""), "");
  // A line still carrying a condition is not performed here.
  EXPECT_EQ(ExecuteActionLine(*s, "EXIT_SEQUENCE {1=1}"), "");
  // "=" inside brackets still splits the line: nothing is performed.
  ExecuteActionLine(*s, "CREATE_VARIABLE [a=b] [c]");
  EXPECT_EQ(FindVariableSlot(*s, "a"), 0);
  EXPECT_EQ(FindVariableSlot(*s, "[a"), 0);
  ExecuteActionLine(*s, "ACTION:create_variable [$new] [Hello]");
  EXPECT_EQ(GetUserVariable(*s, "$new"), "hello");
}

TEST(Dispatcher, EveryCommandWordIsSafeWithoutArguments) {
  for (const auto& word : CommandWords()) {
    auto s = FixtureSession();
    for (const char* line : {"", " [] [] [] [] []", " [x] [y] [z] [1] [2]"})
      EXPECT_NO_THROW(ExecuteActionLine(*s, word + line)) << word;
  }
}

TEST(Dispatcher, ExitGameUnloadsScreenAndEndsTheScripts) {
  auto s = FixtureSession();
  s->Project.QlobTable[1] = "leave EXIT_GAME`CREATE_VARIABLE [$inner] [1]";
  RunActionScript(*s, "QLOB [leave]`CREATE_VARIABLE [$after] [1]", 0, 0);
  EXPECT_FALSE(s->Screen.Loaded);
  EXPECT_EQ(s->Screen.ToolWindows.size(), 1u);
  EXPECT_EQ(FindVariableSlot(*s, "$inner"), 0);
  EXPECT_EQ(FindVariableSlot(*s, "$after"), 0);
  // A script started afterwards runs.
  RunActionScript(*s, "CREATE_VARIABLE [$later] [1]", 0, 0);
  EXPECT_EQ(GetUserVariable(*s, "$later"), "1");
}

}  // namespace
}  // namespace zel::test
