/*
 * Prints log entries to standard output through one shared logger, created on the first call of
 * instance().
 */
#include "Assets/Vendor/WrenLib/Logger/ConsoleLog.hpp"

#include <cstdio>

namespace com::quillbeam::WrenLib::Logger {

const std::shared_ptr<ConsoleLog>& ConsoleLog::instance() {
  static const auto log = std::make_shared<ConsoleLog>();
  return log;
}

void ConsoleLog::logInner(Log::Level, const LogEntry& entry) {
  // Text and line break go out in one write, and the flush shows them at once.
  const std::string text = toString(entry) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace com::quillbeam::WrenLib::Logger
