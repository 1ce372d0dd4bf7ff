// Mixing cost of the software mixer: 32 looping voices with pitch (resampling) into one 1024-frame block,
// against a plain baseline that only sums 32 buffers without resampling.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/VoiceMixer.hpp"

namespace {

constexpr std::size_t kFrames = 1024;
constexpr int kVoices = 32;

std::shared_ptr<engine::ClipData> noise(std::size_t frames) {
  auto c = std::make_shared<engine::ClipData>();
  c->channels = 1;
  c->frequency = 44100;
  c->samples.resize(frames);
  // A fixed seed, so every run mixes the same samples. The top 24 bits divided by 2^24 give 0..1,
  // and the offset centres them on zero.
  unsigned x = 12345;
  for (float& s : c->samples) {
    x = x * 1103515245u + 12345u;
    s = static_cast<float>(x >> 8) / static_cast<float>(1u << 24) - 0.5f;
  }
  return c;
}

void BM_VoiceMixer32Voices(benchmark::State& state) {
  engine::VoiceMixer mixer(48000, 2);
  auto clip = noise(44100);
  for (int i = 0; i < kVoices; ++i) {
    engine::VoiceParams p;
    p.loop = true;
    // Pitches run from 0.8 to 1.42 in steps of 0.02, so the 32 voices share one clip but not one
    // pitch.
    p.pitch = 0.8f + 0.02f * static_cast<float>(i);
    p.volume = 0.5f;
    mixer.startNow(clip, p);
  }
  std::vector<float> out(kFrames * 2);
  for (auto _ : state) {
    mixer.mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  // Counts frames, not voices, in both benchmarks, so their items per second compare directly.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
}
BENCHMARK(BM_VoiceMixer32Voices);

void BM_BaselineSum32Buffers(benchmark::State& state) {
  auto clip = noise(44100);
  std::vector<float> out(kFrames * 2);
  std::size_t offset = 0;
  for (auto _ : state) {
    // The voices are added into the buffer, so it must be cleared for each block.
    std::fill(out.begin(), out.end(), 0.0f);
    for (int v = 0; v < kVoices; ++v)
      for (std::size_t i = 0; i < kFrames; ++i) {
        // The modulo wraps the read position at 44100 samples, which the 44th block is the first
        // to cross.
        const float s = 0.5f * clip->samples[(offset + i) % clip->samples.size()];
        out[2 * i] += s;
        out[2 * i + 1] += s;
      }
    offset += kFrames;
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
}
BENCHMARK(BM_BaselineSum32Buffers);

}  // namespace
