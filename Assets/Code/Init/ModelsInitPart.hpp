#pragma once

// ModelsInitPart: the start-up step that builds the player-state models: the model of every car,
// one WorldModel per world in edition order, and the rules that unlock worlds:
//   - the first world is open for the run;
//   - with everything unlocked, every world is open for the run (reported when it turns on);
//   - with the unlock-next rule, a world whose levels are all completed unlocks the next world for
//     good (once: a next world already unlocked for good is left alone, so starts do not repeat it).
// With the edition's weapon setup it also holds the run's weapon data (`weaponData`), the one set of weapon
// models every screen and run shares.
// Built once, kept for the whole run. In developer builds (`developerConsolePages`) the debug console
// gets the "Unlock stuff" page (and "WeaponUpgradeData" with weapons) when it opens; players never see it.

#include <memory>
#include <vector>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Init/UnlockedFeatures.hpp"
#include "Assets/Code/Models/CarParts/CarPartModels.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/IWorldDefinition.hpp"
#include "Assets/Code/Models/ModelServices.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/ITiming.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Init {

class ModelsInitPart final {
 public:
  using WorldDefinition = std::shared_ptr<const Models::IWorldDefinition>;
  using CarDefinition = std::shared_ptr<const Models::ICarDefinition>;
  using Analytics = com::quillbeam::WrenGame::Analytics::WrenAnalytics;

  // Every car of the game, each once.
  struct AllCars final {
    std::vector<std::shared_ptr<Models::CarsSkinModel>> models;
  };

  // The edition's customisation settings and the part models offered to every car.
  using CustomizationInitData = Models::CustomizationInitData;

  // `worlds` in edition order; `promotedCar` is the car of a local promotion, when there is one.
  ModelsInitPart(const std::vector<WorldDefinition>& worlds, std::shared_ptr<Analytics> analytics,
                 com::quillbeam::WrenLib::Components::ITiming& timing,
                 com::quillbeam::WrenLib::Functional::Option<CarDefinition> promotedCar,
                 UnlockedFeatures unlockedFeatures, const Models::CarsSkinModel::Factory& carSkinModelFactory,
                 std::shared_ptr<Models::GamePrefs> gamePrefs, Models::ModelServices services = {},
                 bool developerConsolePages = false, const Weapons::WeaponUpgradeData* weapons = nullptr,
                 com::quillbeam::WrenLib::Functional::Option<CustomizationInitData> customization = {});
  ~ModelsInitPart();
  ModelsInitPart(const ModelsInitPart&) = delete;
  ModelsInitPart& operator=(const ModelsInitPart&) = delete;

  static std::vector<std::shared_ptr<Models::WorldModel>> createWorldModels(
      const std::vector<WorldDefinition>& worlds, const std::shared_ptr<Analytics>& analytics,
      com::quillbeam::WrenLib::Components::ITiming& timing, const Models::CarsSkinModel::Factory& createModel,
      const Models::ModelServices& services);

  // The "Unlock stuff" page: all levels, the next level of each world, all worlds, all cars, the shared
  // parts (none without customisation).
  static void registerUnlockPage(
      const com::quillbeam::WrenLib::Components::DebugConsole::DConsoleRegistrar& r,
      const std::vector<std::weak_ptr<Models::WorldModel>>& worlds,
      const std::vector<std::weak_ptr<Models::CarsSkinModel>>& cars,
      const Cars::CarPartModels& sharedParts = {});
  // The "WeaponUpgradeData" page: each weapon's level and lock shown, unlocked, upgraded and degraded.
  static void registerWeaponPage(
      const com::quillbeam::WrenLib::Components::DebugConsole::DConsoleRegistrar& r,
      const std::vector<std::shared_ptr<Weapons::WeaponModel>>& weapons);

  const AllCars allCars;
  const std::vector<std::shared_ptr<Models::WorldModel>> wModels;
  const std::shared_ptr<Models::GamePrefs> gamePrefs;
  // Present when the game has customisation settings; its shared parts are the ones the edition names.
  const com::quillbeam::WrenLib::Functional::Option<CustomizationInitData> customizationInitData;
  // The edition's weapons, when it has a usable weapon setup (a broken one is logged and left out).
  const std::shared_ptr<Weapons::WeaponUpgradeData::Init> weaponData;

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  com::quillbeam::WrenLib::Functional::Option<std::uint64_t> onShowToken_, weaponsOnShowToken_;
};

}  // namespace Assets::Code::Init
