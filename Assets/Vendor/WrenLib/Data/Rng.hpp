#pragma once

// A seeded random generator: an immutable value holding one 64-bit state (xorshift64*).
//
// A draw returns the value together with the next generator and leaves the generator drawn from
// unchanged, so the same seed always reproduces the same sequence. Callers thread the newest
// generator through their code.

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "Assets/Vendor/WrenLib/Data/Range.hpp"
#include "Assets/Vendor/WrenLib/Data/URange.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"

namespace com::quillbeam::WrenLib::Data {

/// A point in time counted in 100-nanosecond ticks, the unit generator seeds are made from.
using TickTime = std::chrono::time_point<std::chrono::system_clock,
                                         std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

class Rng final {
 public:
  /// A generator seed. Every constructed seed is nonzero; only a default-valued one holds 0.
  class Seed final {
   public:
    constexpr Seed() = default;
    /// Throws std::out_of_range "seed can't be 0!" for 0: the generator would stay at 0 forever.
    explicit Seed(std::uint64_t seed);

    constexpr std::uint64_t seed() const { return _seed; }
    constexpr bool isInitialized() const { return _seed != 0; }

    friend constexpr bool operator==(Seed, Seed) = default;
    constexpr std::int32_t hashCode() const { return static_cast<std::int32_t>(_seed ^ (_seed >> 32)); }

   private:
    std::uint64_t _seed = 0;
  };

  /// Half of the largest unsigned 64-bit value, rounded down.
  static constexpr std::uint64_t HALF_OF_ULONG = 0x7FFF'FFFF'FFFF'FFFFull;

  constexpr Rng() = default;
  constexpr explicit Rng(Seed seed) : _seed(seed) {}

  constexpr Seed seed() const { return _seed; }
  /// False only for a default-valued generator, which fails on every draw.
  constexpr bool isInitialized() const { return _seed.isInitialized(); }

  /// The seed made from the time's tick count since the start of year 1.
  static Seed seedFrom(TickTime dateTime);
  /// seedFrom of the current local date and time.
  static Seed nowSeed();
  static Rng now() { return Rng(nowSeed()); }

  // Draws with an out parameter: the next generator goes to `newState`, the value is returned.
  std::uint64_t nextULong(Rng& newState) const;
  std::int32_t nextInt(Rng& newState) const { return ulongToInt(nextULong(newState)); }
  std::int32_t nextIntInRange(Range range, Rng& newState) const {
    return ulongToIntInRange(nextULong(newState), range);
  }
  float nextFloat(Rng& newState) const { return ulongToFloat(nextULong(newState)); }
  float nextFloatInRange(FRange range, Rng& newState) const {
    return floatToFloatInRange(nextFloat(newState), range);
  }

  // Draws answering the pair (next generator, value).
  Tpl<Rng, std::uint64_t> nextULongT() const {
    Rng next;
    const auto v = nextULong(next);
    return {next, v};
  }
  Tpl<Rng, bool> nextBoolT() const { return mapT(ulongToBool); }
  Tpl<Rng, std::int32_t> nextIntT() const { return mapT(ulongToInt); }
  Tpl<Rng, std::uint32_t> nextUIntT() const { return mapT(ulongToUInt); }
  Tpl<Rng, std::uint32_t> nextUIntInRangeT(URange range) const {
    return mapT([range](std::uint64_t v) { return ulongToUIntInRange(ulongToUInt(v), range); });
  }
  Tpl<Rng, float> nextFloatT() const { return mapT(ulongToFloat); }

  // The pair draws as plain functions of a generator, for mapping over generators.
  static Tpl<Rng, std::uint64_t> nextULongS(Rng rng) { return rng.nextULongT(); }
  static Tpl<Rng, bool> nextBoolS(Rng rng) { return rng.nextBoolT(); }
  static Tpl<Rng, std::int32_t> nextIntS(Rng rng) { return rng.nextIntT(); }
  static Tpl<Rng, std::uint32_t> nextUIntS(Rng rng) { return rng.nextUIntT(); }
  static Tpl<Rng, float> nextFloatS(Rng rng) { return rng.nextFloatT(); }

  // Conversions of a 64-bit output.
  static constexpr bool ulongToBool(std::uint64_t v) { return v >= HALF_OF_ULONG; }
  static constexpr std::int32_t ulongToInt(std::uint64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  }
  /// from + (v mod width), both bounds inclusive; a width of 2^32 (the whole int range) takes the
  /// low 32 bits undivided.
  static std::int32_t ulongToIntInRange(std::uint64_t v, Range range);
  static constexpr std::uint32_t ulongToUInt(std::uint64_t v) { return static_cast<std::uint32_t>(v); }
  /// from + (u mod width) over the 32-bit draw u, both bounds inclusive.
  static std::uint32_t ulongToUIntInRange(std::uint32_t u, URange range);
  /// v to double, then to float, times 2^-64: in [0, 1], and exactly 1 for outputs of at least
  /// 0xFFFFFF7FFFFFFC00 (the double-then-float rounding reaches 2^64).
  static float ulongToFloat(std::uint64_t v) { return static_cast<float>(static_cast<double>(v)) * 0x1p-64f; }
  /// from + (to − from) × f in single precision; the bounds are not reordered.
  static float floatToFloatInRange(float f, FRange range) {
    return range.from() + (range.to() - range.from()) * f;
  }

  friend constexpr bool operator==(Rng, Rng) = default;
  constexpr std::int32_t hashCode() const { return _seed.hashCode(); }

 private:
  template <class Convert>
  auto mapT(Convert convert) const -> Tpl<Rng, decltype(convert(std::uint64_t{}))> {
    Rng next;
    const auto v = nextULong(next);
    return {next, convert(v)};
  }

  Seed _seed;
};

/// "Seed(5)".
std::string toString(Rng::Seed s);
/// "Rng(Seed(5))".
std::string toString(Rng r);
std::ostream& operator<<(std::ostream& os, Rng::Seed s);
std::ostream& operator<<(std::ostream& os, Rng r);

}  // namespace com::quillbeam::WrenLib::Data
