/*
 * Fixes the start and end of a span when the interval is built, then measures progress against its
 * clock. An enumerator keeps its own copy of the interval but shares the clock object. MoveNext
 * stores the time that Current reads, so it must run first in each step.
 */
#include "Assets/Vendor/WrenLib/Concurrent/CoroutineInterval.hpp"

#include <algorithm>

namespace com::quillbeam::WrenLib::Concurrent {

// The initialisers depend on member order: startTime reads the stored clock, which must not be
// null, and endTime reads startTime.
CoroutineInterval::CoroutineInterval(Data::Duration duration, std::shared_ptr<ITimeContext> timeContext_,
                                     bool alwaysFinish_)
    : timeContext(std::move(timeContext_)),
      startTime(timeContext->passedSinceStartup()),
      endTime(startTime + duration),
      alwaysFinish(alwaysFinish_) {}

CoroutineInterval::CoroutineInterval(Data::Duration duration, TimeScale timeScale, bool alwaysFinish_)
    : CoroutineInterval(duration, TimeScaleExts::asContext(timeScale), alwaysFinish_) {}

CoroutineIntervalEnumerator CoroutineInterval::GetEnumerator() const {
  return CoroutineIntervalEnumerator(*this);
}

bool CoroutineIntervalEnumerator::MoveNext() {
  curTime = ci.timeContext->passedSinceStartup();
  if (!ci.alwaysFinish) return curTime <= ci.endTime;
  // Returning the old flag lets the step that reaches the end still run: with a 500 ms span
  // sampled at 0, 300 and 600 ms, all three return true and the next call returns false.
  const bool wasFinished = finished;
  if (curTime >= ci.endTime) finished = true;
  return !wasFinished;
}

Data::Percentage CoroutineIntervalEnumerator::Current() const {
  const float start = static_cast<float>(ci.startTime.millis()) / 1000.0f;
  const float end = static_cast<float>(ci.endTime.millis()) / 1000.0f;
  const float cur = static_cast<float>(curTime.millis()) / 1000.0f;
  // Avoids dividing zero by zero.
  if (start == end) return Data::Percentage(0.0f);
  return Data::Percentage(std::clamp((cur - start) / (end - start), 0.0f, 1.0f));
}

}  // namespace com::quillbeam::WrenLib::Concurrent
