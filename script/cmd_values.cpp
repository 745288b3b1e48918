// Value commands: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void CmdReturnRandom(GameSession& s, Arg min, Arg max, Arg target) {}
void CmdReturnInstr(GameSession& s, Arg source, Arg sub, Arg target) {}
void CmdReturnMid(GameSession& s, Arg source, Arg start, Arg length, Arg target) {}
void CmdReturnRandomChar(GameSession& s, Arg count, Arg target) {}
void CmdReturnRandomIp(GameSession& s, Arg ignored, Arg target) {}
void CmdReturnAsc(GameSession& s, Arg character, Arg target) {}
void CmdReturnChr(GameSession& s, Arg code, Arg target) {}
void CmdReturnLength(GameSession& s, Arg text, Arg target) {}
void CmdReturnUcase(GameSession& s, Arg text, Arg target) {}
void CmdReturnLcase(GameSession& s, Arg text, Arg target) {}
void CmdReturnRandomIpExisting(GameSession& s, Arg target) {}
void CmdReturnIp(GameSession& s, Arg host, Arg target) {}
void CmdReturnHostname(GameSession& s, Arg host, Arg target) {}
void CmdReturnTimeformat(GameSession& s, Arg seconds, Arg target) {}
void CmdReturnServerProperty(GameSession& s, Arg host, Arg property, Arg target) {}

}  // namespace zel
