#include "Assets/Code/Screens/CarCustomization/TutorialVeil.hpp"

#include <algorithm>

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

std::vector<engine::Rect> TutorialVeil::piecesAround(const engine::Rect& outer,
                                                     const std::vector<engine::Rect>& holes) {
  std::vector<float> xs{outer.xMin(), outer.xMax()}, ys{outer.yMin(), outer.yMax()};
  for (const auto& h : holes) {
    xs.push_back(std::clamp(h.xMin(), outer.xMin(), outer.xMax()));
    xs.push_back(std::clamp(h.xMax(), outer.xMin(), outer.xMax()));
    ys.push_back(std::clamp(h.yMin(), outer.yMin(), outer.yMax()));
    ys.push_back(std::clamp(h.yMax(), outer.yMin(), outer.yMax()));
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  std::vector<engine::Rect> out;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    // Where the current run of cells outside the holes began; none between runs.
    float runStart = 0;
    bool inRun = false;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      const engine::Vector2 mid{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
      const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const engine::Rect& h) {
        return mid.x > h.xMin() && mid.x < h.xMax() && mid.y > h.yMin() && mid.y < h.yMax();
      });
      if (!inHole && !inRun) {
        runStart = xs[i];
        inRun = true;
      }
      if (inHole && inRun) {
        out.push_back(engine::Rect::minMax(runStart, ys[j], xs[i], ys[j + 1]));
        inRun = false;
      }
    }
    if (inRun) out.push_back(engine::Rect::minMax(runStart, ys[j], xs.back(), ys[j + 1]));
  }
  return out;
}

void TutorialVeil::onPopulateMesh(engine::VertexHelper& vh) {
  const engine::Color32 c = engine::Color32::fromColor(color());
  for (const auto& r : piecesAround(getPixelAdjustedRect(), holeRects())) {
    const int at = vh.currentVertCount();
    vh.addVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.addVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.addVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.addVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    vh.addTriangle(at, at + 1, at + 2);
    vh.addTriangle(at + 2, at + 3, at);
  }
}

}  // namespace Assets::Code::Screens::CarCustomization
