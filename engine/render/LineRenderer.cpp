/*
 * Builds a ribbon mesh from the stored points and hands it to the render context. Each point gets
 * a fraction t of the line's total length, and t drives its width, colour and horizontal UV. A
 * point yields two vertices, one on either side, and each pair after the first is joined to the
 * pair before it by two triangles. The mesh is rebuilt on every render call, so edited points need
 * no invalidation.
 */
#include "engine/render/LineRenderer.hpp"

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/RenderContext.hpp"

namespace engine {

void LineRenderer::setPositionCount(int n) {
  // Clamped before the cast, since a negative count would turn into a huge unsigned size.
  positions_.resize(static_cast<std::size_t>(std::max(0, n)));
}

void LineRenderer::setPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) {
    Log::error("LineRenderer.setPosition: index " + std::to_string(index) + " out of range", this);
    return;
  }
  positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::getPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::render(RenderContext& ctx) {
  // Two points are the least that form a segment; this also keeps pts[i + 1] valid for the first
  // point below.
  if (positions_.size() < 2) return;
  std::vector<Vector3> pts;
  pts.reserve(positions_.size() + 1);
  const Matrix4x4 m = transform().localToWorldMatrix();
  for (const Vector3& p : positions_) pts.push_back(useWorldSpace ? p : m.multiplyPoint3x4(p));
  // The closing point is a real extra one, so the closing segment counts towards the length and
  // ends at t = 1, with the end width and colour.
  if (loop) pts.push_back(pts.front());
  const std::size_t n = pts.size();
  // Distance along the line, for width, colour and UV.
  std::vector<float> along(n, 0.0f);
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::distance(pts[i - 1], pts[i]);
  // If all points coincide the length is 0; dividing by 1 instead keeps t at 0 rather than NaN.
  const float total = along.back() > 0 ? along.back() : 1.0f;

  auto dir2 = [](Vector3 a, Vector3 b) {
    Vector2 d{b.x - a.x, b.y - a.y};
    return d.normalized();
  };
  std::vector<Vector3> world;
  std::vector<Vector2> uv;
  std::vector<Color32> colors;
  std::vector<int> tris;
  for (std::size_t i = 0; i < n; ++i) {
    // The side direction at a point is the mean of its segments' normals, stretched to keep the width
    // across a turn (capped so sharp turns stay bounded).
    Vector2 dIn = i > 0 ? dir2(pts[i - 1], pts[i]) : dir2(pts[i], pts[i + 1]);
    Vector2 dOut = i + 1 < n ? dir2(pts[i], pts[i + 1]) : dIn;
    // In a loop the first and last points are one corner, so both use the closing segment as
    // incoming and the first segment as outgoing.
    if (loop && (i == 0 || i + 1 == n)) {
      dIn = dir2(pts[n - 2], pts[n - 1]);
      dOut = dir2(pts[0], pts[1]);
    }
    Vector2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
    Vector2 side = (nIn + nOut).normalized();
    // On an exact reversal the two normals cancel out, leaving no mean direction to use.
    if (side.sqrMagnitude() == 0) side = nOut;
    float cosHalf = Vector2::dot(side, nOut);
    // A 90 degree turn gives cosHalf of about 0.71 and a stretch of about 1.41. The cap equals 1 /
    // 0.25, so the width doesn't jump at the threshold.
    float stretch = cosHalf > 0.25f ? 1.0f / cosHalf : 4.0f;
    const float t = along[i] / total;
    const float half = 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * t) * stretch;
    const Vector3 p = pts[i];
    world.push_back(Vector3{p.x + side.x * half, p.y + side.y * half, p.z});
    world.push_back(Vector3{p.x - side.x * half, p.y - side.y * half, p.z});
    uv.push_back({t, 1});
    uv.push_back({t, 0});
    Color32 c = Color32::fromColor(Color::lerp(startColor, endColor, t));
    colors.push_back(c);
    colors.push_back(c);
    if (i > 0) {
      const int v = static_cast<int>(2 * i);
      // For i = 1 this gives triangles 0, 1, 2 and 2, 1, 3, which share the edge between vertices
      // 1 and 2.
      for (int k : {v - 2, v - 1, v, v, v - 1, v + 1}) tris.push_back(k);
    }
  }
  ResolvedMaterial rm = ctx.resolve(drawMaterial(), hasPropertyBlock() ? &propertyBlock() : nullptr, nullptr);
  ctx.drawTriangles(rm, world, uv, colors, Color::white(), tris);
}

void LineRenderer::fields(FieldVisitor& v) {
  Renderer::fields(v);
  v.field("positions", positions_);
  v.field("startWidth", startWidth);
  v.field("endWidth", endWidth);
  v.field("widthMultiplier", widthMultiplier);
  v.field("startColor", startColor);
  v.field("endColor", endColor);
  v.field("useWorldSpace", useWorldSpace);
  v.field("loop", loop);
}

}  // namespace engine
