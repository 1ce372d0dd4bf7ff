/*
 * Converts points by way of world space: out of the source transform, if there is one, then into
 * the target's local space. Rectangles are converted through two of their corners.
 */
#include "Assets/Vendor/WrenLib/Utilities/RectUtils.hpp"

#include <stdexcept>

namespace com::quillbeam::WrenLib::Utilities::RectUtils {

engine::Vector3 convertPoint(engine::Vector3 localPos,
                             const Functional::Option<engine::Handle<engine::Transform>>& from,
                             const engine::Transform& to) {
  engine::Vector3 world = localPos;
  if (from.isSome()) {
    const engine::Transform* source = from.get().get();
    // Reading a destroyed transform as "no transform" would silently give a world-space answer.
    if (source == nullptr)
      throw std::invalid_argument("RectUtils.convertPoint: the transform 'from' is destroyed");
    world = source->transformPoint(localPos);
  }
  return to.inverseTransformPoint(world);
}

engine::Rect convertCoordinateSystem(engine::Rect rect,
                                     const Functional::Option<engine::Handle<engine::Transform>>& from,
                                     const engine::Transform& to) {
  // Only two opposite corners are converted, so the result is no bounding box under rotation: a
  // quarter turn anticlockwise takes (0, 0) and (2, 1) to (0, 0) and (−1, 2), a width of −1.
  const engine::Vector3 min = convertPoint({rect.xMin(), rect.yMin(), 0.0f}, from, to);
  const engine::Vector3 max = convertPoint({rect.xMax(), rect.yMax(), 0.0f}, from, to);
  return engine::Rect::minMax(min.x, min.y, max.x, max.y);
}

}  // namespace com::quillbeam::WrenLib::Utilities::RectUtils
