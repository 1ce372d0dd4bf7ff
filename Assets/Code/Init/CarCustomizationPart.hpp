#pragma once
// The cars as their definitions give them: the title, the physics template (the definition's override),
// the look (the definition's sprites template with the parts of its placements, or the player's saved
// choice, spawned through the part definitions' loaders), what the car can be fitted with, the saved
// choice, and the customisation screen the screens part opens between car select and level select.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Models/CarParts/CarPartModels.hpp"
#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_PartUnlockedByUser.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

namespace Assets::Code::Cars {
class CarBinding;
class CarPartType;
}  // namespace Assets::Code::Cars

namespace Assets::Code::Init {

class WrenAnalytics;

namespace CarCustomization {

using Parts = Cars::PartsForSingleCar;
using PartModels = Cars::PartModelsForSingleCar;

// The definition behind a car; nullptr for a definition without editor data.
const Cars::CarBinding* definitionOf(const Models::ICarDefinition& car);
// The definition stored as "Cars/Definitions/{id}"; nullptr when there is none.
const Cars::CarBinding* definitionById(const std::string& carId);

// The definition's title; its identifier when the title is empty.
std::string title(const Models::ICarDefinition& car);
// The definition's own physics template; nullptr: the world's default car.
engine::Template* physics(const Models::ICarDefinition& car);
// The car in its colours for the menus ("Cars/Art/Icons/{id}"); nullptr when there is none.
std::shared_ptr<engine::Sprite> picture(const Models::ICarDefinition& car);

using LookSetup = Models::CarsSkinModel::LookSetup;
// None when the definition has no sprites template or the template has no CarSprites on its root.
com::quillbeam::WrenLib::Functional::Option<LookSetup> lookSetupOf(const Cars::CarBinding& car);

using CarSetup = Models::CarsSkinModel::CarSetup;

// Start-up's car models, kept so the menus and the run find a car's model (and the parts chosen for it)
// from its definition.
Models::CarsSkinModel::Factory trackModels(Models::CarsSkinModel::Factory factory);
// The model start-up made for the car; nullptr before (or without) one.
std::shared_ptr<Models::CarsSkinModel> modelOf(const Cars::CarBinding& car);

// The parts the car shows and drives with: its model's current parts, else (no model) its defaults; none
// for a car whose look cannot be read.
com::quillbeam::WrenLib::Functional::Option<Parts> currentParts(const Cars::CarBinding& car);

// The car's look in a level and the menus: its current parts on its sprites template.
com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> look(const Cars::CarBinding& car);
com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> look(
    const Models::ICarDefinition& car);
// The look of the definition stored as "Cars/Definitions/{id}"; none when there is none.
com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> lookById(const std::string& carId);
com::quillbeam::WrenLib::Functional::Option<Cars::BaseCar::CarInitData> lookWith(const Cars::CarBinding& car,
                                                                                 const Parts& parts);

// Why a car cannot be assembled from its definition: one line per fault, empty when it can.
std::vector<std::string> assemblyFaults(const Cars::CarBinding& car);

struct ScreenArgs {
  engine::Transform* parent = nullptr;
  // Pays a part's price with coins and unlocks it; tells the player when the coins are not enough.
  std::function<void(const std::string& uniqueId, std::int32_t price, std::function<void()> unlock)> buyPart;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> everythingUnlocked;
  // The player's touches on the part tiles: a part put on, a locked part touched.
  std::function<void(const Cars::CarPartType*)> playSetSound;
  std::function<void(const Cars::CarPartType*)> playLockedSound;
  // A part unlocked, or an unlock that failed (not enough coins).
  std::function<void(const AE_PartUnlockedByUser&)> report;
};
std::shared_ptr<ScreensPart::ICarCustomizationScreen> buildScreen(const ScreenArgs& args);

// Stores a visit's result as the car's choice (through its model).
void updateCar(const ScreensPart::CarPtr& car, const ScreensPart::CustomizationResult& result);

}  // namespace CarCustomization

}  // namespace Assets::Code::Init
