// AE_DConsoleInvoked: the debug console's opening sequence was entered. Firebase-style: no service
// receives it.
#pragma once

#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace com::quillbeam::WrenGame::Analytics {

class AE_DConsoleInvoked final : public virtual IFirebaseEvent {
 public:
  std::string eventName() const override { return "dconsole_invoked"; }
};

}  // namespace com::quillbeam::WrenGame::Analytics
