#include "engine/core/Random.hpp"

#include <random>

namespace engine {

Random::Random() {
  std::random_device device;
  initState(static_cast<std::int32_t>(device()));
}

Random& Random::global() {
  static Random instance;
  return instance;
}

void Random::initState(std::int32_t seed) {
  // Spread the seed over the four words with the usual linear congruential step, so nearby seeds give
  // unrelated sequences and no seed gives the all-zero state.
  auto x = static_cast<std::uint32_t>(seed);
  for (auto& word : state_.s) {
    x = 1812433253u * (x ^ (x >> 30)) + 1u;
    word = x;
  }
}

void Random::setState(const State& state) {
  if (state.s == std::array<std::uint32_t, 4>{}) {
    initState(0);
    return;
  }
  state_ = state;
}

std::uint32_t Random::nextUInt() {
  auto& s = state_.s;
  std::uint32_t t = s[0] ^ (s[0] << 11);
  s[0] = s[1];
  s[1] = s[2];
  s[2] = s[3];
  s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
  return s[3];
}

std::int32_t Random::range(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  // The span is computed in unsigned arithmetic so the full int32 range does not overflow. Multiply-shift
  // with rejection of the short first zone gives every value the same chance.
  const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
  const std::uint32_t threshold = (0u - span) % span;
  std::uint64_t m;
  do {
    m = std::uint64_t{nextUInt()} * span;
  } while (static_cast<std::uint32_t>(m) < threshold);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(m >> 32));
}

float Random::value() {
  // 23 bits so that both 0 and 1 are reachable and every step is exact in a float.
  return static_cast<float>(nextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::range(float min, float max) {
  float lo = min < max ? min : max;
  float hi = min < max ? max : min;
  float v = lo + (hi - lo) * value();
  // Rounding may step just past an end.
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine
