#pragma once
// The process's one SDL2_mixer session. It is open in one of two ways:
//  - as the game's output device: SDL2_mixer owns the SDL audio device and our VoiceMixer fills every
//    buffer through the mixer's music hook (its channels stay unused);
//  - for decoding only (headless): opened on SDL's "dummy" driver, so nothing reaches a sound card.
// Opening the device closes a decode-only session first. Main thread only.

#include <string>

namespace engine {

class VoiceMixer;

struct SdlMixerFormat {
  int frequency = 0;
  int channels = 0;
  unsigned format = 0;  // an SDL_AudioFormat
};

class SdlMixerContext {
 public:
  static SdlMixerContext& instance();

  // Opens the real output device feeding it from `mixer`. False with `error` set when no device opens.
  bool openDevice(VoiceMixer& mixer, int frequency, int bufferFrames, std::string& error);
  // Makes sure the mixer is open (on the dummy driver when nothing else opened it) so that it can decode.
  bool ensureOpenForDecoding(std::string& error);
  // Stops feeding from the mixer given to openDevice, keeping the session for decoding.
  void detachDevice();
  void close();

  bool isOpen() const { return state_ != State::Closed; }
  bool isDevice() const { return state_ == State::Device; }
  SdlMixerFormat format() const { return format_; }

 private:
  enum class State { Closed, DecodeOnly, Device };
  SdlMixerContext() = default;
  ~SdlMixerContext();
  bool open(bool dummyDriver, int frequency, int bufferFrames, std::string& error);

  State state_ = State::Closed;
  SdlMixerFormat format_;
  VoiceMixer* sink_ = nullptr;
};

}  // namespace engine
