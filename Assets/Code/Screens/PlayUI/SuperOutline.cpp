/*
 * Builds an outline by repeating a graphic's triangles around an ellipse, reworking the vertex
 * stream in place before handing it back to the mesh.
 */
#include "Assets/Code/Screens/PlayUI/SuperOutline.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace {
[[maybe_unused]] const auto& registered = engine::registerComponentType<SuperOutline>("SuperOutline");
}

void SuperOutline::setCount(std::int32_t n) {
  // Bounds the mesh cost: 100 is stored as 64.
  count_ = std::clamp<std::int32_t>(n, 1, kMaxCount);
  setGraphicDirty();
}

void SuperOutline::modifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  vh.getUIVertexStream(stream_);
  const engine::Color32 c = engine::Color32::fromColor(effectColor());
  const engine::Vector2 d = effectDistance();
  std::size_t start = 0, end = stream_.size();
  for (std::int32_t i = 0; i < count_; ++i) {
    // Spreads the copies evenly: a count of 4 gives 0, 90, 180 and 270 degrees.
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count_);
    // Each pass turns the last copy into one more outline copy and appends the graphic again on top.
    applyShadow(stream_, c, start, end, d.x * std::cos(a), d.y * std::sin(a));
    // Moves the range to the vertices just appended. A count of 20 ends with 21 times the original
    // vertices.
    start = end;
    end = stream_.size();
  }
  vh.clear();
  vh.addUIVertexTriangleStream(stream_);
}

void SuperOutline::fields(engine::FieldVisitor& v) {
  Shadow::fields(v);
  v.field("count", count_);
  // Loaded values bypass setCount, so the same limits are applied here.
  if (v.reading()) count_ = std::clamp<std::int32_t>(count_, 1, kMaxCount);
}

}  // namespace Assets::Code::Screens
