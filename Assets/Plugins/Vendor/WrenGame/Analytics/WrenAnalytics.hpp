// WrenAnalytics: the analytics sink. Reporting parts are given one at construction and hand it every
// record they build; the one implementation forwards records to the publisher's loggers.
#pragma once

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace com::quillbeam::WrenGame::Analytics {

class WrenAnalytics {
 public:
  virtual ~WrenAnalytics() = default;
  virtual void report(const IAnalyticsEvent& event) = 0;
};

}  // namespace com::quillbeam::WrenGame::Analytics
