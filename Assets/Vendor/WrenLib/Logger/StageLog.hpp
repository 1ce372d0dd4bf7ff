// StageLog: the logger that writes to the engine log, each line prefixed "[WrenLog]": VERBOSE, DEBUG
// and INFO as plain messages, WARN as warnings, ERROR as errors.
#pragma once

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Logger/LogBase.hpp"

namespace com::quillbeam::WrenLib::Logger {

class StageLog final : public LogBase {
 public:
  static constexpr const char* PREFIX = "[WrenLog]";

  static const std::shared_ptr<StageLog>& instance();
  // "[WrenLog]" and the entry's text.
  static std::string s(const LogEntry& entry);

 protected:
  // A level outside the five throws ArgumentOutOfRangeException ("l") and writes nothing.
  void logInner(Log::Level l, const LogEntry& entry) override;
};

}  // namespace com::quillbeam::WrenLib::Logger
