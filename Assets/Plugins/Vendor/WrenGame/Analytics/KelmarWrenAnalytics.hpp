// KelmarWrenAnalytics: the game's one analytics sink. `report` tries five routes, always all five and in
// this order, each finished before the next is tried:
//   1. the record offers IKelmarFBEvents: each listed event, in order, to the Facebook logger;
//   2. the record offers IKelmarTDEvents: each listed event, in order, to the TD logger;
//   3. the record is itself an IKelmarTDEvent: it goes to the TD logger;
//   4. the record offers IFlurryEvents: each listed event, in order, to the Flurry logger;
//   5. the record is itself an IFlurryEvent: it goes to the Flurry logger.
// A lone IKelmarFBEvent matches no route (Facebook events travel only in a list), and a record with
// none of these routes (a Firebase-style event) is accepted and dropped. Every list and every map is
// read exactly once per report, so values a record computes when read are those of the report.
//
// Off Android nothing is sent and nothing is logged. On Android the TD and Facebook sends write a
// DEBUG line ("TD event n : [k, v],[k, v]") when the log lets DEBUG through; empty TD and Flurry maps
// are sent as the name alone, Facebook always gets its map.
//
// A logger that throws ends the report of that event: its remaining events and routes are skipped. The
// failure is logged as an error and not passed on, so a failed analytics call cannot break the game
// flow that reported the event (a reward grant, a screen change).
//
// Nothing is queued or retried; main thread only.
#pragma once

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarAnalyticsLoggers.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Utilities/AppUtils.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class KelmarWrenAnalytics final : public Analytics::WrenAnalytics {
 public:
  static constexpr bool kBuildRunsOnAndroid =
      WrenLib::Utilities::AppUtils::targetPlatform == WrenLib::Utilities::AppTargetPlatform::Android;

  // Every logger must be set (std::invalid_argument otherwise). `log` takes the debug lines and the
  // failures.
  explicit KelmarWrenAnalytics(KelmarAnalyticsLoggers loggers, bool runningOnAndroid = kBuildRunsOnAndroid,
                               std::shared_ptr<WrenLib::Logger::ILog> log = WrenLib::Logger::Log::d());

  void report(const Analytics::IAnalyticsEvent& event) override;

  // One event through one logger (these may throw what the logger throws).
  void logKelmarFbEvent(const Analytics::IKelmarFBEvent& event) const;
  void logTDEvent(const Analytics::IKelmarTDEvent& event) const;
  void logFlurryEvent(const Analytics::IFlurryEvent& event) const;

 private:
  void routes(const Analytics::IAnalyticsEvent& event) const;

  KelmarAnalyticsLoggers loggers_;
  bool runningOnAndroid_;
  std::shared_ptr<WrenLib::Logger::ILog> log_;
};

}  // namespace com::quillbeam::WrenGame::kelmar
