// HolesMaterialMapper: a tint over the screen with two see-through holes (tutorial highlights). The
// tint image gets its own copy of the hole material; every frame each hole's rect is mapped, against the
// tint's rect, to the offset and scale of one texture of that material ("_MainTex" for the first hole,
// "_SecondTex" for the second). An inactive hole gets offset and scale (0, 0).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/BaseMeshEffect.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::ScreenElements {

class HolesMaterialMapper : public engine::Component {
 public:
  static constexpr const char* FIRST_TEXTURE = "_MainTex";
  static constexpr const char* SECOND_TEXTURE = "_SecondTex";

  engine::Handle<engine::RectTransform> _firstHolePos;
  engine::Handle<engine::RectTransform> _secondHolePos;
  std::shared_ptr<engine::Material> holeMaterial;  // the template, copied per component
  engine::Handle<engine::Image> tintBackground;

  const engine::Handle<engine::RectTransform>& firstHolePos() const { return _firstHolePos; }
  const engine::Handle<engine::RectTransform>& secondHolePos() const { return _secondHolePos; }
  const std::shared_ptr<engine::Material>& material() const { return material_; }

  // A hole's texture offset and scale against the tint rect of size `bg`: the hole's rect size times its
  // local scale, its local position taken as it is. A size equal to the tint's on an axis gives offset 0
  // there (the mapping has no solution).
  struct Mapping {
    engine::Vector2 offset, scale;
  };
  static Mapping map(engine::Vector2 holeSize, engine::Vector2 holeLocalPosition, engine::Vector2 bg);

  void awake() override;
  void onEnable() override { drawHoles(); }
  void update() override { drawHoles(); }
  void fields(engine::FieldVisitor& v) override;

 private:
  void drawHoles();
  void drawHole(const char* textureName, const engine::Handle<engine::RectTransform>& hole,
                engine::Vector2 bg);

  std::shared_ptr<engine::Material> material_;
  engine::Handle<engine::RectTransform> tintRectTransform_;
};

// HolesTintCut: the holes' shader, on the tint image beside its HolesMaterialMapper. The tint's mesh loses
// the rects where the material's "_MainTex" and "_SecondTex" lie over the tint (their texture coordinates
// 0..1), so what is under a hole shows through. A texture of scale 0, or one the mapper never set, cuts
// nothing.
class HolesTintCut : public engine::BaseMeshEffect {
 public:
  void modifyMesh(engine::VertexHelper& vh) override;
  // The mesh is built again when a hole has moved or changed.
  void lateUpdate() override;

  // The hole of one texture in the tint's texture coordinates (0..1 over the tint), when it has one.
  static bool holeOf(const engine::Material& material, const char* textureName, engine::Rect& uvHole);

 private:
  std::array<engine::Rect, 2> cut_{};
  std::array<bool, 2> cutSome_{};
};

}  // namespace Assets::Code::Screens::ScreenElements
