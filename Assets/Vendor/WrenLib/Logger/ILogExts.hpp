// ILogExts: shorthands on any logger. None of the writing shorthands tests the level: test first
// (`if (ILogExts::isDebug(log)) ILogExts::debug(log, text)`), so the text is built only when needed.
// Entries made here have no tags, extras or backtrace (but fromException's) and the error-tracking flag
// set.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace com::quillbeam::WrenLib::Logger::ILogExts {

using Ctx = LogEntry::Context;
using LogRef = const std::shared_ptr<ILog>&;

// Wraps a logger's willLog and log calls in short free functions, one group per level. The writing
// functions build a LogEntry from a message or an exception, or take a finished one, and pass it
// to ILog::log with a fixed level. Each function exists for a plain ILog reference and for a
// shared pointer; the pointer form only dereferences and calls the reference form, so behaviour is
// defined in one place.
inline bool isVerbose(const ILog& log) {
  return log.willLog(Log::Level::VERBOSE);
}
inline bool isDebug(const ILog& log) {
  return log.willLog(Log::Level::DEBUG);
}
inline bool isInfo(const ILog& log) {
  return log.willLog(Log::Level::INFO);
}
inline bool isWarn(const ILog& log) {
  return log.willLog(Log::Level::WARN);
}
// The pointer is dereferenced without a test, so it must not be null; this holds for all LogRef
// overloads below. A shared_ptr to a derived logger, such as ConsoleLog::instance(), converts to a
// temporary that lives until the call ends.
inline bool isVerbose(LogRef log) {
  return isVerbose(*log);
}
inline bool isDebug(LogRef log) {
  return isDebug(*log);
}
inline bool isInfo(LogRef log) {
  return isInfo(*log);
}
inline bool isWarn(LogRef log) {
  return isWarn(*log);
}

// For a level known only at run time. It takes no context, unlike the functions with a level in
// their name.
inline void log(ILog& log, Log::Level l, const std::string& message) {
  log.log(l, LogEntry::simple(message));
}
// The true is the error-tracking flag. Context is taken by value and moved on, so a caller's own
// context object is copied and stays intact.
inline void verbose(ILog& log, const std::string& msg, Ctx context = Functional::None{}) {
  log.log(Log::Level::VERBOSE, LogEntry::simple(msg, true, Functional::None{}, std::move(context)));
}
inline void debug(ILog& log, const std::string& msg, Ctx context = Functional::None{}) {
  log.log(Log::Level::DEBUG, LogEntry::simple(msg, true, Functional::None{}, std::move(context)));
}
inline void info(ILog& log, const std::string& msg, Ctx context = Functional::None{}) {
  log.log(Log::Level::INFO, LogEntry::simple(msg, true, Functional::None{}, std::move(context)));
}
inline void warn(ILog& log, const std::string& msg, Ctx context = Functional::None{}) {
  log.log(Log::Level::WARN, LogEntry::simple(msg, true, Functional::None{}, std::move(context)));
}
// The entry goes through unchanged, so its own flag, tags and backtrace count here. An ErrorMsg
// can be passed too, since it converts to a LogEntry.
inline void warn(ILog& log, const LogEntry& entry) {
  log.log(Log::Level::WARN, entry);
}
inline void error(ILog& log, const std::string& msg, Ctx context = Functional::None{}) {
  log.log(Log::Level::ERROR, LogEntry::simple(msg, true, Functional::None{}, std::move(context)));
}
// Like the warn overload for entries: only the level is added, and an ErrorMsg fits here as well.
inline void error(ILog& log, const LogEntry& entry) {
  log.log(Log::Level::ERROR, entry);
}
// The fromException entry of msg and ex, with context.
inline void error(ILog& log, const std::string& msg, const std::exception& ex,
                  Ctx context = Functional::None{}) {
  log.log(Log::Level::ERROR, LogEntry::fromException(msg, ex, true, std::move(context)));
}
// For exceptions held as a pointer, for example from std::current_exception() in a catch (...)
// block, where no std::exception reference is at hand.
inline void error(ILog& log, const std::string& msg, const std::exception_ptr& ex,
                  Ctx context = Functional::None{}) {
  log.log(Log::Level::ERROR, LogEntry::fromException(msg, ex, true, std::move(context)));
}
// The same with the exception's message as msg.
inline void error(ILog& log, const std::exception& ex, Ctx context = Functional::None{}) {
  // The explicit std::string selects the overload with message and exception, which does the
  // logging.
  error(log, std::string(ex.what()), ex, std::move(context));
}
// An exception_ptr has no what() to call, so exceptionMessage supplies the text before the
// three-part overload takes over.
inline void error(ILog& log, const std::exception_ptr& ex, Ctx context = Functional::None{}) {
  error(log, exceptionMessage(ex), ex, std::move(context));
}

// The same shorthands on a shared logger.
inline void log(LogRef l, Log::Level level, const std::string& message) {
  // The logger parameter is called l here because one named log would hide the function being
  // called. Passing *l selects the ILog overload, so this does not call itself.
  log(*l, level, message);
}
inline void verbose(LogRef l, const std::string& msg, Ctx context = Functional::None{}) {
  verbose(*l, msg, std::move(context));
}
inline void debug(LogRef l, const std::string& msg, Ctx context = Functional::None{}) {
  debug(*l, msg, std::move(context));
}
inline void info(LogRef l, const std::string& msg, Ctx context = Functional::None{}) {
  info(*l, msg, std::move(context));
}
inline void warn(LogRef l, const std::string& msg, Ctx context = Functional::None{}) {
  warn(*l, msg, std::move(context));
}
// Hands the entry on by reference, again with nothing added but the level.
inline void warn(LogRef l, const LogEntry& entry) {
  warn(*l, entry);
}
inline void error(LogRef l, const std::string& msg, Ctx context = Functional::None{}) {
  error(*l, msg, std::move(context));
}
inline void error(LogRef l, const LogEntry& entry) {
  error(*l, entry);
}
// The exception is passed by reference down to fromException, so its dynamic type is kept on the
// way.
inline void error(LogRef l, const std::string& msg, const std::exception& ex,
                  Ctx context = Functional::None{}) {
  error(*l, msg, ex, std::move(context));
}
inline void error(LogRef l, const std::string& msg, const std::exception_ptr& ex,
                  Ctx context = Functional::None{}) {
  error(*l, msg, ex, std::move(context));
}
inline void error(LogRef l, const std::exception& ex, Ctx context = Functional::None{}) {
  error(*l, ex, std::move(context));
}
// The longest path: from here to the reference form, which fetches the message, then to the
// overload that builds the entry and logs it at ERROR.
inline void error(LogRef l, const std::exception_ptr& ex, Ctx context = Functional::None{}) {
  error(*l, ex, std::move(context));
}

}  // namespace com::quillbeam::WrenLib::Logger::ILogExts
