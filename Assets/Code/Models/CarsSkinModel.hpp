#pragma once

// CarsSkinModel: the state of one car definition: whether the player owns it for good
// ("car-permanent|" + the car id), or has it for the run because everything is unlocked. One model
// per car definition for the whole run; the factory keeps them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarPartModels.hpp"
#include "Assets/Code/Cars/PartsForSingleCar.hpp"
#include "Assets/Code/Screens/CarCustomization/FittingPartsData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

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

  using Parts = Cars::PartsForSingleCar;
  using PartModels = Cars::PartModelsForSingleCar;
  template <class A>
  using PrefValPtr = Models::PrefValPtr<A>;

  // What a car's look offers, read from its sprites template: the default parts of its placements, the
  // accessory slots (the accessory type names of each placement group) and which wheel sides it has.
  struct LookSetup {
    Parts defaults;
    std::vector<std::vector<std::string>> accessorySlots;
    bool hasRightWheels = false;
    bool hasLeftWheels = false;
  };
  // A car's default parts and what fits it.
  struct CarSetup {
    PartModels defaults;
    Screens::CarCustomization::FittingPartsData fitting;
    bool hasRightWheels = false;
    bool hasLeftWheels = false;
    // Some part type offers more than one part (a colour counts as a part).
    bool isCustomizable = false;
  };
  // The parts that fit a car with the look `look`: the body slot takes the default body's type, each wheel
  // side its default wheel's type, each accessory group the types its placements name; the car's own parts
  // come first in their palettes' colours, then the `shared` ones the slots take. None without a body.
  static com::quillbeam::WrenLib::Functional::Option<CarSetup> getFittingPartData(
      const LookSetup& look, const Cars::PartUnlocksForAllCarsCfg& cfg,
      const com::quillbeam::WrenLib::Functional::Option<Cars::CarPartModels>& shared);
  // The stored choice of the car `carId` (under its id), read and written over the parts `setup` knows.
  static PrefValPtr<com::quillbeam::WrenLib::Functional::Option<PartModels>> savedCarRw(
      const std::string& carId, const CarSetup& setup);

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
