// Qlobs and countdowns: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void RunQlob(GameSession& s, Arg name) {}
void CmdQlobCounter(GameSession& s, Arg finale, Arg intervalQlob, Arg startVariable, Arg speed, Arg audio) {}
void CmdQlobCounterKill(GameSession& s, Arg name, Arg runAnother) {}
void QlobTimerTick(GameSession& s, int member) {}

}  // namespace zel
