#pragma once

// Hands out seeds for new generators from one seed generator of its own: first its starting
// seed, then the successive outputs of a generator started from that seed.

#include <memory>

#include "Assets/Vendor/WrenLib/Data/Rng.hpp"

namespace com::quillbeam::WrenLib::Data {

class RngSeeder final {
 public:
  /// Seeded from the current local date and time.
  RngSeeder();
  explicit RngSeeder(Rng::Seed seed);

  /// Returns the current seed and advances; an output of 0 becomes the seed 42, so this never fails.
  Rng::Seed nextSeed();
  Rng nextRng() { return Rng(nextSeed()); }

  Rng::Seed currentSeed() const { return _currentSeed; }
  Rng seedRng() const { return _seedRng; }

  /// The process-wide seeder, made on first use from the current time. Main thread only.
  static const std::shared_ptr<RngSeeder>& global();
  /// Replaces the process-wide seeder, so that tests can start from a known seed.
  static void resetGlobal(Rng::Seed seed);

 private:
  Rng::Seed _currentSeed;
  Rng _seedRng;
};

}  // namespace com::quillbeam::WrenLib::Data
