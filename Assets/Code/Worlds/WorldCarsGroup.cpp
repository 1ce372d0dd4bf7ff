/*
 * Turns a car group asset into the car definitions that `WorldBinding::cars` caches. `install` has
 * to run before a world is first asked for its cars, since the binding's initial loader only
 * throws.
 */
#include "Assets/Code/Worlds/WorldCarsGroup.hpp"

#include <stdexcept>

#include "Assets/Code/Cars/CarBindingDefinition.hpp"
#include "Assets/Code/Cars/CarsGroup.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Init {

std::vector<std::shared_ptr<const Models::ICarDefinition>> WorldCarsGroup::load(const std::string& path) {
  // The cars' own group asset, or this older form of it.
  auto* asset = engine::Resources::instance().load<engine::DataAsset>(path);
  // Stays null when the asset is missing or is neither group type, so one check covers both
  // failures. An empty group passes here and is refused by `WorldBinding::cars`.
  const std::vector<engine::Handle<Cars::CarBinding>>* cars = nullptr;
  if (auto* g = dynamic_cast<Cars::CarsGroup*>(asset)) cars = &g->cars();
  if (auto* g = dynamic_cast<WorldCarsGroup*>(asset)) cars = &g->cars;
  if (cars == nullptr) throw std::runtime_error("No car group at " + path);
  std::vector<std::shared_ptr<const Models::ICarDefinition>> out;
  for (const auto& car : *cars) {
    if (car.get() == nullptr)
      throw std::runtime_error("The car group " + path + " lists a car that is not set");
    out.push_back(std::make_shared<CarBindingDefinition>(car));
  }
  return out;
}

void WorldCarsGroup::install() {
  // The types are registered once, but the loader is assigned on each call, so calling again
  // replaces a loader installed in between.
  static const bool registered = [] {
    engine::registerDataAssetType<WorldCarsGroup>("WorldCarsGroup");
    Cars::registerCarsGroupType();
    return true;
  }();
  (void)registered;
  WorldBinding::carsGroupLoader() = &WorldCarsGroup::load;
}

}  // namespace Assets::Code::Init
