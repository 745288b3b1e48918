#pragma once
// The multimedia command device on SDL2_mixer. It understands
//   open "<path>" type <anything> alias <name>
//   play|pause|resume|stop|close <name>
//   status <name> mode        -> "playing", "paused" or "stopped"
// One alias (the music channel) is streamed from its file; the others are
// decoded whole into memory, which suits short effects. When no sound device
// can be opened, SDL's dummy driver is used and everything runs silently.
// One device per process: SDL_mixer's output is process-wide.
// The output is paused while nothing plays, so an idle game mixes no silence,
// and let go a little after the last alias closes, so its thread stops too.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/media.h"

struct _Mix_Music;
struct Mix_Chunk;
class QTimer;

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
  // True while the output does no mixing: not open, or nothing plays.
  bool OutputPaused() const;
  // True while the output is held (from the first open until a while after
  // the last close).
  bool OutputOpen() const { return device_ != 0; }

 private:
  struct Slot {
    bool streamed = false;
    _Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
    bool paused = false;
  };
  MediaReply Open(std::string_view rest);
  MediaReply Run(std::string_view command);
  // Pauses the output when no channel plays and resumes it when one does.
  void SettleOutput();
  void ReleaseOutput();
  bool IsPlaying(const Slot& s) const;
  void Halt(Slot& s);
  void Free(Slot& s);
  int FreeChannel() const;

  std::string streamed_;
  std::map<std::string, Slot> slots_;
  bool started_ = false;
  bool available_ = false;
  uint32_t device_ = 0;  // the mixer's output, 0 when none is open
  // Notices a sound that ends by itself while no command comes.
  std::unique_ptr<QTimer> endCheck_;
  std::unique_ptr<QTimer> release_;
};

}  // namespace zel
