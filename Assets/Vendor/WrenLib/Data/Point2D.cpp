/*
 * Writes a point as its two coordinates in brackets, for strings and streams alike.
 */
#include "Assets/Vendor/WrenLib/Data/Point2D.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data {

std::string toString(Point2D p) {
  return fmt::format("({0},{1})", p.x(), p.y());
}
std::ostream& operator<<(std::ostream& os, Point2D p) {
  return os << toString(p);
}

}  // namespace com::quillbeam::WrenLib::Data
