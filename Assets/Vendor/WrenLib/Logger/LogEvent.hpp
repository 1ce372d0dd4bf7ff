// LogEvent: a logged entry with its level, as loggers publish it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"

namespace com::quillbeam::WrenLib::Logger {

struct LogEvent {
  Log::Level level;
  // LogBase puts the entry here as the caller gave it, without the time, thread and level line
  // that its sink receives.
  LogEntry entry;

  // "LogEvent(level: INFO, entry: hello)".
  friend std::string toString(const LogEvent& e) {
    return "LogEvent(level: " + toString(e.level) + ", entry: " + toString(e.entry) + ")";
  }
  friend std::ostream& operator<<(std::ostream& o, const LogEvent& e) { return o << toString(e); }
  friend bool operator==(const LogEvent& a, const LogEvent& b) {
    return a.level == b.level && a.entry == b.entry;
  }
  friend std::int32_t hashCode(const LogEvent& e) {
    // The level's number is multiplied first and the entry's hash mixed in after: INFO gives 30 *
    // 397 = 11910, and an entry hash of 1 makes it 11911. Unsigned arithmetic keeps overflow
    // defined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hashCode(e.level)) * 397u ^
                                     static_cast<std::uint32_t>(hashCode(e.entry)));
  }
};

}  // namespace com::quillbeam::WrenLib::Logger
