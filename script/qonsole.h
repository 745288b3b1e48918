#pragma once
// The qonsole interpreter: the keys a focused qonsole takes, its input line,
// and the commands of its own command list that Enter runs.
#include "script/session.h"

namespace zel {

// A key to qonsole `qonsoleIndex` that has the focus; a fault in the command
// it runs stays inside. keyCode: virtual key code; shift: Shift 1 + Ctrl 2 +
// Alt 4.
void QonsoleKey(GameSession& s, int keyCode, int shift, int qonsoleIndex);
void QonsoleTypeChar(GameSession& s, int character, int shift, int qonsoleIndex, int slot);
void QonsoleBackspace(GameSession& s, int qonsoleIndex, int slot);
void ExecuteQonsoleCommand(GameSession& s, const Text& line, int qonsoleIndex, int slot);
void QonsoleHelp(GameSession& s, int qonsoleIndex, int slot);
void QonsoleWriteLine(GameSession& s, const Text& text, const Text& color, int qonsoleIndex, int slot);
// Leaves `word` trimmed and in lower case; the command's column or 0.
int FindQonsoleCommand(GameSession& s, Text& word, int slot);

}  // namespace zel
