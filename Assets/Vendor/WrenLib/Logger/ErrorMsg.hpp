// ErrorMsg: the error record on the failure side of results: a message, the error-tracking flag and an
// optional engine object it is about. Converts into a LogEntry.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"

namespace com::quillbeam::WrenLib::Logger {

struct ErrorMsg {
  std::string s;
  bool reportToErrorTracking = true;
  LogEntry::Context context;

  explicit ErrorMsg(std::string s, LogEntry::Context context = Functional::None{},
                    bool reportToErrorTracking = true)
      : s(std::move(s)), reportToErrorTracking(reportToErrorTracking), context(std::move(context)) {}
  ErrorMsg(std::string s, const engine::Object& context, bool reportToErrorTracking = true)
      : ErrorMsg(std::move(s), LogEntry::contextOf(context), reportToErrorTracking) {}

  // Message s, no tags, extras or backtrace, the same flag and context.
  LogEntry toLogEntry() const {
    return LogEntry(s, {}, {}, reportToErrorTracking, Functional::None{}, context);
  }
  operator LogEntry() const { return toLogEntry(); }  // NOLINT: an error message is a log entry

  // "ErrorMsg(s: boom, reportToErrorTracking: True, context: None)".
  friend std::string toString(const ErrorMsg& e);
  friend std::ostream& operator<<(std::ostream& o, const ErrorMsg& e) { return o << toString(e); }
  friend bool operator==(const ErrorMsg& a, const ErrorMsg& b) {
    return a.s == b.s && a.reportToErrorTracking == b.reportToErrorTracking && a.context == b.context;
  }
  friend std::int32_t hashCode(const ErrorMsg& e);
};

}  // namespace com::quillbeam::WrenLib::Logger
