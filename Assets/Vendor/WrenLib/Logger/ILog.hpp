// ILog: a levelled logger. `log` writes whatever it is given; `willLog` tells whether a level is on.
#pragma once

#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"

namespace com::quillbeam::WrenLib::Logger {

class ILog {
 public:
  virtual ~ILog() = default;
  virtual Log::Level level() const = 0;
  virtual void setLevel(Log::Level level) = 0;
  virtual bool willLog(Log::Level l) const = 0;
  virtual void log(Log::Level l, const LogEntry& o) = 0;
};

}  // namespace com::quillbeam::WrenLib::Logger
