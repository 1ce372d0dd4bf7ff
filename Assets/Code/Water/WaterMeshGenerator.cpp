/*
 * Samples the water surface along the front markers and spans a grid of quads from there to the
 * back markers. start wraps generate in the physics setting the probe relies on; generate checks
 * its input, takes transformY, collects and thins the samples through getY, then lays one column
 * of vertices per kept sample. Input errors return before the old mesh is touched. The finished
 * mesh is shared between mesh_ and the object's MeshFilter.
 */
#include "Assets/Code/Water/WaterMeshGenerator.hpp"

#include <cmath>
#include "engine/core/FieldVisitor.hpp"

#include <fmt/format.h>

#include "Assets/Code/Terrain/WavyMeshGenerator.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Assets::Code {

using engine::Vector2;
using engine::Vector3;

namespace {
// Keeps the later casts to int in range and bounds the sampling loops.
constexpr double kMaxSamples = 100000;

float angleBetween(Vector3 a, Vector3 b) {
  const float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  // A zero-length vector has no direction; returning 0 makes the thinning treat it as running
  // straight on.
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos would yield NaN.
  return std::acos(engine::Mathf::clamp(Vector3::dot(a, b) / denom, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

Vector3 lerp3(Vector3 a, Vector3 b, float t) {
  return a + (b - a) * t;
}

std::uint32_t waterMask() {
  return 1u << static_cast<unsigned>(stage_setting_handles::Layers::Water.index);
}
}  // namespace

void WaterMeshGenerator::makeQuad(std::vector<int>& tris, int s1, int s2) {
  WavyMeshGenerator::makeQuad(tris, s1, s2);
}

void WaterMeshGenerator::makeQuad(std::vector<int>& tris, int s) {
  // Expects the corners as two pairs, one per side. For s = 0 the triangles are 0, 1, 2 and 1, 3,
  // 2: they share the edge 1-2 and wind the same way, so both face the same side.
  tris.insert(tris.end(), {s, s + 1, s + 2, s + 1, s + 3, s + 2});
}

// Walks down from surface to surface and keeps the last top entered from outside water. With one
// body spanning 5 to 0 and another 3 to -2, the hit at 5 counts, but the one at 3 does not, as the
// point just above it is inside the first. A separate body lower down would replace the result.
// Without a hit the sample's own world height is used.
float WaterMeshGenerator::getY(Vector3 point) const {
  // Samples are the markers' local positions: probe where they are in the world, or a water body placed
  // away from the origin would take its surface from water that is not under it.
  const Vector3 world = transform().transformPoint(point);
  const Vector2 origin(world.x, world.y + raycastOffset);
  const Vector2 end = origin - Vector2(0, raycastLength);
  const Vector2 step = (end - origin).normalized() * (1.0f / 100.0f);
  float found = world.y;
  Vector2 cursor = origin;
  // Each query moves the cursor at least one step on, so the loop ends; the cap guards odd settings.
  for (int guard = 0; guard < 100000; ++guard) {
    // Stops within about 0.03 units of the end. That is more than the 0.01 step, so cursor + step
    // cannot pass the end and turn the line upward.
    if ((cursor - end).sqrMagnitude() < 0.001f) break;
    const engine::RaycastHit2D hit = engine::Physics2D::linecast(cursor + step, end, waterMask());
    if (!hit) break;
    // Just above the hit lies outside every water collider: a top surface was entered.
    if (!engine::Physics2D::overlapPoint(hit.point - step, waterMask()).get()) found = hit.point.y;
    cursor = hit.point;
  }
  // transformY has to be set beforehand, as generate does; until then it is 0 and the result is a
  // plain world height.
  return found - transformY;
}

void WaterMeshGenerator::start() {
  const bool before = engine::Physics2D::queriesStartInColliders();
  // With this off, a line starting inside a collider ignores that collider, so getY can move on
  // through water it has already entered. The setting is global, hence the restore on the
  // exception path as well.
  engine::Physics2D::setQueriesStartInColliders(false);
  try {
    generate();
  } catch (...) {
    engine::Physics2D::setQueriesStartInColliders(before);
    throw;
  }
  engine::Physics2D::setQueriesStartInColliders(before);
}

void WaterMeshGenerator::generate() {
  if (!startPoint || !endPoint || !startPoint2 || !endPoint2) {
    engine::Log::error("WaterMeshGenerator: the front and back marker lines need all four points",
                       &sceneObject());
    return;
  }
  transformY = transform().position().y;
  const Vector3 s = startPoint->localPosition(), e = endPoint->localPosition();
  const Vector3 s2 = startPoint2->localPosition(), e2 = endPoint2->localPosition();
  const float lenX = (s - e).magnitude();
  const float lenZ = (s - s2).magnitude();
  const double wantedX = std::ceil(static_cast<double>((e - s).magnitude()) / static_cast<double>(intervalX));
  const double wantedZ = std::ceil(static_cast<double>(lenZ) / static_cast<double>(intervalZ));
  // Written as negated comparisons so that NaN is rejected too. A zero interval has by now
  // produced infinity or NaN above, which must not reach the casts to int below.
  if (!(intervalX > 0) || !(intervalZ > 0) || !(wantedX <= kMaxSamples) || !(wantedZ <= kMaxSamples)) {
    engine::Log::error(fmt::format("WaterMeshGenerator: intervals {0} and {1} give no usable sample count",
                                   intervalX, intervalZ),
                       &sceneObject());
    return;
  }
  // A length of 10 at interval 3 gives ceil(3.33) + 2 = 6 segments, so 7 samples. The additions
  // also keep n and rows above zero, as both are divisors later.
  const int n = static_cast<int>(wantedX) + 2;
  const int rows = static_cast<int>(wantedZ) + 1;

  // Front samples, thinned where the edge runs on nearly straight.
  std::vector<Vector3> samples;
  std::vector<float> ts;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const Vector3 f = lerp3(s, e, t);
    const Vector3 sample(f.x, getY(f) - lowerTerrain, f.z);
    // Drops earlier samples for as long as the edge through them bends too little towards the new
    // one. The first sample is never popped and the newest is always pushed, so both ends survive;
    // a flat edge shrinks to just those two. ts is popped in step to stay parallel with samples.
    while (samples.size() > 1) {
      const Vector3 last = samples.back(), secondLast = samples[samples.size() - 2];
      if (angleBetween(last - secondLast, sample - last) < angleThreshold) {
        samples.pop_back();
        ts.pop_back();
      } else {
        break;
      }
    }
    samples.push_back(sample);
    ts.push_back(t);
  }

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> tris;
  for (std::size_t m = 0; m < samples.size(); ++m) {
    const Vector3 sample = samples[m];
    const float h = sample.y, t = ts[m];
    const Vector3 b = lerp3(s2, e2, t);
    for (int r = 0; r <= rows; ++r) {
      const float f = static_cast<float>(r) / static_cast<float>(rows);
      const Vector3 xz = lerp3(sample, b, f);
      // The curve blends from front height to back height: h = 2, b.y = 6 and a curve value of 0.5
      // give 4.
      vertices.push_back({xz.x, h + (b.y - h) * curveZ.evaluate(f), xz.z});
      // Based on distance along the lines, not on the sample index, so dropping samples does not
      // shift the texture.
      uv.push_back({t * lenX * textureScale.x, f * lenZ * textureScale.y});
      if (m > 0 && r > 0) {
        const int count = static_cast<int>(vertices.size());
        // Each column holds rows + 1 vertices, and the newest has index count - 1. With rows = 3,
        // the first quad comes at count = 6 and gets 0 and 4, the starts of the matching edges in
        // the previous and current columns.
        makeQuad(tris, count - rows - 3, count - 2);
      }
    }
  }

  if (startPoint3) {
    const Vector3 s3 = startPoint3->localPosition();
    // Without an end marker the two far corners coincide: the second triangle has no area and the
    // quad becomes a single triangle.
    const Vector3 e3 = endPoint3 ? endPoint3->localPosition() : s3;
    const float lenZ3 = (s2 - s3).magnitude();
    // The back corners are added again instead of reusing grid vertices, since this quad has
    // texture coordinates of its own that start at 0.
    vertices.insert(vertices.end(), {s2, s3, e2, e3});
    uv.insert(uv.end(), {{0, 0},
                         {0, lenZ3 * textureScale.y},
                         {lenX * textureScale.x, 0},
                         {lenX * textureScale.x, lenZ3 * textureScale.y}});
    makeQuad(tris, static_cast<int>(vertices.size()) - 4);
  }

  auto mesh = std::make_shared<engine::Mesh>();
  mesh->setVertices(std::move(vertices));
  mesh->setTriangles(std::move(tris));
  mesh->setUV(std::move(uv));
  mesh->recalculateBounds();
  mesh_ = mesh;
  engine::SceneObject& o = sceneObject();
  auto* filter = o.getComponent<engine::MeshFilter>();
  if (filter == nullptr) filter = &o.addComponent<engine::MeshFilter>();
  if (o.getComponent<engine::MeshRenderer>() == nullptr) o.addComponent<engine::MeshRenderer>();
  filter->setMesh(std::move(mesh));
}

void WaterMeshGenerator::fields(engine::FieldVisitor& v) {
  v.field("startPoint", startPoint);
  v.field("endPoint", endPoint);
  v.field("startPoint2", startPoint2);
  v.field("endPoint2", endPoint2);
  v.field("startPoint3", startPoint3);
  v.field("endPoint3", endPoint3);
  v.field("intervalX", intervalX);
  v.field("intervalZ", intervalZ);
  v.field("raycastOffset", raycastOffset);
  v.field("raycastLength", raycastLength);
  v.field("lowerTerrain", lowerTerrain);
  v.field("textureScale", textureScale);
  v.field("curveZ", curveZ);
  v.field("angleThreshold", angleThreshold);
}

}  // namespace Assets::Code
