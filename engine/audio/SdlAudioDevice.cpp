#include "engine/audio/SdlAudioDevice.hpp"

#include "engine/audio/SdlMixerContext.hpp"
#include "engine/audio/VoiceMixer.hpp"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(VoiceMixer& mixer, std::string& error) {
  if (mixer.sampleRate() != kFrequency || mixer.channels() != 2) {
    error = "the SDL device needs a 48000 Hz stereo mixer";
    return nullptr;
  }
  if (!SdlMixerContext::instance().openDevice(mixer, kFrequency, kBufferFrames, error)) return nullptr;
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

// Back to a decode-only session: clips can still be loaded after the device is gone.
SdlAudioDevice::~SdlAudioDevice() {
  SdlMixerContext::instance().detachDevice();
}

}  // namespace engine
