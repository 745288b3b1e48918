// Charge, question and server check: AUTHORIZE, RETURN_ASK and
// RETURN_SERVER_EXISTS, the commands that can stop the running script.
#include "script/commands.h"
#include "script/engine.h"
#include "script/store.h"
#include "script/variables.h"
#include "script/world.h"

namespace zel {

bool CmdAuthorize(GameSession& s, Arg variable, Arg cost, Arg qlobIfDenied) {
  // Balance and cost are wide whole numbers: a cost beyond 16 bits is
  // charged in full, never waved through as 0.
  const int64_t balance = WholeOf(SubstituteVariables(s, variable, false));
  const Text name = Trim(StripBrackets(variable));
  const Text costText = Trim(ReplaceAll(SubstituteVariables(s, Trim(StripBrackets(cost)), false), "$", ""));
  const Text qlob = Trim(SubstituteVariables(s, Trim(StripBrackets(qlobIfDenied)), false));
  // A cost that cannot be read is refused rather than charged as 0.
  const bool readable = IsNumeric(costText);
  const int64_t price = readable ? WholeOf(costText) : 0;
  if (!readable || balance < price) {
    ExecuteActionLine(s, "QLOB [" + qlob + "]");
    return false;
  }
  ExecuteActionLine(s, name + " = RETURN_COMPLEX [" + name + " - " + NumberText(price) + "]");
  return true;
}

bool CmdReturnAsk(GameSession& s, Arg question, Arg option1, Arg option2, Arg exitSwitch, Arg target) {
  const Text t = PrepareTargetUser(s, target);
  auto prepare = [&](Arg a) { return Trim(SubstituteVariables(s, Trim(StripBrackets(a)), false)); };
  s.AskQuestion = prepare(question);
  s.AskButton1Caption = prepare(option1);
  s.AskButton2Caption = prepare(option2);
  s.AskAnswer.clear();
  s.AskAnswer = s.View()->AskQuestion(s.AskQuestion, s.AskButton1Caption, s.AskButton2Caption);
  const Text answer = Trim(s.AskAnswer);
  const Text key = LowerTrim(answer);
  if (LowerTrim(exitSwitch) == "enabled" && (key == "close" || key == "cancel" || key == "no")) return false;
  StoreValue(s, t, answer);
  return true;
}

// A missing server always stops the script; the second argument decides nothing.
bool CmdReturnServerExists(GameSession& s, Arg server, Arg, Arg qlobIfFalse, Arg target) {
  const Text t = PrepareTargetFull(s, target);
  auto prepare = [&](Arg a) { return SubstituteVariables(s, Trim(StripBrackets(a)), false); };
  const bool exists = ServerExists(s.Tables, prepare(server));
  StoreValue(s, t, exists ? "true" : "false");
  if (exists) return true;
  RunQlob(s, prepare(qlobIfFalse));
  return false;
}

}  // namespace zel
