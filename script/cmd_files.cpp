// In-game files: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void CmdReturnImage(GameSession& s, Arg image, Arg target) {}
void CmdReturnFileNew(GameSession& s, Arg target) {}
void CmdReturnFileData(GameSession& s, Arg fileName, Arg target) {}
void CmdCreateFile(GameSession& s, Arg fileName, Arg data) {}

}  // namespace zel
