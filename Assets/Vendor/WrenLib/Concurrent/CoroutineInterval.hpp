// CoroutineInterval: turns a span of time on a clock into per-frame progress. A routine samples it once
// per frame: advance, apply Current, yield nothing. Values, so sampling allocates nothing.
//
// With alwaysFinish the enumeration ends with exactly one step at or after the end, whose progress is 1;
// without it, it ends at the first sample past the end.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/ITimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/Percentage.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

struct CoroutineIntervalEnumerator;

struct CoroutineInterval {
  std::shared_ptr<ITimeContext> timeContext;
  Data::Duration startTime;
  Data::Duration endTime;
  bool alwaysFinish = true;

  CoroutineInterval(Data::Duration duration, std::shared_ptr<ITimeContext> timeContext,
                    bool alwaysFinish = true);
  explicit CoroutineInterval(Data::Duration duration, TimeScale timeScale = TimeScale::Stage,
                             bool alwaysFinish = true);

  CoroutineIntervalEnumerator GetEnumerator() const;
};

struct CoroutineIntervalEnumerator {
  CoroutineInterval ci;
  Data::Duration curTime;
  bool finished = false;

  explicit CoroutineIntervalEnumerator(CoroutineInterval ci) : ci(std::move(ci)) {}
  bool MoveNext();
  // (current - start) / (end - start) in seconds, clamped to [0, 1]; 0 when start equals end.
  Data::Percentage Current() const;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
