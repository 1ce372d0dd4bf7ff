/*
 * Turns a level's joint points into paths for its background terrains and rebuilds those terrains.
 * A flag per terrain records pending work: setDirty raises them all, and each unforced
 * regenerateBackgrounds call handles one, so a caller can spread the rebuilding by repeating the
 * call until it answers false.
 */
#include "Assets/Code/Terrain/BlockLevelBackgroundTerrains.hpp"

#include <cmath>

#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code {

using engine::Vector2;

namespace {
// More pieces than this between two joint points is a data error (an offset near zero).
constexpr double kMaxPieces = 100000;
}  // namespace

void BlockLevelBackgroundTerrains::awake() {
  dirty.assign(backgroundTerrains.size(), false);
}

void BlockLevelBackgroundTerrains::setDirty() {
  dirty.assign(backgroundTerrains.size(), true);
}

bool BlockLevelBackgroundTerrains::regenerateBackgrounds(const std::vector<engine::Vector3>& points,
                                                         Vector2 carPos, bool force) {
  // The terrain list may have changed size since awake; entries added here start clean.
  dirty.resize(backgroundTerrains.size(), false);
  for (std::size_t i = 0; i < backgroundTerrains.size(); ++i) {
    if (!dirty[i] && !force) continue;
    dirty[i] = false;
    if (auto* t = backgroundTerrains[i].get()) generateBackground(points, carPos, *t);
    if (!force) return true;
  }
  return false;
}

// With an offset of 100, joint points at x = 0 and x = 250 on one height give -200, -100, 0, 83.3,
// 166.7, 250, 350 and 450: the gap of 250 needs ceil(2.5) = 3 pieces.
std::vector<Vector2> BlockLevelBackgroundTerrains::backgroundPath(
    const std::vector<engine::Vector3>& points) const {
  std::vector<Vector2> out;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Vector2 p(points[k].x, points[k].y);
    if (k == 0) {
      out.push_back({p.x - 2 * lastPartOffset, p.y});
      out.push_back({p.x - lastPartOffset, p.y});
    }
    if (out.empty()) {
      out.push_back(p);
    } else {
      const Vector2 q = out.back();
      const double pieces = std::ceil(static_cast<double>(Vector2::distance(p, q)) / lastPartOffset);
      // A bad offset (zero, negative, no number) joins the points with one straight piece.
      const int n = pieces >= 1 && pieces <= kMaxPieces ? static_cast<int>(pieces) : 1;
      for (int i = 1; i <= n; ++i)
        out.push_back(q + (p - q) * (static_cast<float>(i) / static_cast<float>(n)));
    }
    if (k + 1 == points.size()) {
      out.push_back({p.x + lastPartOffset, p.y});
      out.push_back({p.x + 2 * lastPartOffset, p.y});
    }
  }
  return out;
}

void BlockLevelBackgroundTerrains::generateBackground(const std::vector<engine::Vector3>& points,
                                                      Vector2 carPos, engine::Terrain2D& terrain) {
  if (points.empty()) return;
  terrain.setPoints(backgroundPath(points));
  // The bottom is measured down from the car: a car at y = 50 with fillY = 300 fills to -250.
  terrain.setFillBottom(carPos.y - fillY);
  terrain.rebuild(false);
}

void BlockLevelBackgroundTerrains::fields(engine::FieldVisitor& v) {
  v.field("backgroundTerrains", backgroundTerrains);
  v.field("lastPartOffset", lastPartOffset);
  v.field("fillY", fillY);
}

}  // namespace Assets::Code
