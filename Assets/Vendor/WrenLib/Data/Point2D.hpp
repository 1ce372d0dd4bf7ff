/*
 * Holds a pair of 32-bit coordinates that are set together at construction and have no separate
 * setters; a default point is (0,0).
 */
#pragma once

// An integer point.

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data {

class Point2D final {
 public:
  constexpr Point2D() = default;
  constexpr Point2D(std::int32_t x, std::int32_t y) : _x(x), _y(y) {}

  constexpr std::int32_t x() const { return _x; }
  constexpr std::int32_t y() const { return _y; }

  // Equality and hash use the same two fields, so equal points hash alike: (1,-1) gives 397 XOR
  // -1, which is -398.
  friend constexpr bool operator==(Point2D, Point2D) = default;
  /// x × 397 XOR y.
  constexpr std::int32_t hashCode() const { return detail::combineHash(_x, _y); }

 private:
  std::int32_t _x = 0;
  std::int32_t _y = 0;
};

/// "(1,-1)", without a blank.
std::string toString(Point2D p);
std::ostream& operator<<(std::ostream& os, Point2D p);

}  // namespace com::quillbeam::WrenLib::Data
