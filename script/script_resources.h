#pragma once
// Which files a script names for the game to play or show, read as the
// distribution looks for them: the argument of PLAY_SOUND, PLAY_MUSIC and
// SET_BACKGROUND_IMAGE, and the AUDIO argument of QLOB_COUNTER.
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zel {

enum class ScriptResourceKind {
  Sound,       // PLAY_SOUND, from Res/uimages
  Music,       // PLAY_MUSIC, from Res/mp3
  Background,  // SET_BACKGROUND_IMAGE, from Res/uimages
  Countdown,   // QLOB_COUNTER's sound, from Res/uimages
};

struct ScriptResource {
  ScriptResourceKind Kind;
  Text Name;  // trimmed, brackets gone; the commands' names lower-cased
};

// The files of the first 200 lines of `script`, by command word (every
// PLAY_ line first, then the backgrounds, then the countdowns), each as
// often as it is named.
std::vector<ScriptResource> ResourcesOfScript(std::string_view script);

}  // namespace zel
