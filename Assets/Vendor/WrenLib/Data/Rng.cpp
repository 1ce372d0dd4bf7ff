#include "Assets/Vendor/WrenLib/Data/Rng.hpp"

#include <fmt/format.h>

#include <ctime>
#include <stdexcept>

namespace com::quillbeam::WrenLib::Data {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksBeforeUnixEpoch = 621'355'968'000'000'000;

}  // namespace

Rng::Seed::Seed(std::uint64_t seed) : _seed(seed) {
  if (seed == 0) throw std::out_of_range("seed can't be 0!");
}

Rng::Seed Rng::seedFrom(TickTime dateTime) {
  return Seed(static_cast<std::uint64_t>(dateTime.time_since_epoch().count()) +
              static_cast<std::uint64_t>(kTicksBeforeUnixEpoch));
}

Rng::Seed Rng::nowSeed() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ticks =
      std::chrono::time_point_cast<TickTime::duration>(now) + std::chrono::seconds(local.tm_gmtoff);
  return seedFrom(ticks);
}

std::uint64_t Rng::nextULong(Rng& newState) const {
  std::uint64_t x = _seed.seed();
  x ^= x >> 12;
  x ^= x << 25;
  x ^= x >> 27;
  // The next generator holds the state, not the output; a zero state (a default-valued
  // generator) fails here, as no draw can come from it.
  newState = Rng(Seed(x));
  return x * 0x2545'F491'4F6C'DD1Dull;
}

std::int32_t Rng::ulongToIntInRange(std::uint64_t v, Range range) {
  // The width is taken as an unsigned 32-bit count: read as signed, a range wider than 2^31 values
  // would turn into a huge 64-bit divisor and let results fall outside the range.
  const std::uint32_t width =
      static_cast<std::uint32_t>(range.to()) - static_cast<std::uint32_t>(range.from()) + 1u;
  const std::uint64_t offset = width == 0 ? v : v % width;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(range.from()) +
                                   static_cast<std::uint32_t>(offset));
}

std::uint32_t Rng::ulongToUIntInRange(std::uint32_t u, URange range) {
  const std::uint32_t width = range.to() - range.from() + 1u;
  const std::uint32_t offset = width == 0 ? u : u % width;
  return range.from() + offset;
}

std::string toString(Rng::Seed s) {
  return fmt::format("{0}({1})", "Seed", s.seed());
}
std::string toString(Rng r) {
  return fmt::format("{0}({1})", "Rng", toString(r.seed()));
}
std::ostream& operator<<(std::ostream& os, Rng::Seed s) {
  return os << toString(s);
}
std::ostream& operator<<(std::ostream& os, Rng r) {
  return os << toString(r);
}

}  // namespace com::quillbeam::WrenLib::Data
