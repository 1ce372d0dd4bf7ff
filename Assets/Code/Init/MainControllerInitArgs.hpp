#pragma once

// MainControllerInitArgs: what the start-up stages hand this game's main controller.

#include <memory>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Init/AdsInitPart.hpp"
#include "Assets/Code/Init/MainControllerCommonArgs.hpp"
#include "Assets/Code/Init/UnlockedFeatures.hpp"
#include "Assets/Code/Main/Main.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Plugins/kit_gps_bridge/IGpsBinding.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Init {

struct MainControllerInitArgs final {
  // The main scene's object of references (the screens part reads its screen templates there).
  engine::Handle<Main> main;
  UnlockedFeatures unlockedFeatures;
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  AdsInitPartArgs::ApiFuture ads;
  // The game's one dialog factory, made on first use.
  std::shared_ptr<
      com::quillbeam::WrenLib::Functional::LazyVal<std::shared_ptr<Screens::Factories::DialogFactory>>>
      dialogFactory;
  Configuration::GameConfigCommon gameConfigCommon;
  // The game's one screen-event stream.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>> eventStream;
  MainControllerCommonArgs commonArgs;
  Assets::modules::screen_controller::IgnoreBackClicks ignoreBackPresses;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsDisabled;
  // The main canvas: the parent of flying currency icons.
  engine::Handle<engine::Transform> canvasTransform;
  // The parent of the currency counters and the extra menu buttons (none: the dialogs' layer).
  engine::Handle<engine::RectTransform> additionalButtonsPanel;
  engine::Handle<Screens::Bindings::OfferwallButtonPositions> offerwall;
  // The cover over level loads in the main scene; none: the game's own cover template.
  engine::Handle<Screens::LoadingCoverBinding> loadingCoverBinding;
  com::quillbeam::WrenLib::Functional::Option<LeaderboardsAchievementsData> leaderboardsAchievementsOpt;
  // The run's one local-notification service (made by the main controller).
  std::shared_ptr<com::quillbeam::WrenGame::Notifications::ILocalNotifications> notifications;
  // The run's games-services binding, where the game has Play Games (made by the main controller).
  std::shared_ptr<com::quillbeam::WrenGame::kit_gps_bridge::IGpsBinding> gps;
};

}  // namespace Assets::Code::Init
