/*
 * Keeps a box as centre and half-size and derives corners and full size on demand.
 */
#pragma once
// An axis-aligned box: centre and half-size.
#include "engine/core/Vector3.hpp"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // Corners at 2 and 6 on an axis give centre 4 and half-size 2. Pass lo <= hi: swapped corners
  // make the extents negative.
  void setMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  void encapsulate(Vector3 p);
  bool contains(Vector3 p) const;
  bool intersects(const Bounds& o) const;
};

}  // namespace engine
