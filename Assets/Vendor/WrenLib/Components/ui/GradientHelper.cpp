/*
 * Recolours vertices in two passes: the first finds the lowest and highest coordinate on the
 * chosen axis, the second turns each vertex's coordinate into a place t between them and asks the
 * colour function for its colour.
 */
#include "Assets/Vendor/WrenLib/Components/ui/GradientHelper.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

namespace {
float axisOf(const engine::UIVertex& v, GradientHelper::GradientType type) {
  return type == GradientHelper::GradientType::Vertical ? v.position.y : v.position.x;
}

std::uint8_t lerpChannel(std::uint8_t a, std::uint8_t b, float t) {
  // Computed in float so that a falling channel works too: from 255 to 0 at t = 0.5 gives 127.5,
  // stored as 127.
  const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
}  // namespace

engine::Color32 GradientHelper::lerp(engine::Color32 a, engine::Color32 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {lerpChannel(a.r, b.r, t), lerpChannel(a.g, b.g, t), lerpChannel(a.b, b.b, t),
          lerpChannel(a.a, b.a, t)};
}

void GradientHelper::modifyVertices(std::vector<engine::UIVertex>& vertices, const ColorFn& f,
                                    GradientType type, bool useGraphicAlpha) {
  // Checked before the empty test, so a bad type throws even for an empty mesh.
  if (type != GradientType::Vertical && type != GradientType::Horizontal)
    throw Collection::ArgumentOutOfRangeException(
        "type", "Specified argument was out of the range of valid values. (Parameter 'type')");
  if (vertices.empty()) return;
  float min = axisOf(vertices.front(), type);
  float max = min;
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    const float c = axisOf(vertices[i], type);
    if (c > max) {
      max = c;
    } else if (c < min) {
      min = c;
    }
  }
  const float span = max - min;
  for (auto& v : vertices) {
    // For coordinates from -50 to 150, a vertex at 0 gets t = 0.25. The test on span avoids
    // dividing zero by zero on a flat mesh.
    const float t = span > 0.0f ? (axisOf(v, type) - min) / span : 0.0f;
    const engine::Color32 c = f(v.color, t);
    // Vertex alpha 128 with gradient alpha 128 gives 16384 / 255, stored as 64.
    const std::uint8_t alpha =
        useGraphicAlpha ? static_cast<std::uint8_t>(static_cast<unsigned>(v.color.a) * c.a / 255u) : c.a;
    v.color = {c.r, c.g, c.b, alpha};
  }
}

std::span<const engine::EnumEntry> enumEntries(GradientHelper::GradientType) {
  static const engine::EnumEntry entries[] = {{"Vertical", 0}, {"Horizontal", 1}};
  return entries;
}

}  // namespace com::quillbeam::WrenLib::Components::ui
