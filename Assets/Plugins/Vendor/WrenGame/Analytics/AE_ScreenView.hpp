// AE_ScreenView: a screen became active (also once, "Preload screen", during start-up). Firebase-style:
// no service receives it.
#pragma once

#include <ostream>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace com::quillbeam::WrenGame::Analytics {

class AE_ScreenView final : public virtual IFirebaseEvent {
 public:
  explicit AE_ScreenView(std::string screenName) : screenName(std::move(screenName)) {}
  const std::string screenName;

  std::string eventName() const override { return "game_screen_view"; }
  friend std::string toString(const AE_ScreenView& e) { return "AE_ScreenView(" + e.screenName + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const AE_ScreenView& e) { return o << toString(e); }
};

}  // namespace com::quillbeam::WrenGame::Analytics
