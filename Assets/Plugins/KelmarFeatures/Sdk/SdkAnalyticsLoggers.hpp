#pragma once
// The analytics sink's three loggers over the publisher SDK's static analytics calls, for the build
// that runs on the SDK (elsewhere the sink gets other loggers).

#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarAnalyticsLoggers.hpp"

namespace KelmarStageWrapper {

class SdkAnalyticsLoggers {
 public:
  static ::com::quillbeam::WrenGame::kelmar::KelmarAnalyticsLoggers make();
};

}  // namespace KelmarStageWrapper
