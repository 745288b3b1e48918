// Message, sound, flash and background: the handlers are filled in with their commands; until then each
// accepts its arguments and changes nothing.
#include "script/commands.h"

namespace zel {

void CmdMessage(GameSession& s, Arg title, Arg text) {}
void CmdPlaySound(GameSession& s, Arg file) {}
void CmdPlayMusic(GameSession& s, Arg file) {}
void CmdFlashOn(GameSession& s, int toolIndex, Arg element, int32_t interval) {}
void CmdFlashOff(GameSession& s, int toolIndex, Arg element) {}
void CmdSetBackgroundImage(GameSession& s, Arg file) {}
void CmdSetBackgroundImageReset(GameSession& s) {}

}  // namespace zel
