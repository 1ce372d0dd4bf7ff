// ScopedLog: a logger that prefixes every message with a scope and a blank and passes it on. Scopes
// nest: scoping with A and then B prints "A B message".
#pragma once

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace com::quillbeam::WrenLib::Logger {

class ScopedLog final : public ILog {
 public:
  ScopedLog(std::string scope, std::shared_ptr<ILog> backing)
      : scope_(std::move(scope)), backing_(std::move(backing)) {}

  Log::Level level() const override { return backing_->level(); }
  void setLevel(Log::Level level) override { backing_->setLevel(level); }
  bool willLog(Log::Level l) const override { return backing_->willLog(l); }
  void log(Log::Level l, const LogEntry& o) override {
    backing_->log(l, o.withMessage(wrap(scope_, o.message)));
  }

  // "{scope} {message}".
  static std::string wrap(const std::string& scope, const std::string& message) {
    return scope + " " + message;
  }

  const std::string& scope() const { return scope_; }

 private:
  std::string scope_;
  std::shared_ptr<ILog> backing_;
};

namespace ScopedLogExts {
inline std::shared_ptr<ScopedLog> withScope(std::shared_ptr<ILog> log, std::string scope) {
  return std::make_shared<ScopedLog>(std::move(scope), std::move(log));
}
}  // namespace ScopedLogExts

}  // namespace com::quillbeam::WrenLib::Logger
