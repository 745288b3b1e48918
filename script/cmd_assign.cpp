// Assignment, arithmetic and reversal: RETURN, RETURN_COMPLEX,
// RETURN_REVERSE and CREATE_VARIABLE.
#include "core/evaluator.h"
#include "script/commands.h"
#include "script/operands.h"
#include "script/store.h"
#include "script/variables.h"

namespace zel {

void CmdReturn(GameSession& s, Arg text, Arg target) {
  Text valueText = StripBrackets(text);
  Text t = SubstituteIndexVariables(s, PrepareTarget(target));
  Text value = GetUserVariable(s, valueText);
  if (value.empty()) {
    Text named = SubstituteVariables(s, valueText, false);
    if (!ReadElementValue(s, named, value)) value = named;
  }
  StoreValue(s, t, value);
}

void CmdReturnComplex(GameSession& s, Arg text, Arg target) {
  Text expression = StripBrackets(text);
  Text t = SubstituteIndexVariables(s, PrepareTarget(target));
  expression = SubstituteVariables(s, expression, true);
  if (int64_t p = FirstOperatorPos(expression)) {
    Text before = Left(expression, p - 1);
    // A word with a hyphen is text, not a subtraction.
    if (IsNumeric(before) || NumberAtStart(expression) < 0) {
      if (auto v = EvalArithmetic(expression)) expression = NumberText(*v);
    }
  }
  expression = ReplaceUserVariables(s, expression);
  StoreValue(s, t, expression, StoreMode::Complex);
}

void CmdReturnReverse(GameSession& s, Arg text, Arg target) {
  Text valueText = LowerTrim(StripBrackets(text));
  Text t = PrepareTarget(target);
  Text value = GetUserVariable(s, valueText);
  if (value.empty()) {
    value = GetOperandValue(s, valueText);
    ReadElementValue(s, value, value);
  }
  Text key = LowerTrim(value);
  if (key == "0") value = "1";
  else if (key == "1") value = "0";
  else if (key == "true") value = "false";
  else if (key == "false") value = "true";
  else value = ReverseString(value);
  StoreValue(s, t, value);
}

void CmdCreateVariable(GameSession& s, Arg name, Arg value) {
  Text n = LowerTrim(StripBrackets(name));
  Text v = LowerTrim(StripBrackets(value));
  // A plain name that is already a variable names that variable; only a
  // name composed from variables (an array index, say) is substituted, so
  // a second CREATE_VARIABLE of the same name overwrites the first.
  if (!FindVariableSlot(s, n)) n = SubstituteVariables(s, n, false);
  v = SubstituteVariables(s, v, false);
  int slot = FindVariableSlot(s, n);
  if (!slot) slot = s.Tables.FreeRuntimeVariableSlot();
  s.Tables.RuntimeVariables[slot][0] = LowerCase(n);
  s.Tables.RuntimeVariables[slot][1] = v;
  s.Vars.Invalidate();
}

}  // namespace zel
