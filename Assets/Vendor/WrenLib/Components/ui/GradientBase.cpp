/*
 * Recolours the built mesh of a UI graphic. ModifyMesh copies the triangles into a pooled list,
 * lets the subclass's ModifyVertices change them and writes them back. Each subclass supplies only
 * a colour function, while GradientHelper works out each vertex's place on the axis and the final
 * alpha.
 */
#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"

#include <algorithm>
#include <memory>

#include "Assets/Vendor/WrenLib/Extensions/ColorExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/NumberExts.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/Graphic.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

namespace {
// Vertex lists reused across rebuilds (main thread only); a nested rebuild takes a list of its own.
std::vector<std::unique_ptr<std::vector<engine::UIVertex>>>& listPool() {
  // Allocated once and never deleted, so a list handed back during shutdown still finds its pool.
  static auto* pool = new std::vector<std::unique_ptr<std::vector<engine::UIVertex>>>();
  return *pool;
}

// Borrows a list for one scope: taken from the pool, or newly made when the pool is empty, and
// returned by the destructor even if ModifyVertices throws.
struct PooledList {
  std::unique_ptr<std::vector<engine::UIVertex>> list;
  PooledList() {
    auto& pool = listPool();
    if (pool.empty()) {
      list = std::make_unique<std::vector<engine::UIVertex>>();
    } else {
      list = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~PooledList() {
    // Clearing drops the vertices but keeps the capacity, which is what makes reuse worthwhile.
    list->clear();
    listPool().push_back(std::move(list));
  }
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;
};

// Hue added (not wrapped), saturation and value multiplied; HSVToRGB makes it opaque.
engine::Color32 hsvResult(engine::Color vertexHsv, engine::Color g) {
  const engine::Color hsv{vertexHsv.r + g.r, vertexHsv.g * g.g, vertexHsv.b * g.b, 0};
  return engine::Color32::fromColor(Extensions::ColorExts::HSVToRGB(hsv));
}
}  // namespace

void GradientBase::ModifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  PooledList pooled;
  auto& list = *pooled.list;
  vh.getUIVertexStream(list);
  ModifyVertices(list);
  // The stream is already copied out; without this the recoloured triangles would be added on top
  // of the old ones.
  vh.clear();
  vh.addUIVertexTriangleStream(list);
}

void GradientBase::setAllDirty() const {
  if (auto* g = graphic()) g->setAllDirty();
}

void GradientBase::fields(engine::FieldVisitor& v) {
  // "type" names the component in data files, so the gradient's axis is stored as "gradientType".
  v.field("gradientType", type);
  v.field("useGraphicAlpha", useGraphicAlpha);
}

void GradientSimple::setAlpha(float alpha) {
  const float clamped = std::clamp(alpha, 0.0f, 1.0f);
  // An alpha of 0.2 gives 51, and anything above 1 gives 255.
  const std::uint8_t a = Extensions::FloatExts::roundToByteClamped(0.0f + (255.0f - 0.0f) * clamped);
  topColor.a = a;
  bottomColor.a = a;
  // Only vertex colours changed, so the vertices alone are marked dirty, not the whole graphic as
  // in setAllDirty.
  if (auto* g = graphic()) g->setVerticesDirty();
}

void GradientSimple::ModifyVertices(std::vector<engine::UIVertex>& vertices) {
  const auto top = topColor, bottom = bottomColor;
  // The vertex colour is ignored here, but with useGraphicAlpha the helper still multiplies in the
  // vertex's alpha.
  GradientHelper::modifyVertices(
      vertices, [top, bottom](engine::Color32, float t) { return GradientHelper::lerp(bottom, top, t); },
      type, useGraphicAlpha);
}

void GradientSimple::fields(engine::FieldVisitor& v) {
  GradientBase::fields(v);
  v.field("topColor", topColor);
  v.field("bottomColor", bottomColor);
}

void GradientMultiply::ModifyVertices(std::vector<engine::UIVertex>& vertices) {
  const auto top = topColor, bottom = bottomColor;
  GradientHelper::modifyVertices(
      vertices,
      [top, bottom](engine::Color32 c, float t) {
        const engine::Color32 g = GradientHelper::lerp(bottom, top, t);
        auto mul = [](std::uint8_t a, std::uint8_t b) {
          // The shift divides by 256, not 255, so 255 times 255 gives 254 and 128 times 255 gives
          // 127. The unsigned product is at most 65025.
          return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b) >> 8);
        };
        return engine::Color32{mul(c.r, g.r), mul(c.g, g.g), mul(c.b, g.b), mul(c.a, g.a)};
      },
      type, useGraphicAlpha);
}

void GradientMultiply::fields(engine::FieldVisitor& v) {
  GradientBase::fields(v);
  v.field("topColor", topColor);
  v.field("bottomColor", bottomColor);
}

void GradientMultiplyHSV::ModifyVertices(std::vector<engine::UIVertex>& vertices) {
  // Converted once per mesh; from here on r, g and b hold hue, saturation and value.
  const engine::Color top = Extensions::ColorExts::RGBToHSV(topColor);
  const engine::Color bottom = Extensions::ColorExts::RGBToHSV(bottomColor);
  GradientHelper::modifyVertices(
      vertices,
      [top, bottom](engine::Color32 c, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // Hue is lerped as a plain number: halfway between 0.9 and 0.1 is 0.5, not the short way
        // round the colour wheel.
        const engine::Color g{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                              bottom.b + (top.b - bottom.b) * t, 0};
        return hsvResult(Extensions::ColorExts::RGBToHSV(c.toColor()), g);
      },
      type, useGraphicAlpha);
}

void GradientMultiplyHSV::fields(engine::FieldVisitor& v) {
  GradientBase::fields(v);
  v.field("topColor", topColor);
  v.field("bottomColor", bottomColor);
}

// Only the concrete gradients are registered; GradientBase leaves the vertices as they are.
ENGINE_COMPONENT(GradientSimple);
ENGINE_COMPONENT(GradientMultiply);
ENGINE_COMPONENT(GradientMultiplyHSV);

}  // namespace com::quillbeam::WrenLib::Components::ui
