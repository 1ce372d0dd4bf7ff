// TransformExts: walking a transform's children and resetting local placement.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace com::quillbeam::WrenLib::Extensions::TransformExts {

// The direct children, lazily, by index from 0. Every step reads the current child count, so children
// added or removed during the walk are seen; the walk ends at the first index no longer below the count
// (or when the parent is destroyed).
Collection::Seq<engine::Transform*> children(engine::Transform& parent);

// The action on the transform, then on each child's subtree in index order (depth first, parents
// before children). The child count is read at each step.
template <class Action>
void doRecursively(engine::Transform& t, Action&& action) {
  std::invoke(action, t);
  for (std::size_t i = 0; i < t.childCount(); ++i) doRecursively(t.child(i), action);
}

// Local scale (1, 1, 1), then local position (0, 0, 0).
void resetLocalScalePosition(engine::Transform& t);
// Local scale (1, 1, 1), local position (0, 0, 0) and the identity rotation, in this order.
void resetLocalAll(engine::Transform& t);

}  // namespace com::quillbeam::WrenLib::Extensions::TransformExts
