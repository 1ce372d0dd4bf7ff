#pragma once

// A span of time as a whole number of milliseconds in a signed 32-bit integer.
//
// Every delay, timeout, cooldown and animation length is a Duration. Arithmetic wraps
// (two's complement) instead of checking, so it is done in unsigned types here.

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Comparable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Numeric.hpp"

namespace com::quillbeam::WrenLib::Data {

/// The tick-based time span durations convert to and from: 100-nanosecond ticks in 64 bits.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

class Duration final {
 public:
  constexpr Duration() = default;
  /// Holds `millis` unchanged; zero and negative values are valid.
  constexpr explicit Duration(std::int32_t millis) : _millis(millis) {}
  /// The span's milliseconds truncated toward zero; beyond the 32-bit range, the nearest bound.
  explicit Duration(TimeSpan span);

  static const Duration zero;

  class Numeric;
  /// The numeric typeclass instance of durations.
  static const std::shared_ptr<const Numeric>& numeric();
  /// The order of durations: the 64-bit integer order seen through the milliseconds.
  static const std::shared_ptr<const Functional::Comparable<Duration>>& comparable();

  /// seconds × 1000 in 32-bit arithmetic, wrapping on overflow.
  static constexpr Duration fromSeconds(std::int32_t seconds) {
    return Duration(static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds) * 1000u));
  }
  /// seconds × 1000 in single precision, rounded half to even.
  static Duration fromSeconds(float seconds);

  constexpr std::int32_t millis() const { return _millis; }
  /// The milliseconds divided by 1000 in single precision.
  constexpr float seconds() const { return static_cast<float>(_millis) / 1000.0f; }
  /// millis × 10 000 ticks; the 64-bit product cannot overflow.
  constexpr TimeSpan toTimeSpan() const { return TimeSpan(static_cast<std::int64_t>(_millis) * 10'000); }
  constexpr operator TimeSpan() const { return toTimeSpan(); }

  friend constexpr Duration operator+(Duration a, Duration b) {
    return Duration(static_cast<std::int32_t>(static_cast<std::uint32_t>(a._millis) +
                                              static_cast<std::uint32_t>(b._millis)));
  }
  friend constexpr Duration operator-(Duration a, Duration b) {
    return Duration(static_cast<std::int32_t>(static_cast<std::uint32_t>(a._millis) -
                                              static_cast<std::uint32_t>(b._millis)));
  }
  friend constexpr bool operator==(Duration a, Duration b) = default;
  friend constexpr auto operator<=>(Duration a, Duration b) = default;

  /// The milliseconds value itself.
  constexpr std::int32_t hashCode() const { return _millis; }
  /// The display text: "1500ms".
  std::string asString() const;

 private:
  std::int32_t _millis = 0;
};

inline constexpr Duration Duration::zero{0};

/// add and subtract as + and -, fromInt takes the int as milliseconds.
class Duration::Numeric final : public Functional::Numeric<Duration> {
 public:
  Duration add(const Duration& a1, const Duration& a2) const override { return a1 + a2; }
  Duration subtract(const Duration& a1, const Duration& a2) const override { return a1 - a2; }
  Duration fromInt(std::int32_t i) const override { return Duration(i); }
  Functional::CompareResult compare(const Duration& a1, const Duration& a2) const override {
    return Duration::comparable()->compare(a1, a2);
  }
  int Compare(const Duration& a1, const Duration& a2) const override {
    return Functional::CompareResultExts::asInt(compare(a1, a2));
  }
};

/// "Duration(1500ms)".
std::string toString(Duration d);
std::ostream& operator<<(std::ostream& os, Duration d);

}  // namespace com::quillbeam::WrenLib::Data

template <>
struct std::hash<com::quillbeam::WrenLib::Data::Duration> {
  std::size_t operator()(com::quillbeam::WrenLib::Data::Duration d) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(d.hashCode()));
  }
};
