#pragma once

// CarsSkinModel: the state of one car definition: whether the player owns it for good
// ("car-permanent|" + the car id), or has it for the run because everything is unlocked. One model
// per car definition for the whole run; the factory keeps them.

#include <functional>
#include <memory>

#include "Assets/Code/Models/ICarDefinition.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Models {

class CarsSkinModel final {
 public:
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  using Factory = std::function<std::shared_ptr<CarsSkinModel>(const std::shared_ptr<const ICarDefinition>&)>;

  CarsSkinModel(std::shared_ptr<const ICarDefinition> binding, RxBool everythingInGameUnlocked,
                const Storage& storage = StoredValues::player());
  CarsSkinModel(const CarsSkinModel&) = delete;
  CarsSkinModel& operator=(const CarsSkinModel&) = delete;

  // A factory that builds a car's model on its first request and returns that same model after.
  static Factory createFactory(RxBool everythingInGameUnlocked, Storage storage = StoredValues::player());

  const std::shared_ptr<const ICarDefinition> binding;

 private:
  // Made before `isUnlocked`, which follows it.
  const PrefValPtr<bool> _isUnlocked;

 public:
  // Owned for good, or everything is unlocked for the run.
  const RxBool isUnlocked;

  // Stores the car as owned and flushes the store.
  void unlockPermanently();
};

}  // namespace Assets::Code::Models
