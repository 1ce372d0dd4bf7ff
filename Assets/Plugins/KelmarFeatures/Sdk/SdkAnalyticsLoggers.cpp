/*
 * Adapts the logger interfaces to the SDK's static analytics calls. make() bundles one adapter of
 * each kind, and each forwards names and parameters unchanged and holds no state.
 */
#include "Assets/Plugins/KelmarFeatures/Sdk/SdkAnalyticsLoggers.hpp"

#include <memory>

#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"

namespace KelmarStageWrapper {

namespace kelmar = ::com::quillbeam::WrenGame::kelmar;
using ::com::quillbeam::WrenGame::Analytics::ParamMap;

namespace {

class Fb final : public kelmar::IKelmarFBLogger {
 public:
  void logEvent(const std::string& eventName, const ParamMap& params) override {
    KELMARSDK::FBSDK::logEvent(eventName, params);
  }
};

// The two overloads stay separate down to the SDK wrapper, so an event without parameters is not
// turned into one with an empty map.
class Td final : public kelmar::IKelmarTDLogger {
 public:
  void TDLogEvent(const std::string& eventName) override { KELMARSDK::Analytics::TDLogEvent(eventName); }
  void TDLogEvent(const std::string& eventName, const ParamMap& params) override {
    KELMARSDK::Analytics::TDLogEvent(eventName, params);
  }
};

class Flurry final : public kelmar::IFlurryLogger {
 public:
  void FlurryLogEvent(const std::string& eventName) override {
    KELMARSDK::Analytics::FlurryLogEvent(eventName);
  }
  void FlurryLogEvent(const std::string& eventName, const ParamMap& params) override {
    KELMARSDK::Analytics::FlurryLogEvent(eventName, params);
  }
};

}  // namespace

// The result is filled by position, so this order must match the fields of KelmarAnalyticsLoggers.
kelmar::KelmarAnalyticsLoggers SdkAnalyticsLoggers::make() {
  return {std::make_shared<Fb>(), std::make_shared<Td>(), std::make_shared<Flurry>()};
}

}  // namespace KelmarStageWrapper
