/*
 * Supplies the hash and the text of a stepped float range, both built from its bounds and step.
 */
#include "Assets/Vendor/WrenLib/Data/EnumerableFRange.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data {

std::int32_t EnumerableFRange::hashCode() const {
  // The bounds are combined first and the step last, so two ranges that differ just in step share
  // the inner value.
  return detail::combineHash(detail::combineHash(detail::floatHash(_from), detail::floatHash(_to)),
                             detail::floatHash(_step));
}

std::string toString(const EnumerableFRange& r) {
  return fmt::format("({0} to {1} by {2})", detail::floatText(r.from()), detail::floatText(r.to()),
                     detail::floatText(r.step()));
}
std::ostream& operator<<(std::ostream& os, const EnumerableFRange& r) {
  return os << toString(r);
}

}  // namespace com::quillbeam::WrenLib::Data
