/*
 * Plays a named track from the mp3 resources on channel A, unless the name is blank, music is off
 * or no file is found.
 */
#include "game/music.h"

#include "core/files.h"
#include "core/options.h"
#include "script/session.h"

namespace zel {

void PlayMusicTrack(GameSession& session, std::string_view track) {
  if (Trim(track).empty()) return;
  if (session.Option(kMusicOption) == kOptionOff) return;
  Text path = ResourceFile("mp3", track);
  if (!path.empty()) session.Channels().PlayChannelA(path);
}

}  // namespace zel
