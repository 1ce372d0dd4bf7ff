/*
 * Collects the ownership models of parts into one set per kind, and joins or flattens those sets.
 * The models come from the per-kind caches, so the sets compare them by pointer.
 */
#include "Assets/Code/Models/CarParts/CarPartModels.hpp"

namespace Assets::Code::Cars {

// The raw pointers own nothing: they stay valid only while something still holds the models.
std::set<const CarPartModel<>*> CarPartModels::all() const {
  std::set<const CarPartModel<>*> out;
  for (const auto& m : wheelPartModels) out.insert(m.get());
  for (const auto& m : accessoryPartModels) out.insert(m.get());
  for (const auto& m : bodyPartModels) out.insert(m.get());
  return out;
}

CarPartModels CarPartModels::createSharedModels(const std::vector<const CarPartBinding*>& bindings,
                                                PartUnlocksForAllCarsCfg cfg) {
  CarPartModels out;
  for (const CarPartBinding* b : bindings) {
    // A binding that is neither wheel nor accessory is skipped, and so is a null one, since
    // dynamic_cast of null gives null.
    if (const auto* wheel = dynamic_cast<const WheelPartBinding*>(b)) {
      for (auto& m : WheelPartModel::createAllColorModels(*wheel, {}, cfg)) out.wheelPartModels.insert(m);
    } else if (const auto* accessory = dynamic_cast<const AccessoryPartBinding*>(b)) {
      for (auto& m : AccessoryPartModel::createAllColorModels(*accessory, {}, cfg))
        out.accessoryPartModels.insert(m);
    }
  }
  return out;
}

// A model found in both operands appears once in the result.
CarPartModels operator+(const CarPartModels& a, const CarPartModels& b) {
  CarPartModels out = a;
  out.wheelPartModels.insert(b.wheelPartModels.begin(), b.wheelPartModels.end());
  out.accessoryPartModels.insert(b.accessoryPartModels.begin(), b.accessoryPartModels.end());
  out.bodyPartModels.insert(b.bodyPartModels.begin(), b.bodyPartModels.end());
  return out;
}

}  // namespace Assets::Code::Cars
