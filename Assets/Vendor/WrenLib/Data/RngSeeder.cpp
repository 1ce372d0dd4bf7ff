/*
 * Draws seeds from a private generator and keeps one process-wide seeder in a slot that global()
 * reads and resetGlobal() refills.
 */
#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"

namespace com::quillbeam::WrenLib::Data {

namespace {

std::shared_ptr<RngSeeder>& globalSlot() {
  // Leaked on purpose: nothing runs on it during static destruction.
  static auto* slot = new std::shared_ptr<RngSeeder>(std::make_shared<RngSeeder>());
  return *slot;
}

}  // namespace

RngSeeder::RngSeeder() : RngSeeder(Rng::nowSeed()) {}

RngSeeder::RngSeeder(Rng::Seed seed) : _currentSeed(seed), _seedRng(seed) {}

Rng::Seed RngSeeder::nextSeed() {
  // The stored seed goes out before the draw, so a seeder started from 5 first returns 5.
  const Rng::Seed result = _currentSeed;
  Rng next;
  const std::uint64_t drawn = _seedRng.nextULong(next);
  _seedRng = next;
  _currentSeed = Rng::Seed(drawn == 0 ? 42 : drawn);
  return result;
}

const std::shared_ptr<RngSeeder>& RngSeeder::global() {
  // This refers to the slot itself: a copied pointer keeps the old seeder after resetGlobal().
  return globalSlot();
}

void RngSeeder::resetGlobal(Rng::Seed seed) {
  globalSlot() = std::make_shared<RngSeeder>(seed);
}

}  // namespace com::quillbeam::WrenLib::Data
