#include "engine/audio/AudioClip.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <typeinfo>

#include "engine/audio/AudioDecodeError.hpp"
#include "engine/audio/ClipDecoder.hpp"
#include "engine/data/AssetStandIns.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/Log.hpp"

namespace engine {

// A null pointer becomes an empty ClipData, so data_ can be dereferenced without a check.
// decodeNow keeps this rule by ignoring a null result.
AudioClip::AudioClip(std::string name, std::shared_ptr<const ClipData> data)
    : Object(std::move(name)), data_(data ? std::move(data) : std::make_shared<const ClipData>()) {}

std::unique_ptr<AudioClip> AudioClip::onFirstUse(std::string name, Decoder decode) {
  auto clip = std::make_unique<AudioClip>(std::move(name), nullptr);
  clip->decode_ = std::move(decode);
  return clip;
}

void AudioClip::decodeNow() const {
  // Cleared first: a decoder that fails leaves the empty clip it was made with.
  const Decoder decode = std::move(decode_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly: data() and
  // isDecoded() both test it.
  decode_ = nullptr;
  try {
    if (auto d = decode()) data_ = std::move(d);
  } catch (const std::exception& e) {
    Log::error(e.what(), this);
  }
}

namespace {
// Whether the file starts as a WAV file does ("RIFF", a size, "WAVE").
bool looksLikeWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[12] = {};
  // An unreadable file or one under 12 bytes counts as no WAV and takes the immediate decode,
  // where an AudioDecodeError reaches the load report.
  if (!in.read(head, sizeof head)) return false;
  return std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}
}  // namespace

std::unique_ptr<AudioClip> AudioClip::fromFile(const std::string& path) {
  return std::make_unique<AudioClip>(std::filesystem::path(path).stem().string(), decodeAudioFile(path));
}

std::unique_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
  auto d = std::make_shared<ClipData>();
  d->channels = channels == 2 ? 2 : 1;
  d->frequency = frequency > 0 ? frequency : 48000;
  d->samples = std::move(samples);
  // Needs the channel count set above: five stereo samples make two frames, so four samples stay.
  d->samples.resize(d->frames() * static_cast<std::size_t>(d->channels));  // drop a half frame
  return std::make_unique<AudioClip>(std::move(name), std::move(d));
}

void registerAudioLoaders(Resources& resources) {
  auto loader = [](const AssetLoadContext& ctx) -> std::unique_ptr<Object> {
    // A request for the base type Object is served too, since a clip is one.
    if (*ctx.type.info != typeid(AudioClip) && *ctx.type.info != typeid(Object)) {
      ctx.report.add({ctx.dataPath, "", "", "a sound file can only be loaded as an audio clip"});
      return nullptr;
    }
    try {
      if (looksLikeWav(ctx.file)) {
        // The path is copied into the decoder, which may run long after this call and its context
        // are over. The catch below does not cover that run; decodeNow handles its exceptions.
        return AudioClip::onFirstUse(ctx.file.stem().string(),
                                     [file = ctx.file.string()] { return decodeAudioFile(file); });
      }
      auto clip = std::make_unique<AudioClip>(ctx.file.stem().string(), decodeAudioFile(ctx.file.string()));
      return clip;
    } catch (const AudioDecodeError& e) {
      ctx.report.add({ctx.dataPath, "", "", e.what()});
      return nullptr;
    }
  };
  resources.addLoader(".wav", loader);
  resources.addLoader(".ogg", loader);
  // A missing or broken sound: a tenth of a second of silence, so that what plays it goes on as usual.
  auto silence = [](const AssetLoadContext& ctx) -> std::unique_ptr<Object> {
    if (*ctx.type.info != typeid(AudioClip) && *ctx.type.info != typeid(Object)) return nullptr;
    return AudioClip::create(ctx.file.stem().string(), std::vector<float>(4800, 0.0f), 1, 48000);
  };
  addAssetStandIn(".wav", "it plays as silence", silence);
  addAssetStandIn(".ogg", "it plays as silence", silence);
}

}  // namespace engine
