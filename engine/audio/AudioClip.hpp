#pragma once
// A sound asset: decoded samples plus their rate and channel count. The samples are shared (ClipData), so
// voices still playing a clip keep them after the asset is unloaded.

#include <functional>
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

  // A clip decoded when its samples or their size are first asked for. A decoder that throws then logs an
  // error and leaves the clip empty (silent).
  using Decoder = std::function<std::shared_ptr<const ClipData>()>;
  static std::unique_ptr<AudioClip> onFirstUse(std::string name, Decoder decode);

  // Seconds.
  float length() const { return static_cast<float>(data()->lengthSeconds()); }
  // Frames (one sample per channel each).
  int samples() const { return static_cast<int>(data()->frames()); }
  int channels() const { return data()->channels; }
  int frequency() const { return data()->frequency; }
  const std::shared_ptr<const ClipData>& data() const {
    if (decode_) decodeNow();
    return data_;
  }
  // False while a clip made by `onFirstUse` has not been decoded yet.
  bool isDecoded() const { return !decode_; }

 private:
  void decodeNow() const;
  mutable std::shared_ptr<const ClipData> data_;
  mutable Decoder decode_;
};

// Lets the resource store load ".wav" and ".ogg" files as clips (a decoding problem is reported as a data
// issue of the file). WAV files, whose header is checked at once, are decoded when first played or
// measured: a game names far more music than it plays at once.
void registerAudioLoaders(Resources& resources);

}  // namespace engine
