#include "core/media.h"

#include "core/files.h"

namespace zel {

namespace {
Text Cmd(std::string_view verb, std::string_view alias) {
  Text c(verb);
  c += ' ';
  c += alias;
  return c;
}
}  // namespace

void Media::Play(std::string_view alias, std::string_view path) {
  // The path travels inside a quoted command text: a quote in it could end
  // the path early and smuggle words into the command, so such a path is
  // treated like a missing file.
  if (path.empty() || path.find('"') != std::string_view::npos) return;
  Text file = NativePath(path);
  if (!FileExists(file)) return;
  sink_.Send(Cmd("close", alias));
  Text open = "open \"" + file + "\" type MPEGVideo alias " + Text(alias);
  if (sink_.Send(open).error == 0 && sink_.Send(Cmd("play", alias)).error == 0) return;
  sink_.Send(Cmd("close", alias));
}

bool Media::ModeIs(std::string_view alias, std::string_view word) {
  // Replies are compared on their first 7 characters only.
  Text reply = sink_.Send(Cmd("status", alias) + " mode").text;
  return Left(reply, 7) == Left(word, 7);
}

void Media::Stop(std::string_view alias) {
  if (ModeIs(alias, "playing")) sink_.Send(Cmd("stop", alias));
  if (ModeIs(alias, "stopped")) sink_.Send(Cmd("close", alias));
}

void Media::PauseMusic() {
  MusicPaused = 1;
  sink_.Send(Cmd("pause", kChannelA));
}

void Media::ResumeMusic() {
  MusicPaused = 0;
  sink_.Send(Cmd("resume", kChannelA));
}

int16_t Media::IsMusicPlaying() {
  int16_t result = ModeIs(kChannelA, "playing") ? 1 : 0;
  if (ModeIs(kChannelA, "stopped")) result = 0;
  return result;
}

Text Media::MciErrorText(int32_t error) { return Left(sink_.ErrorText(error), 255); }

}  // namespace zel
