#include "engine/log/LogContext.hpp"

#include <atomic>

namespace engine {

namespace {
// Constant-initialised, so an object file that installs a describer while statics are being made finds it
// ready.
std::atomic<LogContextDescriber> describerSlot{nullptr};
}  // namespace

void setLogContextDescriber(LogContextDescriber describer) {
  describerSlot.store(describer, std::memory_order_release);
}

std::string describeLogContext(const Object& context) {
  const auto describer = describerSlot.load(std::memory_order_acquire);
  return describer != nullptr ? describer(context) : std::string("(unnamed object)");
}

}  // namespace engine
