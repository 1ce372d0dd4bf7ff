// TimeScale: the four engine clocks by value, for callers that choose a clock in data.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenLib::Concurrent {

class ITimeContext;

enum class TimeScale : std::int32_t { Realtime = 0, Stage = 1, FixedTime = 2, UnscaledTime = 3 };

// "Realtime", "Stage", "FixedTime", "UnscaledTime"; another value as its number.
std::string toString(TimeScale ts);
std::ostream& operator<<(std::ostream& os, TimeScale ts);

namespace TimeScaleExts {
// Seconds of that clock now. A value outside the four throws ArgumentOutOfRangeException ("ts").
float now(TimeScale ts);
// The shared clock object of that time scale (Stage is TimeContext::playMode itself).
std::shared_ptr<ITimeContext> asContext(TimeScale ts);
}  // namespace TimeScaleExts

}  // namespace com::quillbeam::WrenLib::Concurrent
