#pragma once
// Records what is logged while it lives (for tests), and by default keeps the stderr sink quiet meanwhile.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.hpp"

namespace engine {

struct LogRecord {
  std::string message;
  std::string stackTrace;
  LogKind kind;
};

class LogCapture {
 public:
  explicit LogCapture(bool silenceStderr = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogRecord> records() const;
  std::size_t count(LogKind kind) const;
  // True when some record of `kind` contains `text`.
  bool contains(LogKind kind, std::string_view text) const;
  void clear();

 private:
  // Shared with the listener, which another thread may still be running when the capture ends.
  struct Store {
    std::mutex mutex;
    std::vector<LogRecord> records;
  };
  std::shared_ptr<Store> store_ = std::make_shared<Store>();
  Log::ListenerId id_;
  bool restoreStderr_;
};

}  // namespace engine
