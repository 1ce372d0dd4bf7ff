/*
 * Grows and tests boxes by turning centre and half-size into corners; faces count as inside, so
 * touching boxes intersect.
 */
#include "engine/render/Bounds.hpp"

#include <algorithm>

namespace engine {

// Growth starts from the present corners, so even a zero-size box keeps its centre point inside
// the result.
void Bounds::encapsulate(Vector3 p) {
  Vector3 lo = min(), hi = max();
  setMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
            {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

bool Bounds::contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
  Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

}  // namespace engine
