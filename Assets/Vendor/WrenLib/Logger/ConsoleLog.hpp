// ConsoleLog: the logger that writes each entry's text and a line break to standard output.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Logger/LogBase.hpp"

namespace com::quillbeam::WrenLib::Logger {

class ConsoleLog final : public LogBase {
 public:
  static const std::shared_ptr<ConsoleLog>& instance();

 protected:
  void logInner(Log::Level l, const LogEntry& entry) override;
};

}  // namespace com::quillbeam::WrenLib::Logger
