#pragma once
// The input of one level run, from the screens part to the run: the chosen car (CarLevelInitData), what
// the screens part gathers when the load is asked for (NormalLevelInitParams) and the whole input built
// when the level scene announces its start (LevelInitParams). Value records: text, equality and hash by
// their field lists; they refer to long-lived objects (models, templates, the loading cover) and own
// nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Init/ScreensPartSeams.hpp"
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

namespace Assets::Code {

// Hash codes of the world values the run's records hold (by their fields).
inline std::int32_t hashCode(const WorldId& id) {
  return com::quillbeam::WrenLib::Functional::defaultHash(id.value);
}
inline std::int32_t hashCode(const WorldBinding::PlayerHp& hp) {
  namespace F = com::quillbeam::WrenLib::Functional;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(F::defaultHash(hp._hp)) * 397u ^
                                   static_cast<std::uint32_t>(F::defaultHash(hp.maxHp())));
}
inline std::int32_t hashCode(const WorldBinding::FinishPlaceData& d) {
  return com::quillbeam::WrenLib::Functional::defaultHash(d.minimumPlaceToWinTheLevelOpt);
}

}  // namespace Assets::Code

namespace Assets::Code::Init {

struct CarLevelInitData final {
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  // The selected car's definition.
  std::shared_ptr<const Models::ICarDefinition> carBinding;
  // The car's parts as saved when the level starts (their guids, in the order the car lists them).
  std::vector<std::string> parts;
  // Drive sounds: the same for every car.
  engine::Handle<Cars::CarAudioDataSO> carAudio;

  static CarLevelInitData a(const Models::CarsSkinModel& car, std::vector<std::string> currentParts,
                            engine::Handle<Cars::CarAudioDataSO> carAudio) {
    return CarLevelInitData{car.binding, std::move(currentParts), carAudio};
  }

  WREN_RECORD(CarLevelInitData, carBinding, parts, carAudio)
};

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
  Models::WorldModel::Level levelId = Models::WorldModel::Level::Right(Models::LevelId(0));
  // The world counted this level as completed before this start.
  bool wasLevelFinishedBefore = false;
  std::shared_ptr<ScreensPart::ILoadingCover> loading;
  // Worlds whose `isUnlocked` was true when the load was asked for.
  std::int32_t worldsUnlocked = 0;
  Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>> weaponData;

  WREN_RECORD(NormalLevelInitParams, blockLevelLoadDataOpt, carPrefab, playUI, maybePlayerHp, goIcon, levelId,
              wasLevelFinishedBefore, loading, worldsUnlocked, weaponData)
};

class LevelInitParams final {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using EventStream =
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>>;

  // None when no car was selected when the load was asked for.
  Option<CarLevelInitData> carInitData;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<float>> backgroundScale;
  // The run pushes its finished event here.
  EventStream eventStream;
  std::string levelLabel;
  WorldId worldId;
  // The world's shared settings (the world definition's own, by identity).
  std::shared_ptr<const WorldCommonParams> worldParams;
  Option<std::shared_ptr<ScreensPart::IShopDialog>> createShopDialog;
  std::shared_ptr<const Models::CarsSkinModel::Factory> carSkinModelFactory;
  Models::LevelDifficulty::AdvantageRef playerAdvantage;
  bool isFirstTimeExperience = false;
  Option<WorldBinding::FinishPlaceData> finishPlaceData;
  Option<std::shared_ptr<ScreensPart::ILevelUpModule>> levelUpModule;
  NormalLevelInitParams levelInitParams;

  WREN_RECORD(LevelInitParams, carInitData, backgroundScale, eventStream, levelLabel, worldId, worldParams,
              createShopDialog, carSkinModelFactory, playerAdvantage, isFirstTimeExperience, finishPlaceData,
              levelUpModule, levelInitParams)
};

}  // namespace Assets::Code::Init
