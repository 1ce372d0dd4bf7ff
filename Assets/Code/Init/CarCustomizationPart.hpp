#pragma once
// The demo cars' customisation: for each car, the parts it can wear (its own body, wheels and accessory, each
// in every colour of their palettes), the player's saved choice (under the car's id), the car's look from
// that choice, and the customisation screen the screens part opens between car select and level select.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/PartsForSingleCar.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Screens/CarCustomization/FittingPartsData.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Init {

class WrenAnalytics;

namespace CarCustomization {

using Parts = Cars::PartsForSingleCar;
using PartModels = Cars::PartModelsForSingleCar;

// A car's default parts and what fits it; none for a car the edition does not know.
struct CarSetup {
  PartModels defaults;
  Screens::CarCustomization::FittingPartsData fitting;
  // Some part type offers more than one part (a colour counts as a part).
  bool isCustomizable = false;
};
com::quillbeam::WrenLib::Functional::Option<CarSetup> setupOf(const std::string& carId);

// The saved choice of the car; none when nothing is saved or the saved value names parts that are gone.
com::quillbeam::WrenLib::Functional::Option<PartModels> savedParts(const std::string& carId);
void saveParts(const std::string& carId, const PartModels& parts);

// The car's look in a level and the menus: its saved parts, else its defaults.
com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> look(const std::string& carId);
com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> lookWith(const std::string& carId,
                                                                                 const Parts& parts);

struct ScreenArgs {
  engine::Transform* parent = nullptr;
  // Pays a part's price with coins and unlocks it; tells the player when the coins are not enough.
  std::function<void(const std::string& uniqueId, std::int32_t price, std::function<void()> unlock)> buyPart;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> everythingUnlocked;
  std::function<std::string(const Models::CarsSkinModel&)> carTitle;
};
std::shared_ptr<ScreensPart::ICarCustomizationScreen> buildScreen(const ScreenArgs& args);

// Stores a visit's result as the car's choice.
void updateCar(const ScreensPart::CarPtr& car, const ScreensPart::CustomizationResult& result);

}  // namespace CarCustomization

}  // namespace Assets::Code::Init
