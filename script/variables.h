#pragma once
// Variables in script texts: user variables ("$" and a name, compared in
// small letters), the special variables, "(?)" and element links.
#include <cstdint>
#include <string_view>

#include "script/session.h"

namespace zel {

Text SubstituteVariables(GameSession& s, std::string_view text, bool wholeArrayText);
Text ReplaceUserVariables(GameSession& s, std::string_view text);
Text SubstituteIndexVariables(GameSession& s, std::string_view text);
Text ArrayIndexText(std::string_view name);
Text GetUserVariable(GameSession& s, std::string_view name);
// 1 when a row of that name took the value, 0 otherwise; never creates one.
int SetUserVariable(GameSession& s, std::string_view name, std::string_view value);
int FindVariableSlot(GameSession& s, std::string_view name);
Text RandomNumber(int16_t n);
Text TwoLineBreaks();
// Four octets of 1 to 255 joined by "."; need not exist in the world.
Text RandomIp();

// The special variables' help, line by line as the info box shows it.
Text SpecialVariablesHelpText();

// Makes the variable index current: a full check outside a script run, a
// rebuild on demand inside one (runs check it when they start).
void FreshVariables(GameSession& s);

}  // namespace zel
