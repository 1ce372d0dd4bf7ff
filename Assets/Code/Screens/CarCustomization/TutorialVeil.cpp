/*
 * Builds the veil's mesh from the pieces left around its holes. While holes are set, each late
 * update marks the vertices dirty, and the mesh callback then reads the holes' current rects
 * afresh.
 */
#include "Assets/Code/Screens/CarCustomization/TutorialVeil.hpp"

#include <algorithm>

#include "Assets/Code/UI/HolePieces.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens::CarCustomization {

std::vector<engine::Rect> TutorialVeil::holeRects() const {
  std::vector<engine::Rect> out;
  const engine::Transform& self = transform();
  for (const auto& h : holes_) {
    const engine::RectTransform* r = h.get();
    if (r == nullptr || !r->sceneObject().activeInHierarchy()) continue;
    const auto corners = r->worldCorners();
    // Inverted bounds, so the first corner sets all four. The result is the axis-aligned box
    // around the corners: a hole rotated against the veil opens its whole bounding box.
    float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
    for (const auto& c : corners) {
      const engine::Vector3 p = self.inverseTransformPoint(c);
      xmin = std::min(xmin, p.x);
      ymin = std::min(ymin, p.y);
      xmax = std::max(xmax, p.x);
      ymax = std::max(ymax, p.y);
    }
    out.push_back(engine::Rect::minMax(xmin, ymin, xmax, ymax));
  }
  return out;
}

void TutorialVeil::lateUpdate() {
  if (!holes_.empty()) setVerticesDirty();
}

void TutorialVeil::onPopulateMesh(engine::VertexHelper& vh) {
  const engine::Color32 c = engine::Color32::fromColor(color());
  for (const auto& r : UI::piecesAround(getPixelAdjustedRect(), holeRects()))
    UI::addPiece(vh, r, c, {0, 0}, {1, 1});
}

}  // namespace Assets::Code::Screens::CarCustomization
