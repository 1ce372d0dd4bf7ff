#pragma once
// ScreensInitPartArgs: everything long-lived that the screens part is built with, gathered once at start-up.
// Every field but the option fields is set; the screens part owns none of it.

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Init/ScreensBinding.hpp"
#include "Assets/Code/Init/ScreensPartSeams.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Init {

// What a level load reads of a world besides its model: its display name, car physics, HUD, hit points,
// play icon, gravity, shared settings and winning place. By default read from its WorldBinding.
struct WorldLevelData final {
  std::string worldName;
  engine::Handle<engine::Template> carPhysics;
  engine::Handle<engine::Object> playUI;
  com::quillbeam::WrenLib::Functional::Option<WorldBinding::PlayerHp> playerHp;
  engine::Handle<engine::Sprite> playIcon;
  // Identity of the world definition's own settings; none when the world has no WorldBinding.
  std::shared_ptr<const WorldCommonParams> commonParams;
  com::quillbeam::WrenLib::Functional::Option<WorldBinding::FinishPlaceData> finishPlace;
};

// The edition's flags that steer the menu flow.
struct ScreensPartFlags final {
  // The play button leads to world (or season) select through the play event; off: straight to car select.
  bool showWorldsScreen = true;
  bool useFirstTimeExperience = false;
  bool openMapUponPressingNextInLevelFinishedScreen = false;
  // Links open at once; off: through the parental gate.
  bool showExternalLinks = true;
  bool unlockNextWorldAfterCompletingAllLevels = false;
};

// The back button over the menus (a clone of the edition's template): shown on screens that want one.
struct BackButton final {
  engine::Handle<engine::SceneObject> object;
  ScreensPart::Obs<ScreensPart::Unit> clicks;
};

struct ScreensInitPartArgs final {
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  std::vector<ScreensPart::WorldPtr> wModels;
  std::shared_ptr<Models::GamePrefs> gamePrefs;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<ScreensPart::WorldPtr>> selectedWorld;
  // None until a car is chosen.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<Option<ScreensPart::CarPtr>>> selectedCar;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>> eventStream;
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  std::shared_ptr<ScreensPart::IScreensPartAds> ads;
  std::shared_ptr<ScreensPart::IDialogs> dialogs;
  Option<std::shared_ptr<ScreensPart::IRateUs>> rateUs;
  Option<BackButton> backButton;
  Assets::modules::screen_controller::IgnoreBackClicks ignoreBackPresses;
  std::shared_ptr<ScreensPart::ILoadingCover> loading;
  Option<std::shared_ptr<ScreensPart::IWeaponUpgradeData>> weaponUpgradeData;
  engine::Handle<Cars::CarAudioDataSO> defaultCarDriveAudio;
  std::shared_ptr<const Models::CarsSkinModel::Factory> carSkinModelFactory;
  ScreensPartFlags flags;
  // Flushed to disk at every accepted level load.
  Models::Storage storage = Models::StoredValues::player();
  // How every screen is made.
  ScreensBinding::Builders screens;
  com::quillbeam::WrenLib::Data::scenes::SceneName emptySceneName{"Empty"};

  // What a level load reads of a world (default: its WorldBinding's fields).
  Fn<const Models::WorldModel&, WorldLevelData> worldData;
  // A car's current parts as guids (default: none), its physics override (default: none) and title (default:
  // its id).
  Fn<const Models::CarsSkinModel&, std::vector<std::string>> currentCarParts;
  Fn<const Models::CarsSkinModel&, engine::Handle<engine::Template>> carPrefabOverride;
  Fn<const Models::CarsSkinModel&, std::string> carTitle;
  // Plays a newly selected car's select sound (default: nothing).
  Act<const Models::CarsSkinModel&> playCarSelectSound;
  // Opens a link with the platform; ends the game (the quit answer of the start screen).
  Act<const std::string&> openUrl;
  Act<> quitGame;
};

// The world's own fields, from its WorldBinding (empty values for another definition).
WorldLevelData worldLevelDataOf(const Models::WorldModel& world);

}  // namespace Assets::Code::Init
