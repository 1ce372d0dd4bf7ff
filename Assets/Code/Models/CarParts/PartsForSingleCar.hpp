#pragma once
// The parts one car wears: a body, a part on each wheel when fitted, and any accessories, each with its
// colour. As part definitions (to build the look) or as ownership models (to edit and store the choice).

#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "Assets/Code/Models/CarParts/CarPartModel.hpp"

namespace Assets::Code::Cars {

template <class T>
struct CarPartBindingWithColorHash {
  std::size_t operator()(const CarPartBindingWithColor<T>& p) const { return p.hashCode(); }
};

struct PartModelsForSingleCar;

struct PartsForSingleCar final {
  using Body = CarPartBindingWithColor<BodyPartBinding>;
  using Wheel = CarPartBindingWithColor<WheelPartBinding>;
  using Accessory = CarPartBindingWithColor<AccessoryPartBinding>;
  using Accessories = std::unordered_set<Accessory, CarPartBindingWithColorHash<AccessoryPartBinding>>;

  Body body;
  PartOption<Wheel> rightWheels;
  PartOption<Wheel> leftWheels;
  Accessories accessories;

  friend bool operator==(const PartsForSingleCar&, const PartsForSingleCar&) = default;

  PartModelsForSingleCar createModels(PartUnlocksForAllCarsCfg cfg) const;
  // Accessories first, then the body, the left wheel and the right wheel.
  std::vector<const CarPartBinding*> allBindings() const;
};

struct PartModelsForSingleCar final {
  using BodyModel = std::shared_ptr<BodyPartModel>;
  using WheelModel = std::shared_ptr<WheelPartModel>;
  using AccessoryModel = std::shared_ptr<AccessoryPartModel>;
  // Models are one per key, so a set of models is a set of keys.
  using Accessories = std::set<AccessoryModel>;

  BodyModel body;
  PartOption<WheelModel> rightWheels;
  PartOption<WheelModel> leftWheels;
  Accessories accessories;

  friend bool operator==(const PartModelsForSingleCar&, const PartModelsForSingleCar&) = default;

  PartsForSingleCar partsForSingleCar() const;
  // Every model of the choice once (one wheel model on both wheels counts once).
  std::set<const CarPartModel<>*> all() const;
  std::set<WheelModel> wheelModels() const;

  PartModelsForSingleCar withBody(BodyModel newBody) const;
  PartModelsForSingleCar withWheels(PartOption<WheelModel> right, PartOption<WheelModel> left) const;
  PartModelsForSingleCar withAccessories(Accessories newAccessories) const;

  // The models a stored choice may name, per kind.
  struct Known {
    std::vector<BodyModel> bodies;
    std::vector<WheelModel> wheels;
    std::vector<AccessoryModel> accessories;
  };
  // The saved choice of a car: nothing, or the keys of its models. Reading fails as a whole when any key
  // names no known model.
  static com::quillbeam::WrenLib::Data::serialization::RW<PartOption<PartModelsForSingleCar>> rw(Known known);
};

}  // namespace Assets::Code::Cars
