#pragma once
// Sets of part ownership models by kind: the parts offered to every car (made at start-up from the
// customisable part definitions) and the default parts of one car (from its look's placements).

#include <memory>
#include <set>
#include <vector>

#include "Assets/Code/Models/CarParts/CarPartModel.hpp"

namespace Assets::Code::Cars {

struct CarPartModels final {
  std::set<std::shared_ptr<WheelPartModel>> wheelPartModels;
  std::set<std::shared_ptr<AccessoryPartModel>> accessoryPartModels;
  std::set<std::shared_ptr<BodyPartModel>> bodyPartModels;

  // The three sets together.
  std::set<const CarPartModel<>*> all() const;

  // Every wheel and accessory definition in all its colours; no bodies (bodies are each car's own).
  static CarPartModels createSharedModels(const std::vector<const CarPartBinding*>& carPartBindings,
                                          PartUnlocksForAllCarsCfg partUnlocksForAllCars);

  friend CarPartModels operator+(const CarPartModels& a, const CarPartModels& b);
  friend CarPartModels operator+(const CarPartModels& a, const PartOption<CarPartModels>& b) {
    return b.isSome() ? a + b.get() : a;
  }
  friend bool operator==(const CarPartModels&, const CarPartModels&) = default;
};

}  // namespace Assets::Code::Cars
