// Element commands: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void CmdElementHide(GameSession& s, int toolIndex, Arg element) {}
void CmdElementShow(GameSession& s, int toolIndex, Arg element) {}
void CmdElementBackcolor(GameSession& s, int toolIndex, Arg element, Arg colour) {}
void CmdElementForecolor(GameSession& s, int toolIndex, Arg element, Arg colour) {}
void CmdSetFocus(GameSession& s, int toolIndex, Arg element) {}
void CmdListAdd(GameSession& s, Arg list, Arg text) {}
void CmdListRemove(GameSession& s, Arg list, Arg text) {}
void CmdListClear(GameSession& s, Arg list) {}
void CmdConsolePrint(GameSession& s, Arg qonsole, Arg text, Arg colour) {}
void CmdToolBackcolor(GameSession& s, int toolIndex, Arg colour) {}

}  // namespace zel
