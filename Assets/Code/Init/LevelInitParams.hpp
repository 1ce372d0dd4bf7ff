#pragma once
// The input of one level run, from the screens part to the run: the level the player asked for
// (LevelRun::LevelToPlay, made once when it was asked for and carried unchanged), what the screens part
// gathers of its world when the load is asked for (NormalLevelInitParams) and the whole input built when the
// level scene announces its start (LevelInitParams). Value records: text, equality and hash by their field
// lists; they refer to long-lived objects (models, templates, the loading cover) and own nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/LevelRun/LevelToPlay.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/ICarDefinition.hpp"
#include "Assets/Code/Models/LevelDifficulty.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Init {

struct NormalLevelInitParams final {
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  // A normal level of a block-built world: its blocks; otherwise none.
  Option<Models::WorldModel::BlockLevelData> blockLevelLoadDataOpt;
  // The car physics template: the car's override, else the world's.
  engine::Handle<engine::Template> carPrefab;
  // The world's HUD template.
  engine::Handle<engine::Object> playUI;
  Option<WorldBinding::PlayerHp> maybePlayerHp;
  engine::Handle<engine::Sprite> goIcon;
  std::shared_ptr<ScreensPart::ILoadingCover> loading;
  // Worlds whose `isUnlocked` was true when the load was asked for.
  std::int32_t worldsUnlocked = 0;
  Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>> weaponData;

  WREN_RECORD(NormalLevelInitParams, blockLevelLoadDataOpt, carPrefab, playUI, maybePlayerHp, goIcon, loading,
              worldsUnlocked, weaponData)
};

class LevelInitParams final {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using EventStream =
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>>;

  // The level, world and car asked for, and the edition's flags for that start.
  LevelRun::LevelToPlay toPlay;
  // Drive sounds: the same for every car.
  engine::Handle<Cars::CarAudioDataSO> carAudio;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<float>> backgroundScale;
  // The run pushes its finished event here.
  EventStream eventStream;
  // The world's shared settings (the world definition's own, by identity).
  std::shared_ptr<const WorldCommonParams> worldParams;
  Option<std::shared_ptr<ScreensPart::IShopDialog>> createShopDialog;
  std::shared_ptr<const Models::CarsSkinModel::Factory> carSkinModelFactory;
  Models::LevelDifficulty::AdvantageRef playerAdvantage;
  Option<WorldBinding::FinishPlaceData> finishPlaceData;
  Option<std::shared_ptr<ScreensPart::ILevelUpModule>> levelUpModule;
  NormalLevelInitParams levelInitParams;

  WREN_RECORD(LevelInitParams, toPlay, carAudio, backgroundScale, eventStream, worldParams, createShopDialog,
              carSkinModelFactory, playerAdvantage, finishPlaceData, levelUpModule, levelInitParams)
};

}  // namespace Assets::Code::Init
