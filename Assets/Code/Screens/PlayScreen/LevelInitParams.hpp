#pragma once
// The input of one level run, as the screens part hands it over when a level scene has announced its
// start: the level the player asked for (LevelRun::LevelToPlay, unchanged since it was asked for), what was
// gathered of its world when the load was requested (NormalLevelInitParams) and the rest of the run's input
// (LevelInitParams). Only what the run reads is here; the screens part may carry more beside it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/LevelRun/LevelToPlay.hpp"
#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/LevelDifficulty.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Weapons {
class WeaponModel;
}

namespace Assets::Code::Screens {

struct NormalLevelInitParams {
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  // The block layout of a level built from blocks; none for scene levels.
  Option<Models::WorldModel::BlockLevelData> blockLevelLoadDataOpt;
  // The car physics template (a BaseCar on its root).
  engine::Handle<engine::Template> carPrefab;
  // The HUD template: a Template, or a scene object to copy (an IPlayUITemplate on its root).
  engine::Handle<engine::Object> playUI;
  Option<WorldBinding::PlayerHp> maybePlayerHp;
  // The edition's weapons, when it has weapon data.
  std::vector<std::shared_ptr<Weapons::WeaponModel>> weaponModels;
};

struct LevelInitParams {
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  // The level, world and car asked for, and the edition's flags for that start.
  LevelRun::LevelToPlay toPlay;
  // The player car's look and audio; none when no car was selected.
  Option<Cars::BaseCar::CarInitData> carInitData;
  // The camera background scale shared with the menus.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<float>> backgroundScale;
  // The game's screen-event stream: the run pushes its home, restart and finished events here.
  std::function<void(Events::ScreenEventPtr)> eventStream;
  WorldCommonParams worldParams;
  // The level's stored player advantage.
  Models::LevelDifficulty::AdvantageRef playerAdvantage;
  Option<WorldBinding::FinishPlaceData> finishPlaceData;
  NormalLevelInitParams levelInitParams;
};

}  // namespace Assets::Code::Screens
