#pragma once
// Small sounds made in memory for the audio tests: constant (DC) levels whose every sample is known, so a
// test can tell from the output exactly which frames a voice played.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cmake/SourceDir.hpp"
#include "engine/audio/ClipData.hpp"

namespace testsounds {

// A mono clip of `frames` frames at `frequency`, every sample `level`.
inline std::shared_ptr<engine::ClipData> constant(std::size_t frames, int frequency = 48000,
                                                  float level = 0.5f) {
  auto c = std::make_shared<engine::ClipData>();
  c->channels = 1;
  c->frequency = frequency;
  c->samples.assign(frames, level);
  return c;
}

// A 16-bit PCM WAV file image of the given interleaved samples.
inline std::vector<std::uint8_t> wav16(const std::vector<std::int16_t>& samples, int channels,
                                       int frequency) {
  std::vector<std::uint8_t> out;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put32(36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1);  // PCM
  put16(static_cast<std::uint16_t>(channels));
  put32(static_cast<std::uint32_t>(frequency));
  put32(static_cast<std::uint32_t>(frequency * channels * 2));
  put16(static_cast<std::uint16_t>(channels * 2));
  put16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(dataBytes);
  for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
  return out;
}

inline std::string dataPath(const std::string& file) {
  return (wren::sourcePath("tests/engine/audio/data") / file).string();
}

}  // namespace testsounds
