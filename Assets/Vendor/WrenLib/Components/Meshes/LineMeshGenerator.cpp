/*
 * Builds a ribbon mesh from a line of nodes. update walks the nodes once with a sliding window of
 * previous, current and next point; add writes a pair of edge points for each place, and connect
 * joins the last two pairs with triangles. The vertex counter is handed from add to connect, so
 * connect has to follow the add that ends a segment.
 */
#include "Assets/Vendor/WrenLib/Components/Meshes/LineMeshGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Assets/Vendor/WrenLib/Components/Meshes/MeshGenerationHelpers.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
engine::Vector2 xy(engine::Vector3 v) {
  return {v.x, v.y};
}

// The unsigned angle between a and b in degrees, 0 when either has no length.
float angleBetween(engine::Vector2 a, engine::Vector2 b) {
  const float denominator = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  // Nodes that coincide give angle 0, which update treats as a sharp turn, so the mitre is not
  // computed from a zero-length segment.
  if (denominator < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos would give NaN.
  const float cos = std::clamp(engine::Vector2::dot(a, b) / denominator, -1.0f, 1.0f);
  return std::acos(cos) * (180.0f / std::numbers::pi_v<float>);
}
}  // namespace

// The filter is not kept: later updates change the shared mesh it already holds.
LineMeshGenerator::LineMeshGenerator(float width, engine::MeshFilter& mf, engine::Gradient colorGradient,
                                     engine::AnimationCurve curve)
    : halfWidth(width * 0.5f),
      colorGradient(std::move(colorGradient)),
      curve(std::move(curve)),
      m(std::make_shared<engine::Mesh>()) {
  m->markDynamic();
  mf.setSharedMesh(m);
}

void LineMeshGenerator::add(const CornersData& corners, engine::Color32 color, float progress,
                            std::int32_t& vertexIndex) {
  const auto write = [](auto& list, std::size_t i, auto value) {
    // The counter starts at 0 and grows by 2, so an index is either inside the list or exactly at
    // its end, and appending puts the value in the right slot.
    if (i < list.size())
      list[i] = value;
    else
      list.push_back(value);
  };
  const auto i = static_cast<std::size_t>(vertexIndex);
  write(vertices, i, corners.res1);
  write(vertices, i + 1, corners.res2);
  write(uvs, i, engine::Vector2{progress, 0});
  write(uvs, i + 1, engine::Vector2{progress, 1});
  write(colors, i, color);
  write(colors, i + 1, color);
  vertexIndex += 2;
}

void LineMeshGenerator::connect(std::int32_t v) {
  // v is already past the new pair. With v = 4 the triangles are 0, 2, 1 and 3, 1, 2, both wound
  // the same way.
  triangles.insert(triangles.end(), {v - 4, v - 2, v - 3, v - 1, v - 3, v - 2});
}

void LineMeshGenerator::update(std::int32_t totalPositions, float totalLineLength, const GetNode& getNode) {
  if (totalPositions <= 1) return;
  namespace H = MeshGenerationHelpers;
  const auto colorAt = [this](float progress) {
    return engine::Color32::fromColor(colorGradient.evaluate(progress));
  };
  // Indices left from a longer line would draw its old segments, so this list is rebuilt from
  // empty while the others are overwritten.
  triangles.clear();
  std::int32_t v = 0;

  engine::Vector2 prev = xy(getNode(0).relativePosition);
  engine::Vector2 cur = xy(getNode(1).relativePosition);
  // The negative distance puts the first point of each pair on the left of the direction of
  // travel.
  add(H::findCornersSimpleA(prev, cur, -getWidthForProgress(0)), colorAt(0), 0, v);

  float length = 0;
  for (std::int32_t i = 1; i < totalPositions - 1; ++i) {
    const NodeData node = getNode(i);
    const engine::Vector2 next = xy(getNode(i + 1).relativePosition);
    // With a total of 10 and distances 2 and 3, the first two inner nodes get progress 0.2 and
    // 0.5.
    length += node.distanceToPrevNode;
    // A line of no length would divide by zero; its nodes all sit at the start.
    const float progress = totalLineLength > 0 ? length / totalLineLength : 0.0f;
    const float w = getWidthForProgress(progress);
    const engine::Color32 color = colorAt(progress);
    // Measured at the node between the ways back and forward: a straight line gives 180, a full
    // reversal 0.
    if (angleBetween(prev - cur, next - cur) < 90.0f) {
      // A sharp turn: end this segment, and start the next one from its own pair, unconnected, so that
      // the outside of the turn stays open.
      add(H::findCornersSimpleB(prev, cur, -w), color, progress, v);
      connect(v);
      add(H::findCornersSimpleA(cur, next, -w), color, progress, v);
    } else {
      add(H::findCorners(prev, cur, next, -w, LINES_PARALLEL_EPS), color, progress, v);
      connect(v);
    }
    prev = cur;
    cur = next;
  }

  // cur is now the last node. With two nodes the loop never ran, and this closes a single quad.
  add(H::findCornersSimpleB(prev, cur, -getWidthForProgress(1)), colorAt(1), 1, v);
  connect(v);

  m->setVertices(vertices);
  m->setTriangles(triangles, 0);
  m->setUVs(0, uvs);
  m->setColors(colors);
  m->recalculateBounds();
}

}  // namespace com::quillbeam::WrenLib::Components
