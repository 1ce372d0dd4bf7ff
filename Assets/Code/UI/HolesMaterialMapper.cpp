#include "Assets/Code/UI/HolesMaterialMapper.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"

namespace Assets::Code::Screens::ScreenElements {

namespace {
[[maybe_unused]] const bool registered =
    engine::registerComponentType<HolesMaterialMapper>("HolesMaterialMapper");

float offsetOn(float scale, float c, float holeSize, float bgSize) {
  const float d = holeSize - bgSize;
  return d == 0 ? 0 : (scale - 1) * c / d;
}
}  // namespace

HolesMaterialMapper::Mapping HolesMaterialMapper::map(engine::Vector2 hole, engine::Vector2 position,
                                                      engine::Vector2 bg) {
  const engine::Vector2 scale{hole.x == 0 ? 0 : bg.x / hole.x, hole.y == 0 ? 0 : bg.y / hole.y};
  const engine::Vector2 c{position.x + bg.x / 2 - hole.x / 2, position.y + bg.y / 2 - hole.y / 2};
  return {{offsetOn(scale.x, c.x, hole.x, bg.x), offsetOn(scale.y, c.y, hole.y, bg.y)}, scale};
}

void HolesMaterialMapper::awake() {
  if (auto* tint = tintBackground.get()) {
    tintRectTransform_ = dynamic_cast<engine::RectTransform*>(&tint->sceneObject().transform());
    if (holeMaterial) {
      material_ = std::make_shared<engine::Material>(*holeMaterial);
      tint->setMaterial(material_);
    }
  }
}

void HolesMaterialMapper::drawHoles() {
  const auto* tint = tintRectTransform_.get();
  if (!tint || !material_) return;
  const engine::Vector2 bg = tint->rect().size();
  drawHole(FIRST_TEXTURE, _firstHolePos, bg);
  drawHole(SECOND_TEXTURE, _secondHolePos, bg);
}

void HolesMaterialMapper::drawHole(const char* textureName,
                                   const engine::Handle<engine::RectTransform>& holeH, engine::Vector2 bg) {
  const auto* hole = holeH.get();
  if (!hole) return;
  if (!hole->sceneObject().activeSelf()) {
    material_->setTextureOffset(textureName, {0, 0});
    material_->setTextureScale(textureName, {0, 0});
    return;
  }
  const engine::Vector3 s = hole->localScale();
  const engine::Vector2 size{hole->rect().width * s.x, hole->rect().height * s.y};
  const engine::Vector3 p = hole->localPosition();
  const Mapping m = map(size, {p.x, p.y}, bg);
  material_->setTextureOffset(textureName, m.offset);
  material_->setTextureScale(textureName, m.scale);
}

void HolesMaterialMapper::fields(engine::FieldVisitor& v) {
  v.field("_firstHolePos", _firstHolePos);
  v.field("_secondHolePos", _secondHolePos);
  engine::assetField(v, "holeMaterial", holeMaterial);
  v.field("tintBackground", tintBackground);
}

}  // namespace Assets::Code::Screens::ScreenElements
