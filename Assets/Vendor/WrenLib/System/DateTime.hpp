#pragma once

// A date-time: a count of 100-nanosecond ticks since 0001-01-01T00:00:00 plus a kind (unspecified,
// UTC or local), in the proleptic Gregorian calendar.
//
// Comparison and equality look at the ticks only, kinds ignored (a local and a UTC date-time with
// the same clock reading are equal), as the stored forms of other programs expect.
//
// The 64-bit binary form (`toBinary`/`fromBinary`) is what stored date-times hold: ticks in bits 0
// to 61, kind in bits 62 and 63 (00 unspecified, 01 UTC, 1x local). A local date-time is stored as
// the ticks of the same instant in UTC, so it keeps its instant, not its clock reading, across a
// change of time zone.
//
// Local time follows LocalTimeZone, which asks the system's zone unless a test set a fixed offset.

#include <compare>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Functional/Try.hpp"

namespace com::quillbeam::WrenLib::system {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

const char* toString(DateTimeKind kind);

// The offset of local time from UTC. Process-wide; tests set a fixed offset and reset it afterwards.
class LocalTimeZone final {
 public:
  // Offset in ticks of local time from UTC at the UTC instant given in ticks.
  using OffsetProvider = std::function<std::int64_t(std::int64_t utcTicks)>;

  static std::int64_t offsetAtUtc(std::int64_t utcTicks);
  // The offset that applies to a local clock reading (the one whose UTC instant has that offset,
  // taking the earlier instant around a change of offset).
  static std::int64_t offsetAtLocal(std::int64_t localTicks);

  static void setOffsetProvider(OffsetProvider provider);
  static void setFixedOffsetMinutes(int minutes);
  // Back to the system's time zone.
  static void reset();
};

class DateTime final {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
  static constexpr std::int64_t MinTicks = 0;
  // The last tick of 9999-12-31.
  static constexpr std::int64_t MaxTicks = 3155378975999999999;
  // Ticks of 1970-01-01T00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

  constexpr DateTime() = default;
  // Throws std::out_of_range for ticks outside MinTicks..MaxTicks.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a field outside its range (month 1-12, the day in its month, ...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime minValue() { return DateTime(); }
  static DateTime maxValue() { return DateTime(MaxTicks); }
  // Reads the wall clock; never used by the library's own logic on stored data.
  static DateTime utcNow();
  static DateTime now();

  constexpr std::int64_t ticks() const { return _ticks; }
  constexpr DateTimeKind kind() const { return _kind; }

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  int minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  int second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  int millisecond() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

  // Throws std::out_of_range when the result leaves the date-time range.
  DateTime addTicks(std::int64_t ticks) const;
  DateTime addMilliseconds(std::int64_t millis) const;

  // A UTC date-time stays; a local or unspecified one is taken as local time.
  DateTime toUniversalTime() const;
  // A local date-time stays; a UTC or unspecified one is taken as UTC.
  DateTime toLocalTime() const;

  std::int64_t toBinary() const;
  // Throws std::out_of_range when the ticks are outside the date-time range.
  static DateTime fromBinary(std::int64_t dateData);

  // "yyyy-MM-ddTHH:mm:ss" with ".fffffff" when there are fractional seconds, then "Z" for UTC and
  // the offset ("+02:00") for local time.
  std::string toIsoString() const;

  // Parses the ISO 8601 forms: a date "yyyy-MM-dd", optionally followed by "T" or a space and a time
  // "HH:mm", "HH:mm:ss" or "HH:mm:ss.f" (up to seven digits of fraction), optionally followed by
  // "Z" (a UTC date-time) or an offset "+HH:mm"/"-HH:mm" (converted to local time). Without either,
  // the date-time is unspecified. Throws FormatException.
  static DateTime parse(std::string_view text);
  // The same, with the failure as the error side.
  static Functional::Try<DateTime> tryParse(std::string_view text);

  friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }
  std::int32_t hashCode() const { return static_cast<std::int32_t>(_ticks ^ (_ticks >> 32)); }

  friend std::string toString(const DateTime& d) { return d.toIsoString(); }
  friend std::ostream& operator<<(std::ostream& o, const DateTime& d) { return o << d.toIsoString(); }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace com::quillbeam::WrenLib::system

template <>
struct std::hash<com::quillbeam::WrenLib::system::DateTime> {
  std::size_t operator()(const com::quillbeam::WrenLib::system::DateTime& d) const {
    return static_cast<std::uint32_t>(d.hashCode());
  }
};
