#include "Assets/Vendor/WrenLib/Components/Misc/RngOption.hpp"

#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"

namespace com::quillbeam::WrenLib::Components {

Data::Rng RngOption::rng() {
  if (__rng.isInitialized()) return __rng;
  const auto seed = randomSeed.value();
  __rng = seed.isSome() ? Data::Rng(Data::Rng::Seed(seed.get())) : Data::RngSeeder::global()->nextRng();
  return __rng;
}

}  // namespace com::quillbeam::WrenLib::Components
