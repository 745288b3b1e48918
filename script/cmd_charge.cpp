// Charge, question and server check: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

bool CmdAuthorize(GameSession& s, Arg variable, Arg cost, Arg qlobIfDenied) { return true; }
bool CmdReturnAsk(GameSession& s, Arg question, Arg option1, Arg option2, Arg exitSwitch, Arg target) { return true; }
bool CmdReturnServerExists(GameSession& s, Arg server, Arg exitIfFalse, Arg qlobIfFalse, Arg target) { return true; }

}  // namespace zel
