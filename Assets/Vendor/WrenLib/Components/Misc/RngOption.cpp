/*
 * Builds the generator once and afterwards returns the stored one, so repeated calls give the same
 * draws until a caller stores a successor.
 */
#include "Assets/Vendor/WrenLib/Components/Misc/RngOption.hpp"

#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"

namespace com::quillbeam::WrenLib::Components {

Data::Rng RngOption::rng() {
  if (rng_.isInitialized()) return rng_;
  const auto seed = randomSeed.value();
  rng_ = seed.isSome() ? Data::Rng(Data::Rng::Seed(seed.get())) : Data::RngSeeder::global()->nextRng();
  return rng_;
}

}  // namespace com::quillbeam::WrenLib::Components
