// WaitForSecondsRealtimeReusable: waits `time` seconds of real time since start-up, counted from each
// start of the wait.
#pragma once

#include "Assets/Vendor/WrenLib/Concurrent/ReusableYieldInstruction.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class WaitForSecondsRealtimeReusable final : public ReusableYieldInstruction {
 public:
  explicit WaitForSecondsRealtimeReusable(float time) : time_(time) {}
  float time() const { return time_; }

 protected:
  void init() override;
  bool keepWaiting() override;

 private:
  float time_;
  float finishTime_ = 0.0f;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
