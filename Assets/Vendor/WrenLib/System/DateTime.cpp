/*
 * Implements a date-time held as 100 ns ticks counted from 0001-01-01 together with a kind.
 * Calendar fields are worked out from the ticks through a day count relative to 1970, and the
 * constructors refuse values outside the range. Conversions between UTC and local time, the binary
 * form of local times and ISO text with an offset all ask one replaceable offset provider. The
 * current time comes from a replaceable source or else the system clock. Both replacements are
 * process-wide state, and each has a reset function joined to the reset registry on first use.
 */
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "Assets/Vendor/WrenLib/System/FormatException.hpp"
#include "Assets/Vendor/WrenLib/System/UtcNowSource.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenLib::system {

namespace {

// The kind lives in the top two bits of the binary form; a local form stores UTC ticks, wrapped
// into 0..2^62 when negative.
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// Bit 62 marks UTC and bit 63 marks local; with neither set the kind is unspecified.
constexpr std::uint64_t KindUtcBit = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t LocalMask = 0x8000'0000'0000'0000ull;
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000ll;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t DaysToUnixEpoch = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last. For
  // 1970-01-01 this gives y = 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 × 146097 +
  // 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months are numbered from March = 0, and (153 × month + 2) / 5 is the number of days before
  // that month: 0, 31, 61 and so on.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  unsigned month;
  unsigned day;
};

// The inverse of daysFromCivil. Day 59 becomes 719527, so era is 4, doe 135139, yoe 370 and doy 0,
// which is 1970-03-01.
constexpr Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out of the day number before dividing, so the last day of a leap year does
  // not spill into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February were counted with the previous year, so they get one year back.
  return Civil{static_cast<int>(y + (m <= 2)), m, d};
}

constexpr bool isLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int daysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

Civil civilOf(std::int64_t ticks) {
  return civilFromDays(ticks / DateTime::TicksPerDay - DaysToUnixEpoch);
}

// Seconds east of UTC at that instant, in ticks; if the system cannot convert the time, the offset
// is 0.
std::int64_t systemOffsetAtUtc(std::int64_t utcTicks) {
  const std::int64_t secs = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
  const std::time_t t = static_cast<std::time_t>(secs);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// A function-local static, so it is ready even when another static initialiser converts a time
// first.
LocalTimeZone::OffsetProvider& provider() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&LocalTimeZone::reset);
  static LocalTimeZone::OffsetProvider p = systemOffsetAtUtc;
  return p;
}

// The source is held by shared pointer so that utcNow can copy it under the lock and call it after
// release, even if another thread replaces it meanwhile.
struct NowSource {
  std::mutex mutex;
  std::shared_ptr<const std::function<DateTime()>> source;
  static void reset() {
    auto& s = get();
    std::lock_guard lock(s.mutex);
    s.source.reset();
  }
  static NowSource& get() {
    [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&NowSource::reset);
    static NowSource s;
    return s;
  }
};

// Used where a conversion may step over the ends of the range: the result stops at the limit,
// while checkTicks throws.
std::int64_t clampTicks(std::int64_t ticks) {
  return ticks < DateTime::MinTicks   ? DateTime::MinTicks
         : ticks > DateTime::MaxTicks ? DateTime::MaxTicks
                                      : ticks;
}

void checkTicks(std::int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
    throw std::out_of_range(fmt::format("ticks {0} are outside the date-time range", ticks));
}

}  // namespace

const char* toString(DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Unspecified:
      return "Unspecified";
    case DateTimeKind::Utc:
      return "Utc";
    case DateTimeKind::Local:
      return "Local";
  }
  // Reached only by a value that is none of the enumerators.
  return "Unspecified";
}

std::int64_t LocalTimeZone::offsetAtUtc(std::int64_t utcTicks) {
  return provider()(utcTicks);
}

// The provider takes UTC, so the local time is first read as if it were UTC to get a guess, which
// then locates the real instant. If the offset goes from +1 h to +2 h at 01:00 UTC, local 01:30
// first guesses +2 h, then asks at 23:30 UTC the day before and gets +1 h.
std::int64_t LocalTimeZone::offsetAtLocal(std::int64_t localTicks) {
  const std::int64_t guess = offsetAtUtc(localTicks);
  return offsetAtUtc(localTicks - guess);
}

void LocalTimeZone::setOffsetProvider(OffsetProvider p) {
  provider() = std::move(p);
}

// Positive minutes put local time ahead of UTC: with 120, 10:00 UTC is 12:00 local.
void LocalTimeZone::setFixedOffsetMinutes(int minutes) {
  const std::int64_t offset = static_cast<std::int64_t>(minutes) * DateTime::TicksPerMinute;
  provider() = [offset](std::int64_t) { return offset; };
}

void LocalTimeZone::reset() {
  provider() = systemOffsetAtUtc;
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  checkTicks(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
  // The month is tested before daysInMonth uses it as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw std::out_of_range(fmt::format("{0}-{1}-{2} {3}:{4}:{5}.{6} is not a valid date-time", year, month,
                                        day, hour, minute, second, millisecond));
  const std::int64_t days =
      daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysToUnixEpoch;
  _ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
           millisecond * TicksPerMillisecond;
}

// Only the ticks of a replacement source are used; the result is marked UTC whatever kind the
// source returned.
DateTime DateTime::utcNow() {
  std::shared_ptr<const std::function<DateTime()>> source;
  {
    auto& s = NowSource::get();
    std::lock_guard lock(s.mutex);
    source = s.source;
  }
  // Called outside the lock: the source may take locks of its own.
  if (source) return DateTime((*source)().ticks(), DateTimeKind::Utc);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
  return DateTime(clampTicks(UnixEpochTicks + ticks.count()), DateTimeKind::Utc);
}

DateTime DateTime::now() {
  return utcNow().toLocalTime();
}

// An empty function brings back the system clock. A call that has already copied the old source
// may still run it.
void setUtcNowSource(std::function<DateTime()> source) {
  auto& s = NowSource::get();
  std::lock_guard lock(s.mutex);
  s.source = source ? std::make_shared<const std::function<DateTime()>>(std::move(source)) : nullptr;
}

int DateTime::year() const {
  return civilOf(_ticks).year;
}
int DateTime::month() const {
  return static_cast<int>(civilOf(_ticks).month);
}
int DateTime::day() const {
  return static_cast<int>(civilOf(_ticks).day);
}

// Keeps the kind, and throws on leaving the range where the zone conversions clamp.
DateTime DateTime::addTicks(std::int64_t ticks) const {
  if ((ticks > 0 && _ticks > MaxTicks - ticks) || (ticks < 0 && _ticks < MinTicks - ticks))
    throw std::out_of_range(fmt::format("adding {0} ticks to {1} leaves the date-time range", ticks, _ticks));
  return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::addMilliseconds(std::int64_t millis) const {
  // Bounding `millis` before the multiplication keeps the product from overflowing.
  if (millis > MaxTicks / TicksPerMillisecond || millis < -MaxTicks / TicksPerMillisecond)
    throw std::out_of_range(fmt::format("adding {0} ms leaves the date-time range", millis));
  return addTicks(millis * TicksPerMillisecond);
}

// An unspecified time is taken as local here, but as UTC in toLocalTime, so converting one there
// and back need not return the same ticks.
DateTime DateTime::toUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  return DateTime(clampTicks(_ticks - LocalTimeZone::offsetAtLocal(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::toLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return DateTime(clampTicks(_ticks + LocalTimeZone::offsetAtUtc(_ticks)), DateTimeKind::Local);
}

std::int64_t DateTime::toBinary() const {
  switch (_kind) {
    case DateTimeKind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | KindUtcBit);
    case DateTimeKind::Local: {
      // Local times are stored as their UTC instant, so a reader in another zone gets the same
      // moment. At +1 h, 0001-01-01 00:30 gives minus 30 minutes, stored as 2^62 less 30 minutes.
      std::int64_t stored = _ticks - LocalTimeZone::offsetAtLocal(_ticks);
      if (stored < 0) stored += TicksCeiling;
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LocalMask);
    }
    case DateTimeKind::Unspecified:
      break;
  }
  return _ticks;
}

DateTime DateTime::fromBinary(std::int64_t dateData) {
  const auto bits = static_cast<std::uint64_t>(dateData);
  std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
  // The local bit is tested first, so bit 62 is ignored when both are set.
  if ((bits & LocalMask) != 0) {
    // Negative UTC ticks were wrapped into the top of the range when written.
    if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
    // The ticks may still be negative here, so the offset is looked up at the clamped instant and
    // added to the real one: minus 30 minutes at +1 h is 00:30 again.
    ticks += LocalTimeZone::offsetAtUtc(clampTicks(ticks));
    // Times just before the first day wrap around, so that they keep their time of day.
    if (ticks < 0) ticks += TicksPerDay;
    checkTicks(ticks);
    return DateTime(ticks, DateTimeKind::Local);
  }
  return DateTime(ticks, (bits & KindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::toIsoString() const {
  const Civil c = civilOf(_ticks);
  std::string out = fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}", c.year, c.month, c.day, hour(),
                                minute(), second());
  const std::int64_t fraction = _ticks % TicksPerSecond;
  // The fraction has seven digits with no trimming, so half a second is ".5000000".
  if (fraction != 0) out += fmt::format(".{0:07}", fraction);
  if (_kind == DateTimeKind::Utc) {
    out += 'Z';
  } else if (_kind == DateTimeKind::Local) {
    const std::int64_t offsetMinutes = LocalTimeZone::offsetAtLocal(_ticks) / TicksPerMinute;
    // The sign is written separately, so hours and minutes come from the absolute value: -330
    // gives "-05:30".
    const std::int64_t a = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    out += fmt::format("{0}{1:02}:{2:02}", offsetMinutes < 0 ? '-' : '+', a / 60, a % 60);
  }
  return out;
}

namespace {

// A cursor over the text that moves only past characters it accepts and throws FormatException on
// the first one it does not. It holds a view, so the text must outlive it.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : _text(text) {}

  [[noreturn]] void fail() const {
    throw FormatException(fmt::format("String '{0}' was not recognized as a valid DateTime.", _text));
  }
  bool atEnd() const { return _pos >= _text.size(); }
  // The end reads as '\0', so expect and digits fail on cut-off text without a length check of
  // their own.
  char peek() const { return atEnd() ? '\0' : _text[_pos]; }
  void expect(char c) {
    if (peek() != c) fail();
    ++_pos;
  }
  // Needs exactly `n` digits, so a month written as "7" is refused.
  int digits(std::size_t n) {
    int v = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const char c = peek();
      if (c < '0' || c > '9') fail();
      v = v * 10 + (c - '0');
      ++_pos;
    }
    return v;
  }
  // Up to seven digits of a fraction of a second, in ticks; more digits are refused.
  std::int64_t fractionTicks() {
    std::int64_t v = 0;
    int n = 0;
    while (!atEnd() && peek() >= '0' && peek() <= '9') {
      if (n == 7) fail();
      v = v * 10 + (peek() - '0');
      ++n;
      ++_pos;
    }
    if (n == 0) fail();
    // Pads to seven places: "5" becomes 5000000 ticks, half a second.
    for (; n < 7; ++n) v *= 10;
    return v;
  }

 private:
  std::string_view _text;
  std::size_t _pos = 0;
};

}  // namespace

// Takes a date, optionally a time after 'T' or a space with optional seconds and fraction, then
// optionally 'Z' or an offset. No suffix gives an unspecified time, 'Z' a UTC one, and an offset a
// local one in the current zone.
DateTime DateTime::parse(std::string_view text) {
  IsoReader r(text);
  const int year = r.digits(4);
  r.expect('-');
  const int month = r.digits(2);
  r.expect('-');
  const int day = r.digits(2);
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (r.peek() == 'T' || r.peek() == ' ') {
    r.expect(r.peek());
    hour = r.digits(2);
    r.expect(':');
    minute = r.digits(2);
    if (r.peek() == ':') {
      r.expect(':');
      second = r.digits(2);
      if (r.peek() == '.') {
        r.expect('.');
        fraction = r.fractionTicks();
      }
    }
  }
  DateTime local;
  // Fields with the right digits but no real date, such as 2023-02-30, fail as FormatException
  // like other bad text.
  try {
    local = DateTime(year, month, day, hour, minute, second);
  } catch (const std::out_of_range&) {
    r.fail();
  }
  const std::int64_t clock = local._ticks + fraction;
  if (r.atEnd()) return DateTime(clock, DateTimeKind::Unspecified);
  if (r.peek() == 'Z') {
    r.expect('Z');
    if (!r.atEnd()) r.fail();
    return DateTime(clock, DateTimeKind::Utc);
  }
  const char sign = r.peek();
  if (sign != '+' && sign != '-') r.fail();
  r.expect(sign);
  const int offH = r.digits(2);
  r.expect(':');
  const int offM = r.digits(2);
  if (!r.atEnd() || offH > 14 || offM > 59) r.fail();
  // An offset says how far the clock is ahead of UTC, so it is subtracted: 12:00+02:00 is 10:00
  // UTC.
  const std::int64_t offset = (offH * TicksPerHour + offM * TicksPerMinute) * (sign == '-' ? -1 : 1);
  const std::int64_t utc = clock - offset;
  // Tested here so that leaving the range is a FormatException and not the constructor's
  // out_of_range.
  if (utc < MinTicks || utc > MaxTicks) r.fail();
  return DateTime(utc, DateTimeKind::Utc).toLocalTime();
}

// Whatever parse throws is kept in the result instead of reaching the caller.
Functional::Try<DateTime> DateTime::tryParse(std::string_view text) {
  try {
    return Functional::Try<DateTime>(parse(text));
  } catch (...) {
    return Functional::Try<DateTime>(std::current_exception());
  }
}

}  // namespace com::quillbeam::WrenLib::system
