// GradientHelper: recolours a UI mesh (as a triangle list) by each vertex's place along one axis.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class GradientHelper {
 public:
  enum class GradientType : std::int32_t { Vertical = 0, Horizontal = 1 };

  // From a vertex's colour and its place t (0 at the lowest or leftmost vertex, 1 at the highest or
  // rightmost) to the colour the gradient gives it.
  using ColorFn = Fn<engine::Color32, float, engine::Color32>;

  // Recolours `vertices` along y (Vertical) or x (Horizontal): red, green and blue from the colour
  // function, alpha from it too or, with useGraphicAlpha, the vertex's alpha times it / 255. A type outside
  // the two throws ArgumentOutOfRangeException ("type"). When every vertex has the same coordinate on the
  // axis, all of them sit at t = 0.
  static void modifyVertices(std::vector<engine::UIVertex>& vertices, const ColorFn& f, GradientType type,
                             bool useGraphicAlpha);

  // a + (b - a) * t per channel with t clamped to [0, 1], truncated toward zero.
  static engine::Color32 lerp(engine::Color32 a, engine::Color32 b, float t);
};

std::span<const engine::EnumEntry> enumEntries(GradientHelper::GradientType);

}  // namespace com::quillbeam::WrenLib::Components::ui
