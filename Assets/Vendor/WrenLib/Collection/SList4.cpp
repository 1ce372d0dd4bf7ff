#include "Assets/Vendor/WrenLib/Collection/SList4.hpp"

#include <atomic>

namespace com::quillbeam::WrenLib::Collection {

namespace {
// Constant-initialised, so a callback installed while statics are being made is kept.
std::atomic<SList4FallbackCallback> fallbackCallback{nullptr};
}  // namespace

void setSList4FallbackCallback(SList4FallbackCallback callback) {
  fallbackCallback.store(callback, std::memory_order_release);
}

namespace slist4_detail {
void logFallbackCreated() {
  if (const auto callback = fallbackCallback.load(std::memory_order_acquire)) callback();
}
}  // namespace slist4_detail

}  // namespace com::quillbeam::WrenLib::Collection
