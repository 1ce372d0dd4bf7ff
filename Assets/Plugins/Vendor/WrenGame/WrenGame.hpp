// WrenGame: the start of the game framework.
//
// Start-up enters it three times, in order: `initErrorsInYourFace` first thing, `gameStart` once the
// device facts are known (its future completes when the permission asker is done), and one WrenGame
// object per run, which sets the screen, keeps the analytics sink and puts the framework's pages and its
// opening tap sequence into the debug console. Every subscription lives for the run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalyticsSettings.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerSettings.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/ITiming.hpp"
#include "Assets/Vendor/WrenLib/Components/ErrorOverlay/ErrorsInYourFace.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace com::quillbeam::WrenGame {

class WrenGame {
 public:
  static constexpr const char* kErrorsEnabledKey = "ErrorsInYourFace_enabled";

  // "editor" in the editor, the installed package's version on Android, none elsewhere.
  static const WrenLib::Functional::Option<std::string>& appVersion();
  // The framework's tap sequence on the 2 x 2 grid (region = column + 2 x row, row 0 at the bottom).
  static const std::vector<int>& openingSequence();

  // Creates the error overlay once; safe to call any number of times.
  static void initErrorsInYourFace();
  // The once-per-process start: the stored log level, the overlay, the permission asker when settings
  // are given (null: none). A second call returns a completed future and does nothing. `analytics` is
  // accepted and not used.
  static WrenLib::Concurrent::Future<WrenLib::Functional::Unit> gameStart(
      Analytics::WrenAnalytics& analytics, const AndroidPermissionAskerSettings* permissionAskerSettings);

  WrenGame(bool portrait, std::shared_ptr<Analytics::WrenAnalytics> analytics,
           Analytics::WrenAnalyticsSettings& analyticsSettings,
           WrenLib::Functional::Option<std::shared_ptr<WrenLib::Components::ITiming>> timing,
           int sleepTimeout);

  const std::shared_ptr<Analytics::WrenAnalytics>& analytics() const { return analytics_; }
  WrenLib::Functional::IDisposableTracker& tracker() const;

  // The overlay and its stored switch once made.
  static WrenLib::Components::ErrorOverlay::ErrorsInYourFace::Init* errorsInYourFace();
  static const std::shared_ptr<WrenLib::Data::PrefVal<bool>>& errorsInYourFaceEnabled();

  static void resetForTests();

 private:
  std::shared_ptr<Analytics::WrenAnalytics> analytics_;
  std::shared_ptr<WrenLib::Logger::ILog> log_;
};

}  // namespace com::quillbeam::WrenGame
