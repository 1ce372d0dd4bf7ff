/*
 * Converts date-times to and from Unix milliseconds, with both directions measured from the same
 * epoch tick count.
 */
#include "Assets/Vendor/WrenLib/Extensions/DateTimeExts.hpp"

#include "Assets/Vendor/WrenLib/Assertions/AssertionExts.hpp"

namespace com::quillbeam::WrenLib::Extensions::DateTimeExts {

const system::DateTime& UNIX_EPOCH_START() {
  static const system::DateTime epoch(system::DateTime::UnixEpochTicks, system::DateTimeKind::Utc);
  return epoch;
}

std::int64_t toUnixTimestampInMilliseconds(const system::DateTime& dateTime) {
  // The comparison runs before the conversion to UTC, so it sees the clock reading as given.
  Assertions::AssertionExts::require(dateTime, dateTime >= UNIX_EPOCH_START(),
                                     "dateTime >= UNIX_EPOCH_START");
  const system::DateTime utc = dateTime.toUniversalTime();
  // Integer division drops any part of a millisecond: 1.9 ms after the epoch gives 1.
  return (utc.ticks() - system::DateTime::UnixEpochTicks) / system::DateTime::TicksPerMillisecond;
}

system::DateTime fromUnixTimestampInMilliseconds(std::int64_t timestamp) {
  return UNIX_EPOCH_START().addMilliseconds(timestamp);
}

}  // namespace com::quillbeam::WrenLib::Extensions::DateTimeExts
