#pragma once
// The engine's random source: a xorshift128 generator with a process-wide instance.
//
// Seed it (`initState`) for reproducible runs; `state`/`setState` save and restore it exactly. Main thread
// only.

#include <array>
#include <cstdint>

namespace engine {

class Random {
 public:
  struct State {
    std::array<std::uint32_t, 4> s{};
    bool operator==(const State&) const = default;
  };

  // Seeded from the operating system.
  Random();
  explicit Random(std::int32_t seed) { initState(seed); }

  // The process-wide source the game draws from.
  static Random& global();

  // Resets the sequence to the one this seed gives (the same seed always gives the same sequence).
  void initState(std::int32_t seed);
  State state() const { return state_; }
  // A state of all zeros would repeat zero forever; it is replaced by the state of seed 0.
  void setState(const State& state);

  // Uniform in [min, max); min when max <= min.
  std::int32_t range(std::int32_t min, std::int32_t max);
  // Uniform in [min, max], both ends included; either order of the bounds.
  float range(float min, float max);
  // Uniform in [0, 1], both ends included.
  float value();
  // The next 32 raw bits.
  std::uint32_t nextUInt();

 private:
  State state_;
};

}  // namespace engine
