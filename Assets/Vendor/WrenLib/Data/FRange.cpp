/*
 * Supplies the random draw, hash and text of a float range.
 */
#include "Assets/Vendor/WrenLib/Data/FRange.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"
#include "engine/core/Random.hpp"

namespace com::quillbeam::WrenLib::Data {

float FRange::random() const {
  // Each draw comes from the engine's global generator, so it shares that generator's state with
  // other users of it.
  return engine::Random::global().range(_from, _to);
}

std::int32_t FRange::hashCode() const {
  return detail::combineHash(detail::floatHash(_from), detail::floatHash(_to));
}

std::string toString(FRange r) {
  return fmt::format("({0} to {1})", detail::floatText(r.from()), detail::floatText(r.to()));
}
std::ostream& operator<<(std::ostream& os, FRange r) {
  return os << toString(r);
}

}  // namespace com::quillbeam::WrenLib::Data
