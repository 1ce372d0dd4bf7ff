#include "engine/audio/ClipDecoder.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioDecodeError.hpp"
#include "engine/audio/SdlMixerContext.hpp"

namespace engine {

namespace {

// Converts raw PCM in any SDL format to float at the same rate, keeping at most two channels.
std::shared_ptr<ClipData> toFloat(const Uint8* data, Uint32 len, SDL_AudioFormat format, int channels,
                                  int freq, const std::string& name) {
  if (channels <= 0 || freq <= 0)
    throw AudioDecodeError(fmt::format("{}: no channels or no sample rate", name));
  const int outChannels = channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), freq, AUDIO_F32SYS,
                                      static_cast<Uint8>(outChannels), freq);
  if (built < 0)
    throw AudioDecodeError(fmt::format("{}: unsupported sample format: {}", name, SDL_GetError()));
  // Converted in place in the clip's own sample array: one buffer of the converted size, not a scratch
  // buffer copied over afterwards (music files are megabytes, and start-up decodes several).
  const std::size_t capacity =
      static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1);
  auto clip = std::make_shared<ClipData>();
  clip->channels = outChannels;
  clip->frequency = freq;
  clip->samples.resize(std::max<std::size_t>(1, (capacity + sizeof(float) - 1) / sizeof(float)));
  auto* buf = reinterpret_cast<Uint8*>(clip->samples.data());
  std::memcpy(buf, data, len);
  cvt.buf = buf;
  cvt.len = static_cast<int>(len);
  if (built == 1 && SDL_ConvertAudio(&cvt) != 0)
    throw AudioDecodeError(fmt::format("{}: conversion failed: {}", name, SDL_GetError()));
  const auto bytes = static_cast<std::size_t>(built == 1 ? cvt.len_cvt : static_cast<int>(len));
  const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(outChannels);
  clip->samples.resize(bytes / frameBytes * static_cast<std::size_t>(outChannels));
  // Fewer channels out than in leaves room behind.
  if (clip->samples.capacity() > clip->samples.size() + clip->samples.size() / 4 + 1)
    clip->samples.shrink_to_fit();
  return clip;
}

std::shared_ptr<ClipData> decodeWav(std::span<const std::uint8_t> bytes, const std::string& name) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len) == nullptr)
    throw AudioDecodeError(fmt::format("{}: not a readable WAV file: {}", name, SDL_GetError()));
  try {
    auto clip = toFloat(buf, len, wav.format, wav.channels, wav.freq, name);
    SDL_FreeWAV(buf);
    return clip;
  } catch (...) {
    SDL_FreeWAV(buf);
    throw;
  }
}

std::shared_ptr<ClipData> decodeWithMixer(std::span<const std::uint8_t> bytes, const std::string& name) {
  std::string error;
  auto& context = SdlMixerContext::instance();
  if (!context.ensureOpenForDecoding(error)) throw AudioDecodeError(fmt::format("{}: {}", name, error));
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // We close the stream ourselves: SDL2_mixer 2.6 leaks it on data it does not recognise.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (chunk == nullptr)
    throw AudioDecodeError(fmt::format("{}: not a readable sound file: {}", name, Mix_GetError()));
  const SdlMixerFormat mixer = context.format();
  try {
    auto clip = toFloat(chunk->abuf, chunk->alen, static_cast<SDL_AudioFormat>(mixer.format), mixer.channels,
                        mixer.frequency, name);
    Mix_FreeChunk(chunk);
    return clip;
  } catch (...) {
    Mix_FreeChunk(chunk);
    throw;
  }
}

}  // namespace

std::shared_ptr<const ClipData> decodeAudio(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
    throw AudioDecodeError(fmt::format("{}: file too large", name));
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
      std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    return decodeWav(bytes, name);
  return decodeWithMixer(bytes, name);
}

std::shared_ptr<const ClipData> decodeAudioFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw AudioDecodeError(fmt::format("{}: cannot open the file", path));
  // One read of the whole file: a byte-by-byte stream copy was a large part of the game's start-up.
  const std::streamoff size = in.tellg();
  if (size < 0) throw AudioDecodeError(fmt::format("{}: cannot read the file", path));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
    throw AudioDecodeError(fmt::format("{}: cannot read the file", path));
  return decodeAudio(bytes, path);
}

}  // namespace engine
