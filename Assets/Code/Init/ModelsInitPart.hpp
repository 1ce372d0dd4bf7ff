#pragma once

// ModelsInitPart: the start-up step that builds the player-state models: the model of every car,
// one WorldModel per world in edition order, and the rules that unlock worlds:
//   - the first world is open for the run;
//   - with everything unlocked, every world is open for the run (reported when it turns on);
//   - with the unlock-next rule, a world whose levels are all completed unlocks the next world for
//     good (once: a next world already unlocked for good is left alone, so starts do not repeat it).
// Built once, kept for the whole run. In developer builds (`developerConsolePages`) the debug console
// gets the "Unlock stuff" page when it opens; players never see it.

#include <memory>
#include <vector>

#include "Assets/Code/Init/UnlockedFeatures.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/IWorldDefinition.hpp"
#include "Assets/Code/Models/ModelServices.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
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

  // `worlds` in edition order; `promotedCar` is the car of a local promotion, when there is one.
  ModelsInitPart(const std::vector<WorldDefinition>& worlds, std::shared_ptr<Analytics> analytics,
                 com::quillbeam::WrenLib::Components::ITiming& timing,
                 com::quillbeam::WrenLib::Functional::Option<CarDefinition> promotedCar,
                 UnlockedFeatures unlockedFeatures, const Models::CarsSkinModel::Factory& carSkinModelFactory,
                 std::shared_ptr<Models::GamePrefs> gamePrefs, Models::ModelServices services = {},
                 bool developerConsolePages = false);
  ~ModelsInitPart();
  ModelsInitPart(const ModelsInitPart&) = delete;
  ModelsInitPart& operator=(const ModelsInitPart&) = delete;

  static std::vector<std::shared_ptr<Models::WorldModel>> createWorldModels(
      const std::vector<WorldDefinition>& worlds, const std::shared_ptr<Analytics>& analytics,
      com::quillbeam::WrenLib::Components::ITiming& timing, const Models::CarsSkinModel::Factory& createModel,
      const Models::ModelServices& services);

  // The "Unlock stuff" page: all levels, the next level of each world, all worlds, all cars.
  static void registerUnlockPage(
      const com::quillbeam::WrenLib::Components::DebugConsole::DConsoleRegistrar& r,
      const std::vector<std::weak_ptr<Models::WorldModel>>& worlds,
      const std::vector<std::weak_ptr<Models::CarsSkinModel>>& cars);

  const AllCars allCars;
  const std::vector<std::shared_ptr<Models::WorldModel>> wModels;
  const std::shared_ptr<Models::GamePrefs> gamePrefs;

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  com::quillbeam::WrenLib::Functional::Option<std::uint64_t> onShowToken;
};

}  // namespace Assets::Code::Init
