#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarWrenAnalytics.hpp"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"

namespace com::quillbeam::WrenGame::kelmar {

namespace A = Analytics;
namespace LogExts = WrenLib::Logger::ILogExts;

KelmarWrenAnalytics::KelmarWrenAnalytics(KelmarAnalyticsLoggers loggers, bool runningOnAndroid,
                                         std::shared_ptr<WrenLib::Logger::ILog> log)
    : loggers_(std::move(loggers)), runningOnAndroid_(runningOnAndroid), log_(std::move(log)) {
  if (!loggers_.fb || !loggers_.td || !loggers_.flurry)
    throw std::invalid_argument("KelmarWrenAnalytics needs all three loggers");
  if (!log_) throw std::invalid_argument("KelmarWrenAnalytics needs a log");
}

void KelmarWrenAnalytics::report(const A::IAnalyticsEvent& event) {
  try {
    routes(event);
  } catch (const std::exception& e) {
    LogExts::error(*log_, "Analytics event could not be sent", e);
  } catch (...) {
    LogExts::error(*log_, "Analytics event could not be sent: unknown exception");
  }
}

void KelmarWrenAnalytics::routes(const A::IAnalyticsEvent& event) const {
  if (const auto* fbs = dynamic_cast<const A::IKelmarFBEvents*>(&event)) {
    for (const auto& e : fbs->kelmarFbEvents()) logKelmarFbEvent(*e);
  }
  if (const auto* tds = dynamic_cast<const A::IKelmarTDEvents*>(&event)) {
    for (const auto& e : tds->kelmarTdEvents()) logTDEvent(*e);
  }
  if (const auto* td = dynamic_cast<const A::IKelmarTDEvent*>(&event)) logTDEvent(*td);
  if (const auto* flurries = dynamic_cast<const A::IFlurryEvents*>(&event)) {
    for (const auto& e : flurries->flurryEvents()) logFlurryEvent(*e);
  }
  if (const auto* flurry = dynamic_cast<const A::IFlurryEvent*>(&event)) logFlurryEvent(*flurry);
}

void KelmarWrenAnalytics::logKelmarFbEvent(const A::IKelmarFBEvent& event) const {
  if (!runningOnAndroid_) return;
  const auto name = event.eventName();
  const auto params = event.kelmarParams();
  static const A::ParamMap noParams;
  const A::ParamMap& map = params ? *params : noParams;
  if (LogExts::isDebug(*log_))
    LogExts::debug(*log_, fmt::format("Kelmar FB event {0} : {1}", name, A::debugEntries(map)));
  loggers_.fb->logEvent(name, map);
}

void KelmarWrenAnalytics::logTDEvent(const A::IKelmarTDEvent& event) const {
  if (!runningOnAndroid_) return;
  const auto name = event.eventName();
  const auto params = event.kelmarParams();
  if (LogExts::isDebug(*log_))
    LogExts::debug(*log_, fmt::format("TD event {0} : {1}", name, params ? A::debugEntries(*params) : ""));
  if (!params || params->empty()) {
    loggers_.td->TDLogEvent(name);
  } else {
    loggers_.td->TDLogEvent(name, *params);
  }
}

void KelmarWrenAnalytics::logFlurryEvent(const A::IFlurryEvent& event) const {
  if (!runningOnAndroid_) return;
  const auto name = event.eventName();
  const auto params = event.flurryParams();
  if (!params || params->empty()) {
    loggers_.flurry->FlurryLogEvent(name);
  } else {
    loggers_.flurry->FlurryLogEvent(name, *params);
  }
}

}  // namespace com::quillbeam::WrenGame::kelmar
