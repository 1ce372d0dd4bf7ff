// ReadLogLevel: the log level stored by a developer from the console, applied at the next start.
// Unreadable stored data reads as none (the build's default level). Its console page ("ReadLogLevel":
// "current", "clear", "set VERBOSE" ... "set ERROR") is added on first use; setting a level changes
// nothing in the running logger.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

namespace com::quillbeam::WrenLib::Logger {
class ILog;
}

namespace com::quillbeam::WrenGame {

struct ReadLogLevel {
  static constexpr const char* kKey = "ReadLogLevel_level_v3";
  using Level = WrenLib::Logger::Log::Level;

  static const std::shared_ptr<WrenLib::Data::PrefVal<WrenLib::Functional::Option<Level>>>& level();
  // Sets the stored level on `log` when one is stored.
  static void readLogLevel(WrenLib::Logger::ILog& log);
  static bool isKnown(Level l);
  // The next use makes the stored value anew (over the store in use then).
  static void resetForTests();
};

}  // namespace com::quillbeam::WrenGame
