#pragma once
// A sound asset: decoded samples plus their rate and channel count. The samples are shared (ClipData), so
// voices still playing a clip keep them after the asset is unloaded.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipData.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class Resources;

class AudioClip : public Object {
 public:
  AudioClip(std::string name, std::shared_ptr<const ClipData> data);

  // Decodes a WAV or OGG file; throws AudioDecodeError naming the file.
  static std::unique_ptr<AudioClip> fromFile(const std::string& path);
  // A clip of the given interleaved samples (tests, sounds made in code).
  static std::unique_ptr<AudioClip> create(std::string name, std::vector<float> samples, int channels,
                                           int frequency);

  // Seconds.
  float length() const { return static_cast<float>(data_->lengthSeconds()); }
  // Frames (one sample per channel each).
  int samples() const { return static_cast<int>(data_->frames()); }
  int channels() const { return data_->channels; }
  int frequency() const { return data_->frequency; }
  const std::shared_ptr<const ClipData>& data() const { return data_; }

 private:
  std::shared_ptr<const ClipData> data_;
};

// Lets the resource store load ".wav" and ".ogg" files as clips (a decoding problem is reported as a data
// issue of the file).
void registerAudioLoaders(Resources& resources);

}  // namespace engine
