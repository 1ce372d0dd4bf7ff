#pragma once

// MainControllerVOXs: this game's main controller. `init` builds the ads part the screens reach
// advertising through, then runs the generic main controller's stages with the three part builders.
//
// The screens part is the game's (GameScreensPart) unless another builder is set with
// `setScreensPartBuilder` (back to the game's at every engine reset).

#include <memory>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/AdsInitPartVOXs.hpp"
#include "Assets/Code/Init/IPurchasesInitPart.hpp"
#include "Assets/Code/Init/IScreensInitPart.hpp"
#include "Assets/Code/Init/MainController.hpp"
#include "Assets/Code/Init/MainControllerInitArgs.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "engine/core/Routine.hpp"

namespace Assets::Code::Init {

class MainControllerVOXs final
    : public MainControllerT<AdsInitPartVOXs, IScreensInitPart, IPurchasesInitPart> {
 public:
  using Base = MainControllerT<AdsInitPartVOXs, IScreensInitPart, IPurchasesInitPart>;
  // (init arguments, selected world, ads part) -> the screens part, not yet initialised.
  using ScreensPartBuilder = ::Fn<const MainControllerInitArgs&, Base::SelectedWorld,
                                  std::shared_ptr<AdsInitPartVOXs>, std::shared_ptr<IScreensInitPart>>;

  static engine::Steps init(MainControllerInitArgs args, const GameType::DataForGameTypeVOX& gameData);

  // Reports the Campaign event each time the total of completed levels changes to a multiple of 5 (not
  // for the total at start).
  static void reportCampaignProgress(
      const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>>& totalLevelsCompleted,
      std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
      com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);
  // Logs every received notification; reports the opening of the game's own ones.
  static void handleReceivedNotifications(
      com::quillbeam::WrenGame::Notifications::ILocalNotifications& notifications,
      std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
      com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);
  // Reports every change (not the values at start) of the sounds and the music settings.
  static void reportSettingsChanges(
      std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
      com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);

  // Process-wide; tests reset it to the stand-in.
  static void setScreensPartBuilder(ScreensPartBuilder builder);
  static const ScreensPartBuilder& screensPartBuilder();
};

}  // namespace Assets::Code::Init
