#pragma once
// The decoded samples of one clip: interleaved 32-bit float frames at the clip's own rate. Shared, and never
// changed once made, so the audio thread may read it while the main thread drops its clip.

#include <cstddef>
#include <vector>

namespace engine {

struct ClipData {
  std::vector<float> samples;  // interleaved, `channels` floats per frame, nominally in -1..1
  int channels = 1;            // 1 (mono) or 2 (stereo)
  int frequency = 48000;       // frames per second

  std::size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  double lengthSeconds() const {
    return frequency > 0 ? static_cast<double>(frames()) / static_cast<double>(frequency) : 0.0;
  }
};

}  // namespace engine
