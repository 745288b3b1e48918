#pragma once
// The multimedia command device on SDL2_mixer. It understands
//   open "<path>" type <anything> alias <name>
//   play|pause|resume|stop|close <name>
//   status <name> mode        -> "playing", "paused" or "stopped"
// One alias (the music channel) is streamed from its file; the others are
// decoded whole into memory, which suits short effects. When no sound device
// can be opened, SDL's dummy driver is used and everything runs silently.
// One device per process: SDL_mixer's output is process-wide.
#include <map>
#include <string>

#include "core/media.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace zel {

class SdlMediaDevice : public MediaCommandSink {
 public:
  // Error codes of Send's replies.
  enum : int32_t {
    kUnknownCommand = 261,
    kNotOpen = 263,
    kCannotLoad = 274,
    kFileNotFound = 275,
    kAliasInUse = 289,
    kNoAudio = 290,
    kCannotPlay = 291,
  };

  explicit SdlMediaDevice(std::string streamedAlias = std::string(kChannelA));
  ~SdlMediaDevice() override;
  SdlMediaDevice(const SdlMediaDevice&) = delete;
  SdlMediaDevice& operator=(const SdlMediaDevice&) = delete;

  MediaReply Send(std::string_view command) override;
  Text ErrorText(int32_t error) override;

  // Opens the audio output (done on the first "open"); false when even the
  // dummy driver failed.
  bool StartAudio();
  // The SDL audio driver in use ("dummy" when silent), empty before start.
  std::string DriverName() const;

 private:
  struct Slot {
    bool streamed = false;
    _Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    bool paused = false;
  };
  MediaReply Open(std::string_view rest);
  bool IsPlaying(const Slot& s) const;
  void Halt(Slot& s);
  void Free(Slot& s);
  int FreeChannel() const;

  std::string streamed_;
  std::map<std::string, Slot> slots_;
  bool started_ = false;
  bool available_ = false;
};

}  // namespace zel
