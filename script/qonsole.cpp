// Qonsole interpreter: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void ConsoleKeyDown(GameSession& s, int keyCode, int shift, int qonsoleIndex) {}
void ConsoleTypeChar(GameSession& s, int character, int shift, int qonsoleIndex, int slot) {}
void ConsoleBackspace(GameSession& s, int qonsoleIndex, int slot) {}
void ExecuteConsoleCommand(GameSession& s, Arg line, int qonsoleIndex, int slot) {}
void ConsoleHelp(GameSession& s, int column, int qonsoleIndex, int slot) {}
void ConsoleWriteLine(GameSession& s, Arg text, Arg colour, int qonsoleIndex, int slot) {}
int FindConsoleCommand(GameSession& s, Text& word, int slot) { return 0; }

}  // namespace zel
