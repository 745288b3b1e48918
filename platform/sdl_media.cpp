/*
 * Runs a small text command device on SDL_mixer. Send hands each command to Run, which dispatches
 * by verb to per-alias slots kept in slots_; SettleOutput then pauses or resumes the one mixer
 * output depending on whether any slot is audible. Audio starts on the first open and falls back
 * to SDL's dummy driver. A single-shot timer closes the audio once no alias has been open for
 * kReleaseMs. The streamed alias plays through SDL_mixer's single music stream, and every other
 * alias holds a decoded chunk on a channel of its own.
 */
#include "platform/sdl_media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

namespace zel {

namespace {
constexpr int kMixChannels = 16;
constexpr int kEndCheckMs = 1000;
// Long enough that a sound played again and again (each play closes and
// reopens its alias) keeps the output.
constexpr int kReleaseMs = 2000;

// Splits off the next word (or a double-quoted text) of a command.
std::string_view NextWord(std::string_view& s) {
  // Leading spaces are skipped. A rest that holds only spaces becomes empty and gives an empty
  // word, and an empty word ends Open's keyword loop.
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) {
    s = {};
    return {};
  }
  s.remove_prefix(b);
  size_t e;
  std::string_view w;
  // A quoted word runs to the next quote, which is consumed; an unclosed quote takes the whole
  // rest. Example: `"a b.wav" alias x` gives `a b.wav` and leaves ` alias x`.
  if (s.front() == '"') {
    e = s.find('"', 1);
    if (e == std::string_view::npos) {
      w = s.substr(1);
      s = {};
      return w;
    }
    w = s.substr(1, e - 1);
    s.remove_prefix(e + 1);
    return w;
  }
  e = s.find(' ');
  w = s.substr(0, e);
  // The rest keeps its leading space, which the next call skips.
  s = e == std::string_view::npos ? std::string_view() : s.substr(e);
  return w;
}

// A failing reply carries its code and an empty text.
MediaReply Fail(int32_t code) { return {code, {}}; }
}  // namespace

// The streamed alias is lowercased here because Run and Open lowercase every alias before
// comparing.
SdlMediaDevice::SdlMediaDevice(std::string streamedAlias) : streamed_(LowerCase(streamedAlias)) {}

SdlMediaDevice::~SdlMediaDevice() {
  endCheck_.reset();
  release_.reset();
  for (auto& [name, slot] : slots_) Free(slot);
  slots_.clear();
  // The mixer is closed here only while it is open; after ReleaseOutput, available_ is false and
  // this step is skipped.
  if (available_) {
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
  }
  // started_ is true only while this device holds SDL's audio subsystem.
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMediaDevice::StartAudio() {
  // While audio is held, later calls return the first outcome. A failed start and ReleaseOutput
  // both clear started_, so the next open tries again.
  if (started_) return available_;
  started_ = true;
  auto tryOpen = [] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  available_ = tryOpen();
  if (!available_) {
    // No usable sound device: go on silently through the dummy driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    available_ = tryOpen();
  }
  if (!available_) {
    started_ = false;  // SDL's audio subsystem is not held
    return false;
  }
  // Formats whose decoders cannot be set up here show up later as kCannotLoad from the loads in
  // Open.
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_MID);
  Mix_AllocateChannels(kMixChannels);
  // SDL_mixer keeps its device id to itself; it is the one output of this
  // process that runs right after opening.
  for (SDL_AudioDeviceID id = 1; id < 64 && !device_; ++id)
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
  // device_ stays 0 when no playing device is found; SettleOutput and OutputPaused then treat the
  // output as absent.
  return true;
}

bool SdlMediaDevice::OutputPaused() const {
  // With no device id found, the output counts as paused.
  return device_ == 0 || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING;
}

void SdlMediaDevice::SettleOutput() {
  // With no known device there is nothing to pause, and no timer is created or started.
  if (device_ == 0) return;
  bool audible = false;
  for (const auto& [name, slot] : slots_)
    if (!slot.paused && IsPlaying(slot)) audible = true;
  // The argument 1 pauses the device and 0 lets it run.
  SDL_PauseAudioDevice(device_, audible ? 0 : 1);
  // The timers need an application object; without one, a sound that ends by itself is only
  // noticed at the next command.
  if (!QCoreApplication::instance()) return;
  // While something is audible, the end check settles the output once a second, so a sound that
  // finishes unprompted lets the output pause within about a second.
  if (audible && !endCheck_) {
    endCheck_ = std::make_unique<QTimer>();
    endCheck_->setInterval(kEndCheckMs);
    QObject::connect(endCheck_.get(), &QTimer::timeout, [this] { SettleOutput(); });
  }
  if (endCheck_) {
    if (audible && !endCheck_->isActive()) endCheck_->start();
    if (!audible) endCheck_->stop();
  }
  if (!release_) {
    release_ = std::make_unique<QTimer>();
    release_->setSingleShot(true);
    release_->setInterval(kReleaseMs);
    QObject::connect(release_.get(), &QTimer::timeout, [this] { ReleaseOutput(); });
  }
  // The release timer starts only if it is not already running, so repeated settles with no slots
  // do not push the release back. Any open slot stops it.
  if (slots_.empty() && !release_->isActive()) release_->start();
  if (!slots_.empty()) release_->stop();
}

void SdlMediaDevice::ReleaseOutput() {
  // A slot opened while the timer ran, or audio that is already closed, leaves everything as it
  // is.
  if (!slots_.empty() || !available_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Clearing started_ sends the next open through StartAudio again, and device_ 0 makes OutputOpen
  // false.
  started_ = available_ = false;
  device_ = 0;
}

std::string SdlMediaDevice::DriverName() const {
  const char* d = available_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return d ? d : "";
}

int SdlMediaDevice::FreeChannel() const {
  // Returns the lowest channel held by no non-streamed slot (streamed slots keep -1). With all
  // kMixChannels taken it returns -1, which Open reports as kCannotLoad.
  for (int c = 0; c < kMixChannels; ++c) {
    bool used = false;
    for (const auto& [name, slot] : slots_)
      if (!slot.streamed && slot.channel == c) used = true;
    if (!used) return c;
  }
  return -1;
}

bool SdlMediaDevice::IsPlaying(const Slot& s) const {
  // Aliases are unique and only streamed_ streams, so at most one slot uses the music stream and
  // this asks about that stream.
  if (s.streamed) return Mix_PlayingMusic() != 0;
  return s.channel >= 0 && Mix_Playing(s.channel) != 0;
}

void SdlMediaDevice::Halt(Slot& s) {
  if (s.streamed) {
    if (Mix_PlayingMusic()) Mix_HaltMusic();
  } else if (s.channel >= 0) {
    Mix_HaltChannel(s.channel);
  }
  // Clearing paused makes a stopped slot report "stopped" rather than "paused".
  s.paused = false;
}

void SdlMediaDevice::Free(Slot& s) {
  Halt(s);
  // Halt runs first, so the slot's channel or music is stopped before its data is freed.
  if (s.music) Mix_FreeMusic(s.music);
  if (s.chunk) Mix_FreeChunk(s.chunk);
  s.music = nullptr;
  s.chunk = nullptr;
}

MediaReply SdlMediaDevice::Open(std::string_view rest) {
  std::string path(NextWord(rest));
  std::string alias;
  // Words after the path are read as keywords. `alias` takes the next word, `type` discards the
  // next word, and any other word is skipped; a later alias replaces an earlier one.
  for (std::string_view w = NextWord(rest); !w.empty(); w = NextWord(rest)) {
    std::string word = LowerCase(w);
    if (word == "alias") alias = LowerCase(NextWord(rest));
    else if (word == "type") NextWord(rest);
  }
  // Checks come in order: a malformed command or a taken alias fails before any audio is started.
  if (alias.empty() || path.empty()) return Fail(kUnknownCommand);
  if (slots_.count(alias)) return Fail(kAliasInUse);
  if (!StartAudio()) return Fail(kNoAudio);
  // Opening the file just to close it separates a missing or unreadable file (kFileNotFound) from
  // one that cannot decode (kCannotLoad).
  if (SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb")) {
    SDL_RWclose(probe);
  } else {
    return Fail(kFileNotFound);
  }
  Slot s;
  s.streamed = alias == streamed_;
  if (s.streamed) {
    s.music = Mix_LoadMUS(path.c_str());
    if (!s.music) return Fail(kCannotLoad);
  } else {
    // The channel is picked before loading. If the load fails the slot is never stored, so the
    // channel stays free.
    s.channel = FreeChannel();
    if (s.channel < 0) return Fail(kCannotLoad);
    s.chunk = Mix_LoadWAV(path.c_str());
    if (!s.chunk) return Fail(kCannotLoad);
  }
  slots_.emplace(alias, s);
  return {};
}

MediaReply SdlMediaDevice::Send(std::string_view command) {
  MediaReply reply = Run(command);
  // Every command, failed or not, is followed by a settle, so the output state follows each open,
  // close, play and stop.
  SettleOutput();
  return reply;
}

MediaReply SdlMediaDevice::Run(std::string_view command) {
  std::string_view rest = command;
  std::string verb = LowerCase(NextWord(rest));
  if (verb == "open") return Open(rest);
  // The alias is lowercased, so aliases that differ only in case name the same slot.
  std::string alias = LowerCase(NextWord(rest));
  auto it = slots_.find(alias);
  if (it == slots_.end()) {
    // A known verb on an unknown alias reports kNotOpen. Anything else reports kUnknownCommand,
    // including an empty command, since Open never stores an empty alias.
    if (verb == "play" || verb == "pause" || verb == "resume" || verb == "stop" || verb == "close" ||
        verb == "status")
      return Fail(kNotOpen);
    return Fail(kUnknownCommand);
  }
  Slot& s = it->second;
  if (verb == "close") {
    Free(s);
    slots_.erase(it);
    return {};
  }
  if (verb == "status") {
    // status accepts only the word "mode" after the alias.
    if (LowerCase(NextWord(rest)) != "mode") return Fail(kUnknownCommand);
    // A paused slot is answered from its own flag, before the mixer is asked whether it plays.
    if (s.paused) return {0, "paused"};
    return {0, IsPlaying(s) ? "playing" : "stopped"};
  }
  if (verb == "play") {
    // Playing a paused slot resumes it instead of starting over; the nested Run finds the same
    // slot again by its lowercased alias.
    if (s.paused) return Run("resume " + alias);
    // A slot that is already playing is not restarted.
    if (IsPlaying(s)) return {};
    // A loop count of 0 plays the sound once; a negative result from SDL_mixer is reported as
    // kCannotPlay.
    int r = s.streamed ? Mix_PlayMusic(s.music, 0) : Mix_PlayChannel(s.channel, s.chunk, 0);
    return r < 0 ? Fail(kCannotPlay) : MediaReply{};
  }
  if (verb == "pause") {
    // Only a playing sound is paused, so pausing a stopped slot leaves it stopped, not paused.
    if (!s.paused && IsPlaying(s)) {
      if (s.streamed) Mix_PauseMusic();
      else Mix_Pause(s.channel);
      s.paused = true;
    }
    return {};
  }
  if (verb == "resume") {
    if (s.paused) {
      if (s.streamed) Mix_ResumeMusic();
      else Mix_Resume(s.channel);
      s.paused = false;
    }
    return {};
  }
  if (verb == "stop") {
    Halt(s);
    return {};
  }
  // Any other verb on an open alias is not understood.
  return Fail(kUnknownCommand);
}

Text SdlMediaDevice::ErrorText(int32_t error) {
  switch (error) {
    // Code 0 is the reply code of every command that succeeds.
    case 0: return "The command was carried out.";
    case kUnknownCommand: return "The command is not understood.";
    case kNotOpen: return "Nothing is open under that alias.";
    case kCannotLoad: return "The file cannot be played: its format is not supported or it is damaged.";
    case kFileNotFound: return "The file cannot be found.";
    case kAliasInUse: return "The alias is already in use.";
    case kNoAudio: return "No sound output is available.";
    case kCannotPlay: return "The file could not be started.";
    default: return "Unknown multimedia error.";
  }
}

}  // namespace zel
