// LogEntry: one message for a logger, passed by copy: the message, tags and extras (pairs of texts), an
// optional engine object it is about, an optional backtrace and the error-tracking flag (carried for
// error-reporting sinks; the sinks here do not read it).
//
// Its text: the message; " (ctx=...)" when a context is present; "\ntags=[\n  ...,\n  ...\n]" and the
// same for extras when not empty; "\n" and the backtrace when present.
#pragma once

#include <cstdint>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Logger/Backtrace.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace com::quillbeam::WrenLib::Logger {

struct LogEntry {
  using Tags = std::vector<Tpl<std::string, std::string>>;
  // The engine object a message is about; None once it has been destroyed.
  using Context = Functional::Option<engine::Handle<engine::Object>>;

  std::string message;
  Tags tags;
  Tags extras;
  Context context;
  Functional::Option<Backtrace> backtrace;
  bool reportToErrorTracking = true;

  LogEntry(std::string message, Tags tags, Tags extras, bool reportToErrorTracking = true,
           Functional::Option<Backtrace> backtrace = Functional::None{},
           Context context = Functional::None{});

  // The context of an engine object (None for a destroyed one).
  static Context contextOf(const engine::Object& object);

  static LogEntry simple(std::string message, bool reportToErrorTracking = true,
                         Functional::Option<Backtrace> backtrace = Functional::None{},
                         Context context = Functional::None{});
  static LogEntry tags_(std::string message, Tags tags, bool reportToErrorTracking = true,
                        Functional::Option<Backtrace> backtrace = Functional::None{},
                        Context context = Functional::None{});
  static LogEntry extras_(std::string message, Tags extras, bool reportToErrorTracking = true,
                          Functional::Option<Backtrace> backtrace = Functional::None{},
                          Context context = Functional::None{});
  // "{message}: {the exception's message}", with the exception's backtrace when it has one.
  static LogEntry fromException(const std::string& message, const std::exception& ex,
                                bool reportToErrorTracking = true, Context context = Functional::None{});
  static LogEntry fromException(const std::string& message, const std::exception_ptr& ex,
                                bool reportToErrorTracking = true, Context context = Functional::None{});

  // The same entry with another message.
  LogEntry withMessage(std::string newMessage) const;

  friend std::string toString(const LogEntry& e);
  friend std::ostream& operator<<(std::ostream& o, const LogEntry& e) { return o << toString(e); }
  friend bool operator==(const LogEntry& a, const LogEntry& b);
  friend std::int32_t hashCode(const LogEntry& e);
};

// The text of a context object: "name (Type)", or "null" once it has been destroyed. Engine objects are
// main-thread only, so on another thread it is "(object #slot)".
std::string contextText(const engine::Handle<engine::Object>& context);
// The message of an exception: what() of a standard exception, else "unknown exception".
std::string exceptionMessage(const std::exception_ptr& ex);

}  // namespace com::quillbeam::WrenLib::Logger
