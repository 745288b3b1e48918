// Reset commands: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void CmdResetElement(GameSession& s, int toolIndex, Arg element) {}
void CmdResetTool(GameSession& s, Arg tool, Arg exception1, Arg exception2) {}

}  // namespace zel
