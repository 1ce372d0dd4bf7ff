#pragma once
// Deferred layout: changes mark a layout root; the UI module rebuilds the marked roots once per frame,
// before drawing and before pointer events are raycast.
//
// A mark on a rect goes up to the highest ancestor that is reached through a chain of active layout groups
// (a group's size can depend on its children's), so one rebuild settles the whole chain. A rebuild runs per
// axis, horizontal first: layout input (the preferred sizes) bottom-up, then the controllers top-down.
// Marks made while a rebuild runs (by the sizes it sets) are ignored.
#include <vector>

#include "engine/core/Handle.hpp"

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void markLayoutForRebuild(RectTransform& rect);
  // Rebuilds the layout under `layoutRoot` now.
  static void forceRebuildLayoutImmediate(RectTransform& layoutRoot);
  // Rebuilds every marked root; true when there was one.
  static bool rebuildMarked();
  static bool rebuilding();
  static bool hasMarks();
  // Forgets the marks (tests).
  static void reset();
};

}  // namespace engine
