#pragma once
// DateTimeExts: Unix-time conversions of date-times.

#include <cstdint>

#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace com::quillbeam::WrenLib::Extensions::DateTimeExts {

// 1970-01-01T00:00:00 UTC.
const system::DateTime& UNIX_EPOCH_START();

// Whole milliseconds from the epoch to the instant (a local or unspecified date-time is taken as
// local time), truncated toward zero. Throws RequirementFailedError "dateTime >= UNIX_EPOCH_START"
// for a date-time whose clock reading is before the epoch's (kinds ignored).
std::int64_t toUnixTimestampInMilliseconds(const system::DateTime& dateTime);

// The epoch plus `timestamp` milliseconds, of UTC kind. Throws std::out_of_range when that leaves the
// date-time range.
system::DateTime fromUnixTimestampInMilliseconds(std::int64_t timestamp);

}  // namespace com::quillbeam::WrenLib::Extensions::DateTimeExts
