#include "Assets/Vendor/WrenLib/Data/Duration.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace com::quillbeam::WrenLib::Data {

namespace {

// Float-to-int conversion that saturates instead of being undefined out of range; NaN reads as 0.
std::int32_t clampToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

}  // namespace

Duration::Duration(TimeSpan span) : _millis(clampToInt32(static_cast<double>(span.count()) * 0.0001)) {}

Duration Duration::fromSeconds(float seconds) {
  // The product is single precision on purpose: 0.0025f * 1000 is exactly 2.5f, which then goes to 2.
  const float product = seconds * 1000.0f;
  // nearbyint in the default rounding mode rounds halves to the even neighbour.
  return Duration(clampToInt32(std::nearbyint(static_cast<double>(product))));
}

const std::shared_ptr<const Duration::Numeric>& Duration::numeric() {
  // Leaked on purpose: usable from other statics at exit.
  static const auto* instance = new std::shared_ptr<const Numeric>(std::make_shared<const Numeric>());
  return *instance;
}

const std::shared_ptr<const Functional::Comparable<Duration>>& Duration::comparable() {
  static const auto* instance =
      new std::shared_ptr<const Functional::Comparable<Duration>>(Functional::ComparableOps::comap<Duration>(
          Functional::ComparableOps::long_(), [](const Duration& d) { return std::int64_t{d.millis()}; }));
  return *instance;
}

std::string Duration::asString() const {
  return fmt::format("{0}ms", _millis);
}

std::string toString(Duration d) {
  return fmt::format("{0}({1}ms)", "Duration", d.millis());
}

std::ostream& operator<<(std::ostream& os, Duration d) {
  return os << toString(d);
}

}  // namespace com::quillbeam::WrenLib::Data
