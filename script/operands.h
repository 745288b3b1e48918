#pragma once
// Reading script lines: arguments, conditions, operands and element names.
#include <cstdint>
#include <string_view>
#include <vector>

#include "script/session.h"

namespace zel {

// All arguments of an argument text: "[...]" groups keep their blanks, other
// blanks separate, brackets are dropped. GetActionArg(t, n) is entry n - 1.
std::vector<Text> SplitActionArgs(std::string_view text);
Text GetActionArg(std::string_view text, int16_t n);

bool EvalCondition(GameSession& s, std::string_view condition);
Text GetOperandValue(GameSession& s, std::string_view name);

// The element index whose loaded name matches; 0 when none.
int FindElementName(GameSession& s, std::string_view name);
// The ElementTable row of that name, loaded or not; 0 when none.
int ElementRowByName(const GameSession& s, std::string_view name);
// The tool window index; 999 when no window has the name, 0 for none.
int ResolveToolIndex(GameSession& s, std::string_view toolName);
void ClearElementNames(GameSession& s);

}  // namespace zel
