/*
 * Keeps a ribbon mesh on a smooth curve through a chain of transforms. The constructor fixes the
 * triangles and UVs, which depend only on the number of points. Afterwards, update repeats just
 * the moving part: readPositions caches the transforms' positions, point interpolates between
 * them, and computeVertices turns the points into edge pairs. That order matters, since point sees
 * only the cached positions.
 */
#include "Assets/Vendor/WrenLib/Components/Meshes/RopeMeshGenerator.hpp"

#include <algorithm>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/Meshes/MeshGenerationHelpers.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
std::int32_t checkedTotal(std::int32_t subSegments, std::size_t transforms) {
  if (transforms < 2) throw std::invalid_argument("A rope needs at least two transforms");
  if (subSegments < 1) throw std::invalid_argument("A rope needs subSegments of at least 1");
  // Neighbouring spans share their end point, and the 1 adds the final one: 3 transforms with 4
  // subSegments give 9 points.
  return subSegments * (static_cast<std::int32_t>(transforms) - 1) + 1;
}
}  // namespace

// Members are initialised in the order the class declares them. totalSegments has to come before
// transforms, because it counts the parameter before that is moved from, and positions_ and
// vertices need the finished members.
RopeMeshGenerator::RopeMeshGenerator(std::int32_t subSegments, float width,
                                     std::vector<engine::Handle<engine::Transform>> transforms,
                                     engine::MeshFilter& mf)
    : subSegments(subSegments),
      totalSegments(checkedTotal(subSegments, transforms.size())),
      width(width),
      transforms(std::move(transforms)),
      positions_(this->transforms.size()),
      vertices(2 * static_cast<std::size_t>(totalSegments)),
      m(std::make_shared<engine::Mesh>()) {
  readPositions();
  computeVertices();
  std::vector<int> triangles;
  triangles.reserve(6 * static_cast<std::size_t>(totalSegments - 1));
  // Each step joins pair i - 1 to pair i; for i = 1 the triangles are 0, 2, 1 and 3, 1, 2.
  for (int i = 1; i < totalSegments; ++i)
    triangles.insert(triangles.end(), {2 * i - 2, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i - 1, 2 * i});
  std::vector<engine::Vector2> uvs(vertices.size());
  const auto pairs = static_cast<float>(totalSegments);
  for (int i = 0; i < totalSegments; ++i) {
    const float v = static_cast<float>(i) / pairs;
    uvs[2 * static_cast<std::size_t>(i)] = {0, v};
    uvs[2 * static_cast<std::size_t>(i) + 1] = {1, v};
  }
  // vertices stays a member for update to refill, while the triangles and UVs are handed over for
  // good.
  m->setVertices(vertices);
  m->setTriangles(std::move(triangles), 0);
  m->setUVs(0, std::move(uvs));
  m->recalculateBounds();
  mf.setSharedMesh(m);
}

void RopeMeshGenerator::readPositions() {
  for (std::size_t i = 0; i < transforms.size(); ++i)
    if (const engine::Transform* t = transforms[i].get()) {
      const engine::Vector3 p = t->localPosition();
      positions_[i] = {p.x, p.y};
    }
}

// Takes i from 0 to totalSegments - 1. With 4 subSegments, point 6 lies in span 1 at mu 0.5. The
// last point has mu 0 in a span that starts at the last transform, so it lands exactly there.
engine::Vector2 RopeMeshGenerator::point(std::int32_t i) const {
  const std::int32_t a = i / subSegments;
  const float mu = static_cast<float>(i % subSegments) / static_cast<float>(subSegments);
  const auto last = static_cast<std::int32_t>(positions_.size()) - 1;
  // Clamping repeats the end positions where a neighbour is missing, which makes the tangent at
  // each end half of its only span.
  const auto at = [&](std::int32_t k) {
    return positions_[static_cast<std::size_t>(std::clamp(k, 0, last))];
  };
  const engine::Vector2 p0 = at(a - 1), p1 = at(a), p2 = at(a + 1), p3 = at(a + 2);
  return {MeshGenerationHelpers::Hermite(p0.x, p1.x, p2.x, p3.x, mu, 0, 0),
          MeshGenerationHelpers::Hermite(p0.y, p1.y, p2.y, p3.y, mu, 0, 0)};
}

void RopeMeshGenerator::computeVertices() {
  const float dist = -width * 0.5f;
  engine::Vector2 prev = point(0);
  for (std::int32_t i = 0; i < totalSegments; ++i) {
    CornersData c;
    if (i == 0) {
      c = MeshGenerationHelpers::findCornersSimpleA(prev, point(1), dist);
    } else {
      const engine::Vector2 cur = point(i);
      // Each later pair stands square to the step leading into it, without a mitre; only the first
      // has to look ahead.
      c = MeshGenerationHelpers::findCornersSimpleB(prev, cur, dist);
      prev = cur;
    }
    vertices[2 * static_cast<std::size_t>(i)] = c.res1;
    vertices[2 * static_cast<std::size_t>(i) + 1] = c.res2;
  }
}

void RopeMeshGenerator::update() {
  readPositions();
  computeVertices();
  m->setVertices(vertices);
  // The vertices have moved, so the old bounds no longer fit.
  m->recalculateBounds();
}

}  // namespace com::quillbeam::WrenLib::Components
