/*
 * Writes a percentage as its raw fraction, so a half reads 0.5 and not 50.
 */
#include "Assets/Vendor/WrenLib/Data/Percentage.hpp"

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data {

std::string toString(Percentage p) {
  return "Percentage(_value: " + detail::floatText(p.value()) + ")";
}

std::ostream& operator<<(std::ostream& os, Percentage p) {
  return os << toString(p);
}

}  // namespace com::quillbeam::WrenLib::Data
