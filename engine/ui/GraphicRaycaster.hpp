#pragma once
// Finds the graphics of its canvas under a screen point. Put one on a canvas for its graphics to take
// pointer events.
//
// A graphic is hit when it is active and enabled, a raycast target, not under a canvas group that blocks
// raycasts, its rect (less its raycast padding) contains the point, every mask above it lets the point
// through, and its own test (the image's alpha test) passes. With ignoreReversedGraphics, graphics that face
// away from the camera are skipped. Nested canvases with overrideSorting are left to their own raycaster.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RaycastResult.hpp"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
 public:
  bool ignoreReversedGraphics = true;

  Canvas* canvas() const;
  Camera* eventCamera() const;
  // Appends the hits at `screenPoint`, unsorted.
  void raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

  void onEnable() override;
  void onDisable() override;
  void fields(FieldVisitor& v) override;
};

}  // namespace engine
