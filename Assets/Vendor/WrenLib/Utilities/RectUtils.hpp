#pragma once

// Points and rectangles moved from one transform's coordinate system into another's.

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Utilities::RectUtils {

/// `localPos` in the local space of `from` (a world point when `from` is None), converted into the
/// local space of `to`. Throws std::invalid_argument when `from` holds a destroyed transform.
engine::Vector3 convertPoint(engine::Vector3 localPos,
                             const Functional::Option<engine::Handle<engine::Transform>>& from,
                             const engine::Transform& to);

/// The rectangle spanned by its converted minimum and maximum corners (z = 0), x and y only; the
/// corners are not re-sorted, so a mirroring conversion gives a negative width or height.
engine::Rect convertCoordinateSystem(engine::Rect rect,
                                     const Functional::Option<engine::Handle<engine::Transform>>& from,
                                     const engine::Transform& to);

}  // namespace com::quillbeam::WrenLib::Utilities::RectUtils
