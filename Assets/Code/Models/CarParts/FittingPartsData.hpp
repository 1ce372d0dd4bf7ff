#pragma once
// The parts that fit one car, per part type, and the car's accessory slots: what the customisation editor
// offers. Built by whoever knows the car's look; the editor only reads it.

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Code/Models/CarParts/CarPartModel.hpp"

namespace Assets::Code::Screens::CarCustomization {

namespace Cars = Assets::Code::Cars;

// One accessory spot group of a car: the accessory types it takes; one accessory per slot at a time.
struct CarPartSlot final {
  std::vector<const Cars::CarPartType*> types;
  bool canFit(const Cars::CarPartType* type) const {
    for (const auto* t : types)
      if (t == type) return true;
    return false;
  }
};

struct CarSlots final {
  std::vector<CarPartSlot> slots;
  // The first slot that takes `type`; nullptr when the car has none.
  const CarPartSlot* getSlotForType(const Cars::CarPartType* type) const {
    for (const auto& s : slots)
      if (s.canFit(type)) return &s;
    return nullptr;
  }
};

// Part type to its models (one per part and colour), in a fixed order for the life of the data.
template <class M>
using PartsByType = std::vector<std::pair<const Cars::CarPartType*, std::vector<std::shared_ptr<M>>>>;

struct FittingPartsData final {
  PartsByType<Cars::BodyPartModel> bodies;
  PartsByType<Cars::WheelPartModel> wheels;
  PartsByType<Cars::AccessoryPartModel> accessories;
  CarSlots accessorySlots;
};

}  // namespace Assets::Code::Screens::CarCustomization
