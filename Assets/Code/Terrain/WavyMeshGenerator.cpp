/*
 * Stretches a mesh across two or more terrain paths, and answers positions on that surface for
 * normalized coordinates. Enabling runs init, which calls generate once; generate samples all
 * paths at the same fractions of their lengths, joins neighbouring paths with rows shaped by
 * curveZ, and hands the mesh to the scene object. normalizedToGlobal reuses the lengths cached by
 * generate and starts init itself if needed. Disabling drops the mesh and caches, so the next
 * enable builds them afresh.
 */
#include "Assets/Code/Terrain/WavyMeshGenerator.hpp"

#include <algorithm>
#include <cmath>
#include "engine/core/FieldVisitor.hpp"

#include <fmt/format.h>

#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/terrain/TerrainCurve.hpp"

namespace Assets::Code {

using engine::Vector2;
using engine::Vector3;

namespace {
// More columns than this is a data error (a spacing near zero), not a mesh.
constexpr double kMaxColumns = 100000;

void showMesh(engine::SceneObject& o, std::shared_ptr<engine::Mesh> mesh) {
  auto* filter = o.getComponent<engine::MeshFilter>();
  if (filter == nullptr) filter = &o.addComponent<engine::MeshFilter>();
  if (o.getComponent<engine::MeshRenderer>() == nullptr) o.addComponent<engine::MeshRenderer>();
  filter->setMesh(std::move(mesh));
}
}  // namespace

// Each triangle adds its unnormalized cross product to its three corners. That vector's length is
// twice the triangle's area, so larger faces weigh more in the final direction.
std::vector<Vector3> computeNormals(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
  std::vector<Vector3> n(vertices.size(), Vector3::zero());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const auto a = static_cast<std::size_t>(triangles[i]), b = static_cast<std::size_t>(triangles[i + 1]),
               c = static_cast<std::size_t>(triangles[i + 2]);
    // A negative index became a huge value in the cast to size_t, so this one comparison rejects
    // it too.
    if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
    const Vector3 f = Vector3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    n[a] = n[a] + f;
    n[b] = n[b] + f;
    n[c] = n[c] + f;
  }
  for (auto& v : n) v = v.normalized();
  return n;
}

float WavyMeshGenerator::calcLength(std::span<const Vector2> verts) {
  float sum = 0;
  for (std::size_t i = 1; i < verts.size(); ++i) sum += Vector2::distance(verts[i - 1], verts[i]);
  return sum;
}

std::vector<float> WavyMeshGenerator::normalizedLengths(std::span<const Vector2> verts) {
  std::vector<float> out(verts.size(), 0.0f);
  const float total = calcLength(verts);
  float walked = 0;
  for (std::size_t i = 1; i < verts.size(); ++i) {
    walked += Vector2::distance(verts[i - 1], verts[i]);
    // A path of no length spreads its vertices evenly, so every segment still has a share.
    out[i] = total > 0 ? walked / total : static_cast<float>(i) / static_cast<float>(verts.size() - 1);
  }
  // The last entry sits slightly above 1 so that t = 1 still falls inside the last segment despite
  // rounding.
  if (!out.empty()) out.back() = 1.0f + std::ldexp(1.0f, -20);
  return out;
}

// Binary search for the first segment whose end reaches t. With lengths 0, 0.25 and about 1, t =
// 0.5 passes the first end, lands in segment 1 and gives a fraction of 0.25 / 0.75, about a third.
Vector3 WavyMeshGenerator::getPoint(std::span<const Vector2> verts, std::span<const float> lengths, float t) {
  if (verts.empty()) return Vector3::zero();
  if (verts.size() == 1 || lengths.size() != verts.size()) return Vector3(verts[0]);
  int lo = 0, hi = static_cast<int>(verts.size()) - 2;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (lengths[static_cast<std::size_t>(mid) + 1] + 0.000001f < t)
      lo = mid + 1;
    else
      hi = mid;
  }
  const auto l = static_cast<std::size_t>(lo);
  const float span = lengths[l + 1] - lengths[l];
  const float fraction = span != 0 ? (t - lengths[l]) / span : 0.0f;
  return Vector3(engine::hermitePoint(verts, lo, fraction, 0.0f, 0.0f, false));
}

// s1 and s2 are the lower nodes of two neighbouring columns, each followed by its upper node. Both
// triangles turn the same way, so their normals agree.
void WavyMeshGenerator::makeQuad(std::vector<int>& tris, int s1, int s2) {
  tris.insert(tris.end(), {s1, s1 + 1, s2, s1 + 1, s2 + 1, s2});
}

Vector3 WavyMeshGenerator::pathWorldPoint(std::size_t path, float t) const {
  const engine::TerrainPath* p = lines[path].get();
  return p->transform().transformPoint(getPoint(p->points(), lengths[path], t));
}

void WavyMeshGenerator::init() {
  if (inited) return;
  generate();
  // Set even when generate fails, so a bad setup is not retried by each normalizedToGlobal call;
  // disabling resets it.
  inited = true;
}

bool WavyMeshGenerator::generate() {
  const std::size_t pathCount = lines.size();
  if (pathCount < 2) return false;
  for (std::size_t j = 0; j < pathCount; ++j) {
    if (lines[j].get() == nullptr || lines[j]->pointCount() < 2) {
      engine::Log::error(fmt::format("WavyMeshGenerator: path {0} is missing or has fewer than 2 points", j),
                         &sceneObject());
      return false;
    }
  }
  if (segmentsZ < 1) {
    engine::Log::error("WavyMeshGenerator: segmentsZ must be at least 1", &sceneObject());
    return false;
  }
  nodes.clear();
  uvs.clear();
  triangles.clear();
  lengths.clear();
  const float l0 = calcLength(lines[0]->points());
  const double wanted = std::ceil(static_cast<double>(l0) / static_cast<double>(intervalX));
  // The negated comparisons also catch NaN, and they run before the cast to int, which is
  // undefined for values out of range.
  if (!(intervalX > 0) || !(wanted <= kMaxColumns)) {
    engine::Log::error(
        fmt::format("WavyMeshGenerator: intervalX {0} gives no usable column count", intervalX),
        &sceneObject());
    return false;
  }
  // A first path of length 10 with intervalX 4 gives ceil(2.5) + 2 = 5 steps, hence 6 columns of
  // nodes, as the loop includes both ends.
  const int columns = static_cast<int>(wanted) + 2;
  for (const auto& line : lines) lengths.push_back(normalizedLengths(line->points()));
  const float z0 = lines[0]->transform().position().z;
  const engine::Transform& self = transform();
  const int perColumn = segmentsZ * static_cast<int>(pathCount - 1);

  for (int i = 0; i <= columns; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(columns);
    for (std::size_t j = 0; j + 1 < pathCount; ++j) {
      const Vector3 a = pathWorldPoint(j, t), b = pathWorldPoint(j + 1, t);
      // A later strip starts at k = 1 because its k = 0 row is the previous strip's last row. A
      // column thus holds perColumn + 1 nodes.
      for (int k = (j == 0 ? 0 : 1); k <= segmentsZ; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(segmentsZ);
        const Vector3 world(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * curveZ.evaluate(f),
                            a.z + (b.z - a.z) * f);
        nodes.push_back(self.inverseTransformPoint(world));
        uvs.push_back({t * l0 * textureScale.x, (world.z - z0) * textureScale.y});
        if (i > 0 && k > 0) {
          const int n = static_cast<int>(nodes.size());
          // The newest node is n - 1 and its neighbour in the previous column is n - perColumn -
          // 2; the quad starts one row below each. With two paths and segmentsZ = 2, the first
          // quad comes at n = 5 and joins nodes 0, 1 and 3, 4.
          makeQuad(triangles, n - perColumn - 3, n - 2);
        }
      }
    }
  }

  auto m = std::make_shared<engine::Mesh>();
  m->setVertices(nodes);
  m->setTriangles(triangles);
  m->setUV(uvs);
  m->setNormals(computeNormals(nodes, triangles));
  m->recalculateBounds();
  mesh = m;
  showMesh(sceneObject(), std::move(m));
  return true;
}

// x runs along the paths and y across them, both held to the surface's edges. With three paths, y
// = 0.75 gives a = 1.5, halfway between the second and third; y = 1 would index past the last
// pair, so it becomes the end of that pair.
Vector3 WavyMeshGenerator::normalizedToGlobal(float x, float y) {
  if (!inited) init();
  const int pathCount = static_cast<int>(lines.size());
  // The lengths do not match the paths when generate failed before filling them; the object's own
  // position is the fallback.
  if (pathCount < 2 || lengths.size() != lines.size()) return transform().position();
  float a = static_cast<float>(pathCount - 1) * y;
  int b = static_cast<int>(std::floor(a));
  if (!(a >= 0) || b < 0) {  // below the first path (or no number)
    b = 0;
    a = 0;
  } else if (b < pathCount - 1) {
    a -= static_cast<float>(b);
  } else {
    b = pathCount - 2;
    a = 1;
  }
  x = engine::Mathf::clamp01(x);
  const Vector3 p = pathWorldPoint(static_cast<std::size_t>(b), x);
  const Vector3 q = pathWorldPoint(static_cast<std::size_t>(b) + 1, x);
  const float s = engine::Mathf::clamp01(a);
  return {p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * curveZ.evaluate(s), p.z + (q.z - p.z) * s};
}

void WavyMeshGenerator::onEnable() {
  init();
}

void WavyMeshGenerator::onDisable() {
  if (mesh) {
    // The filter is cleared just when it still shows this generator's mesh, so a mesh set by other
    // code survives.
    if (auto* filter = getComponent<engine::MeshFilter>(); filter != nullptr && filter->sharedMesh() == mesh)
      filter->setMesh(nullptr);
  }
  mesh.reset();
  inited = false;
  nodes.clear();
  uvs.clear();
  triangles.clear();
  lengths.clear();
}

void WavyMeshGenerator::fields(engine::FieldVisitor& v) {
  v.field("lines", lines);
  v.field("intervalX", intervalX);
  v.field("segmentsZ", segmentsZ);
  v.field("textureScale", textureScale);
  v.field("curveZ", curveZ);
  v.field("angleThreshold", angleThreshold);
}

}  // namespace Assets::Code
