/*
 * Fixes a finish time on the real-time clock when a wait starts, then polls it; a time of 0 ends
 * at the first step.
 */
#include "Assets/Vendor/WrenLib/Concurrent/WaitForSecondsRealtimeReusable.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

void WaitForSecondsRealtimeReusable::init() {
  finishTime_ = TimeScaleExts::now(TimeScale::Realtime) + time_;
}
bool WaitForSecondsRealtimeReusable::keepWaiting() {
  return TimeScaleExts::now(TimeScale::Realtime) < finishTime_;
}

}  // namespace com::quillbeam::WrenLib::Concurrent
