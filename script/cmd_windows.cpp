// Window, menu and wait: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void CmdOpen(GameSession& s, Arg tool) {}
void CmdClose(GameSession& s, int toolIndex, Arg tool) {}
void CmdCloseDisable(GameSession& s, int windowIndex) {}
void CmdCloseEnable(GameSession& s, int windowIndex) {}
void CmdMove(GameSession& s, Arg tool, Arg left, Arg top, Arg reverseLeft, Arg reverseTop) {}
void CmdWindowDisableMove(GameSession& s, Arg tool) {}
void CmdWindowEnableMove(GameSession& s, Arg tool) {}
void CmdMenuLockOn(GameSession& s, Arg tool) {}
void CmdMenuLockOff(GameSession& s, Arg tool) {}
void CmdZWidthLess(GameSession& s, Arg tool) {}
void CmdWait(GameSession& s, Arg milliseconds) {}

}  // namespace zel
