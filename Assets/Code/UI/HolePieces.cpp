/*
 * Splits a rectangle with holes into solid rectangles and turns such rectangles into mesh quads.
 * The two functions share no state: a caller takes the list from the first and hands its entries
 * to the second, choosing colour and texture coordinates itself.
 */
#include "Assets/Code/UI/HolePieces.hpp"

#include <algorithm>

namespace Assets::Code::UI {

std::vector<engine::Rect> piecesAround(const engine::Rect& outer, const std::vector<engine::Rect>& holes) {
  std::vector<float> xs{outer.xMin(), outer.xMax()}, ys{outer.yMin(), outer.yMax()};
  for (const auto& h : holes) {
    // Clamping keeps the grid inside the outer rect. A hole wholly outside collapses onto the
    // border, where its edges become duplicates.
    xs.push_back(std::clamp(h.xMin(), outer.xMin(), outer.xMax()));
    xs.push_back(std::clamp(h.xMax(), outer.xMin(), outer.xMax()));
    ys.push_back(std::clamp(h.yMin(), outer.yMin(), outer.yMax()));
    ys.push_back(std::clamp(h.yMax(), outer.yMin(), outer.yMax()));
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    // Removing equal neighbours works only on sorted values, and it leaves no cells of zero width
    // or height.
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
    // A run that reaches the right edge has met no hole cell to close it.
    if (inRun) out.push_back(engine::Rect::minMax(runStart, ys[j], xs.back(), ys[j + 1]));
  }
  return out;
}

void addPiece(engine::VertexHelper& vh, const engine::Rect& piece, engine::Color32 colour,
              engine::Vector2 uvMin, engine::Vector2 uvMax) {
  // Triangle indices count from here, so quads can be appended to a mesh that already has
  // vertices.
  const int at = vh.currentVertCount();
  vh.addVert({piece.xMin(), piece.yMin(), 0}, colour, {uvMin.x, uvMin.y});
  vh.addVert({piece.xMin(), piece.yMax(), 0}, colour, {uvMin.x, uvMax.y});
  vh.addVert({piece.xMax(), piece.yMax(), 0}, colour, {uvMax.x, uvMax.y});
  vh.addVert({piece.xMax(), piece.yMin(), 0}, colour, {uvMax.x, uvMin.y});
  vh.addTriangle(at, at + 1, at + 2);
  vh.addTriangle(at + 2, at + 3, at);
}

}  // namespace Assets::Code::UI
