#pragma once
// Where mixed audio goes. The SDL device pulls blocks from the VoiceMixer on the audio thread at the sound
// card's pace; the null device is pushed by the engine's clock, once per frame, so a headless run hears
// nothing but keeps the audio clock in step with game time.

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual const char* name() const = 0;
  // True when the device mixes at its own pace on another thread.
  virtual bool realTime() const = 0;
  // One frame of `seconds` (unscaled) passed on the engine's clock.
  virtual void advance(double seconds) = 0;
};

}  // namespace engine
