/*
 * Prints both bounds as stored, so a range built from 5 and 1 reads "(5 to 1)".
 */
#include "Assets/Vendor/WrenLib/Data/URange.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data {

std::string toString(URange r) {
  return fmt::format("({0} to {1})", r.from(), r.to());
}
std::ostream& operator<<(std::ostream& os, URange r) {
  return os << toString(r);
}

}  // namespace com::quillbeam::WrenLib::Data
