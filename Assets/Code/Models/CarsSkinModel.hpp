#pragma once

// CarsSkinModel: the state of one car definition: whether the player owns it for good
// ("car-permanent|" + the car id), or has it for the run because everything is unlocked, and, in an
// edition with customisation, the parts the player put on it (stored under the car id). One model per
// car definition for the whole run; the factory keeps them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/CarParts/CarLookSetup.hpp"
#include "Assets/Code/Models/CarParts/CarPartModels.hpp"
#include "Assets/Code/Models/CarParts/FittingPartsData.hpp"
#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"
#include "Assets/Code/Models/CustomizationInitData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

#include "Assets/Code/Models/ICarDefinition.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Models {

class CarsSkinModel final {
 public:
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  using Factory = std::function<std::shared_ptr<CarsSkinModel>(const std::shared_ptr<const ICarDefinition>&)>;

  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  // Without `customization` the car always shows its look's default parts and stores no choice.
  CarsSkinModel(std::shared_ptr<const ICarDefinition> binding, RxBool everythingInGameUnlocked,
                const Storage& storage = StoredValues::player(),
                const Option<CustomizationInitData>& customization = {});
  CarsSkinModel(const CarsSkinModel&) = delete;
  CarsSkinModel& operator=(const CarsSkinModel&) = delete;

  using Parts = Cars::PartsForSingleCar;
  using PartModels = Cars::PartModelsForSingleCar;
  template <class A>
  using PrefValPtr = Models::PrefValPtr<A>;

  using LookSetup = Cars::CarLookSetup;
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
      const std::string& carId, const CarSetup& setup, const Storage& storage = StoredValues::player());

  // A factory that builds a car's model on its first request and returns that same model after.
  static Factory createFactory(RxBool everythingInGameUnlocked, Storage storage = StoredValues::player(),
                               Option<CustomizationInitData> customization = {});

  // The player's choice for the car; none until the car is first customised.
  struct CurrentSavedCarParts {
    PrefValPtr<Option<PartModels>> parts;
  };
  // The parts the car is shown and driven with: the saved choice, else the look's defaults.
  struct CurrentlyUsedCarParts {
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<Parts>> parts;
  };
  struct Customization {
    CustomizationInitData initData;
    CurrentSavedCarParts currentSavedCarParts;
  };

  // Present exactly when the edition has car customisation.
  const Option<Customization> customization;
  const std::shared_ptr<const ICarDefinition> binding;

 private:
  // Made before `isUnlocked`, which follows it.
  const PrefValPtr<bool> _isUnlocked;

 public:
  // Owned for good, or everything is unlocked for the run.
  const RxBool isUnlocked;

  const CurrentlyUsedCarParts currentCarParts;

  // Stores the car as owned and flushes the store.
  void unlockPermanently();
  // Stores `partModels` as the car's choice at once (`currentCarParts` follows); nothing without
  // customisation.
  void updateCar(const PartModels& partModels);
  // The car's defaults and what fits it: its own parts and the edition's shared ones its slots take. None
  // for a car without a readable look.
  Option<CarSetup> getFittingPartData() const;
};

}  // namespace Assets::Code::Models
