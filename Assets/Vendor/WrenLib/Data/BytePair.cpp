/*
 * Writes a pair as text; fmt prints the std::uint8_t fields as numbers, not as characters.
 */
#include "Assets/Vendor/WrenLib/Data/BytePair.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data {

std::string toString(BytePair p) {
  return fmt::format("BytePair(b1: {0}, b2: {1})", p.b1, p.b2);
}
std::ostream& operator<<(std::ostream& os, BytePair p) {
  return os << toString(p);
}

}  // namespace com::quillbeam::WrenLib::Data
