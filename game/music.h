#pragma once
// The music the menu screens play on channel A.
#include <string_view>

namespace zel {

class GameSession;

// Plays `track` of Res/mp3 on the music channel, unless it is blank, music
// is switched off or the file is not there.
void PlayMusicTrack(GameSession& session, std::string_view track);

}  // namespace zel
