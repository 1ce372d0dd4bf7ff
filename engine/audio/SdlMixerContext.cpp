/*
 * Opens, shares and closes one SDL2_mixer session for both playback and decoding. The state
 * records which kind of session is open and the sink records whose voices feed it, so a session
 * can outlive its sink. Both public ways of opening go through the same private open, and set the
 * state only once it has succeeded.
 */
#include "engine/audio/SdlMixerContext.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>

#include "engine/audio/VoiceMixer.hpp"

namespace engine {

namespace {

void SDLCALL feed(void* udata, Uint8* stream, int len) {
  auto* mixer = static_cast<VoiceMixer*>(udata);
  // SDL gives the length in bytes: 8192 bytes of stereo float are 8192 / (4 * 2) = 1024 frames.
  const auto frames =
      static_cast<std::size_t>(len) / (sizeof(float) * static_cast<std::size_t>(mixer->channels()));
  mixer->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

SdlMixerContext& SdlMixerContext::instance() {
  static SdlMixerContext context;
  return context;
}

SdlMixerContext::~SdlMixerContext() {
  close();
}

bool SdlMixerContext::open(bool dummyDriver, int frequency, int bufferFrames, std::string& error) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    // The driver is chosen when the audio subsystem starts; for decoding only, ask for the silent one.
    std::string previous;
    const char* p = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    const bool hadHint = p != nullptr;
    if (hadHint) previous = p;
    if (dummyDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // Restored even when the start failed, so that a later start for real output is not sent to
    // the silent driver.
    if (dummyDriver)
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, hadHint ? previous.c_str() : nullptr, SDL_HINT_OVERRIDE);
    if (rc != 0) {
      error = fmt::format("SDL audio could not start: {}", SDL_GetError());
      return false;
    }
  } else {
    SDL_InitSubSystem(SDL_INIT_AUDIO);  // keeps SDL's count of users balanced with our SDL_QuitSubSystem
  }
  Mix_Init(MIX_INIT_OGG);
  // No format changes allowed: SDL converts for the card, and our mixer always writes stereo float.
  if (Mix_OpenAudioDevice(frequency, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
    error = fmt::format("audio device could not open: {}", Mix_GetError());
    // Undoes the two starts above, leaving SDL's user count as it was before the call.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // Decoded chunks come out in the format the session really has, so it is asked for rather than
  // assumed.
  Mix_QuerySpec(&freq, &format, &channels);
  format_ = {freq, channels, format};
  return true;
}

bool SdlMixerContext::openDevice(VoiceMixer& mixer, int frequency, int bufferFrames, std::string& error) {
  if (state_ == State::Device) {
    // A device session without a sink is what detachDevice leaves behind. Only the hook is put
    // back; the frequency and buffer size passed in are not used here.
    if (sink_ != nullptr) {
      error = "the audio device is already open";
      return false;
    }
    sink_ = &mixer;
    Mix_HookMusic(feed, sink_);
    return true;
  }
  // The driver is picked when the audio subsystem starts, so the silent session has to be shut
  // down before a real one can open.
  if (state_ == State::DecodeOnly) close();
  if (!open(false, frequency, bufferFrames, error)) return false;
  state_ = State::Device;
  sink_ = &mixer;
  Mix_HookMusic(feed, sink_);
  return true;
}

bool SdlMixerContext::ensureOpenForDecoding(std::string& error) {
  // Either kind of session can decode, so one that is already open is left alone.
  if (state_ != State::Closed) return true;
  if (!open(true, 48000, 4096, error)) return false;
  state_ = State::DecodeOnly;
  return true;
}

void SdlMixerContext::detachDevice() {
  if (sink_ == nullptr) return;
  Mix_HookMusic(nullptr, nullptr);  // takes the audio lock: the callback is not running after this
  sink_ = nullptr;
}

void SdlMixerContext::close() {
  if (state_ == State::Closed) return;
  // The hook goes before the device closes, and the early return above makes repeated calls
  // harmless, including the destructor's.
  detachDevice();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state_ = State::Closed;
  format_ = {};
}

}  // namespace engine
