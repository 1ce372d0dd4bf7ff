#pragma once
// What the part ownership and per-car choice tests share: a logger that keeps the warnings, and guid bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"

namespace parts_test {

namespace W = com::quillbeam::WrenLib;

class CaptureLog final : public W::Logger::ILog {
 public:
  std::vector<std::string> warnings;
  W::Logger::Log::Level lvl = W::Logger::Log::Level::VERBOSE;
  W::Logger::Log::Level level() const override { return lvl; }
  void setLevel(W::Logger::Log::Level l) override { lvl = l; }
  bool willLog(W::Logger::Log::Level l) const override {
    return static_cast<int>(l) >= static_cast<int>(lvl);
  }
  void log(W::Logger::Log::Level l, const W::Logger::LogEntry& e) override {
    if (l == W::Logger::Log::Level::WARN) warnings.push_back(e.message);
  }
};

// Sixteen bytes counting up from `first`.
inline std::vector<std::int32_t> guidBytes(int first) {
  std::vector<std::int32_t> v;
  for (int i = 0; i < 16; ++i) v.push_back((first + i) & 0xFF);
  return v;
}

}  // namespace parts_test
