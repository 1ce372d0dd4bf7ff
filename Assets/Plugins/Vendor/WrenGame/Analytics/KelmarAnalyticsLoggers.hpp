// The publisher SDK's three analytics loggers, as the sink calls them. The SDK bridge implements them
// over the SDK's Java calls; tests implement them with recorders.
//   IKelmarFBLogger   the Facebook logger: always given the map, even an empty one;
//   IKelmarTDLogger   the TD logger: the name alone, or the name and a non-empty map;
//   IFlurryLogger     the Flurry logger: the name alone, or the name and a non-empty map.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/ParamMap.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class IKelmarFBLogger {
 public:
  virtual ~IKelmarFBLogger() = default;
  virtual void logEvent(const std::string& eventName, const Analytics::ParamMap& params) = 0;
};

class IKelmarTDLogger {
 public:
  virtual ~IKelmarTDLogger() = default;
  virtual void TDLogEvent(const std::string& eventName) = 0;
  virtual void TDLogEvent(const std::string& eventName, const Analytics::ParamMap& params) = 0;
};

class IFlurryLogger {
 public:
  virtual ~IFlurryLogger() = default;
  virtual void FlurryLogEvent(const std::string& eventName) = 0;
  virtual void FlurryLogEvent(const std::string& eventName, const Analytics::ParamMap& params) = 0;
};

struct KelmarAnalyticsLoggers {
  std::shared_ptr<IKelmarFBLogger> fb;
  std::shared_ptr<IKelmarTDLogger> td;
  std::shared_ptr<IFlurryLogger> flurry;
};

}  // namespace com::quillbeam::WrenGame::kelmar
