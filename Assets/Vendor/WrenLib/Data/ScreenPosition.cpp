/*
 * Formats a position as text, rounding only what is printed: an x of 1.26 shows as 1.3.
 */
#include "Assets/Vendor/WrenLib/Data/ScreenPosition.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data {

std::string toString(ScreenPosition p) {
  return fmt::format("{0}(({1:.1f}, {2:.1f}))", "ScreenPosition", p.position.x, p.position.y);
}
std::ostream& operator<<(std::ostream& os, ScreenPosition p) {
  return os << toString(p);
}

}  // namespace com::quillbeam::WrenLib::Data
