#pragma once
// Music and sound on three independent channels, driven through text
// commands sent to a multimedia device under an alias:
//   A "foo"  music (pause and resume apply to it)
//   B "foob" the sound of a Qlob countdown
//   C "fooc" sound effects of PLAY_SOUND
// Every failure is silent: a missing file plays nothing.
#include <cstdint>
#include <string_view>

#include "core/text.h"

namespace zel {

struct MediaReply {
  int32_t error = 0;  // 0 = success
  Text text;          // e.g. "playing", "paused", "stopped" for "status <alias> mode"
};

// The multimedia command interface: takes "open \"path\" type MPEGVideo alias foo",
// "play foo", "pause foo", "resume foo", "stop foo", "close foo", "status foo mode".
class MediaCommandSink {
 public:
  virtual ~MediaCommandSink() = default;
  virtual MediaReply Send(std::string_view command) = 0;
  virtual Text ErrorText(int32_t error) = 0;
};

// A device that plays nothing: a session without sound.
class NullMediaSink : public MediaCommandSink {
 public:
  MediaReply Send(std::string_view) override { return {}; }
  Text ErrorText(int32_t) override { return {}; }
};

inline constexpr std::string_view kChannelA = "foo";
inline constexpr std::string_view kChannelB = "foob";
inline constexpr std::string_view kChannelC = "fooc";

// The three channels of one running program; the game session owns it.
class Media {
 public:
  explicit Media(MediaCommandSink& sink) : sink_(sink) {}

  void PlayChannelA(std::string_view path) { Play(kChannelA, path); }
  void PlayChannelB(std::string_view path) { Play(kChannelB, path); }
  void PlayChannelC(std::string_view path) { Play(kChannelC, path); }
  // A playing (or finished) channel ends closed; a paused one stays paused.
  void StopChannelA() { Stop(kChannelA); }
  void StopChannelB() { Stop(kChannelB); }
  void StopChannelC() { Stop(kChannelC); }
  void PauseMusic();
  void ResumeMusic();
  // 1 while channel A plays, else 0 (also while it is paused).
  int16_t IsMusicPlaying();
  Text MciErrorText(int32_t error);

  // 1 while channel A is paused by PauseMusic, 0 after ResumeMusic.
  int16_t MusicPaused = 0;

 private:
  void Play(std::string_view alias, std::string_view path);
  void Stop(std::string_view alias);
  bool ModeIs(std::string_view alias, std::string_view word);

  MediaCommandSink& sink_;
};

}  // namespace zel
