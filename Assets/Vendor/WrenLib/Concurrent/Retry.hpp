// Retry<A>: re-runs an attempt after a delay, up to retryCount times, then reports the failure. One Retry
// serves one series of attempts: after the limit every further failure reports at once.
#pragma once

#include <cstdint>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

template <class A>
class Retry final {
 public:
  Retry(std::int32_t retryCount, float retryDelay, Act<> tryAction, Act<A> failAction,
        TimeScale timeScale = TimeScale::Realtime)
      : retryCount_(retryCount),
        retryDelay_(retryDelay),
        tryAction_(std::move(tryAction)),
        failAction_(std::move(failAction)),
        timeScale_(timeScale) {}

  // Runs the attempt now.
  void start() { tryAction_(); }

  // Reports one failed attempt: schedules the next one on the helper object while retries are left,
  // else calls failAction with result() (result is called only then).
  void failure(const Fn<A>& result) {
    if (retries_ < retryCount_) {
      ++retries_;
      ASync::WithDelay(retryDelay_, tryAction_, Functional::None{}, timeScale_);
    } else {
      failAction_(result());
    }
  }

  std::int32_t retries() const { return retries_; }

 private:
  std::int32_t retryCount_;
  float retryDelay_;
  Act<> tryAction_;
  Act<A> failAction_;
  TimeScale timeScale_;
  std::int32_t retries_ = 0;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
