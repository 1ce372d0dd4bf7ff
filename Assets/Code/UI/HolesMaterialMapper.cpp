/*
 * Cuts two moving holes out of a tint image, with a material as the link between two components.
 * The mapper copies the template material in awake, gives the copy to the tint, and on enable and
 * in update writes the holes' positions into it as texture offsets and scales. The cutter reads
 * those values back from the graphic's material, marks the graphic dirty in lateUpdate when they
 * differ from the last ones seen, and replaces the tint's mesh with the pieces around the holes. A
 * scale of zero is the agreed sign for no hole.
 */
#include "Assets/Code/UI/HolesMaterialMapper.hpp"

#include <algorithm>

#include "Assets/Code/UI/HolePieces.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/ui/Graphic.hpp"

namespace Assets::Code::Screens::ScreenElements {

namespace {
// The second type is registered only if the first registration returns true.
[[maybe_unused]] const bool registered =
    engine::registerComponentType<HolesMaterialMapper>("HolesMaterialMapper") &&
    engine::registerComponentType<HolesTintCut>("HolesTintCut");

// Gives the texture offset on one axis, where c is the distance from the tint's low edge to the
// hole's low edge when both are centred on their pivots. With a tint of 100, a hole of 20 and
// position 10, the scale is 5, c is 10 + 50 - 10 = 50, and the offset is 4 * 50 / -80 = -2.5.
float offsetOn(float scale, float c, float holeSize, float bgSize) {
  const float d = holeSize - bgSize;
  return d == 0 ? 0 : (scale - 1) * c / d;
}
}  // namespace

HolesMaterialMapper::Mapping HolesMaterialMapper::map(engine::Vector2 hole, engine::Vector2 position,
                                                      engine::Vector2 bg) {
  // A hole without size would divide by zero; its scale becomes 0, which holeOf reads as no hole.
  const engine::Vector2 scale{hole.x == 0 ? 0 : bg.x / hole.x, hole.y == 0 ? 0 : bg.y / hole.y};
  const engine::Vector2 c{position.x + bg.x / 2 - hole.x / 2, position.y + bg.y / 2 - hole.y / 2};
  return {{offsetOn(scale.x, c.x, hole.x, bg.x), offsetOn(scale.y, c.y, hole.y, bg.y)}, scale};
}

void HolesMaterialMapper::awake() {
  if (auto* tint = tintBackground.get()) {
    // With a transform of another kind the cast gives null, and drawHoles then does nothing.
    tintRectTransform_ = dynamic_cast<engine::RectTransform*>(&tint->sceneObject().transform());
    if (holeMaterial) {
      // The offsets change at run time, so they go into a copy and the template keeps its own
      // values.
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
  // An unset hole leaves its texture's values in the material as they were.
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

bool HolesTintCut::holeOf(const engine::Material& material, const char* textureName, engine::Rect& uvHole) {
  const engine::TextureSlot* slot = material.properties().texture(textureName);
  if (slot == nullptr || slot->scale.x == 0 || slot->scale.y == 0) return false;
  // The texture's coordinate is uv * scale + offset: it runs 0..1 over the hole.
  const float u0 = -slot->offset.x / slot->scale.x, u1 = (1 - slot->offset.x) / slot->scale.x;
  // Solves for the coordinates where the texture reads 0 and 1: scale 5 and offset -2.5 give 0.5
  // and 0.7.
  const float v0 = -slot->offset.y / slot->scale.y, v1 = (1 - slot->offset.y) / slot->scale.y;
  // A negative scale, as from a mirrored hole, swaps the two ends, so they are put in order here.
  uvHole = engine::Rect::minMax(std::min(u0, u1), std::min(v0, v1), std::max(u0, u1), std::max(v0, v1));
  return true;
}

void HolesTintCut::modifyMesh(engine::VertexHelper& vh) {
  const engine::Graphic* g = graphic();
  const auto& material = g ? g->explicitMaterial() : nullptr;
  if (!material || vh.vertices().empty()) return;
  // The tint as one rect: its corners' positions and texture coordinates.
  const auto& vs = vh.vertices();
  // Starting from the first vertex instead of zero gives true bounds for a tint that lies away
  // from the origin.
  float x0 = vs[0].position.x, x1 = x0, y0 = vs[0].position.y, y1 = y0;
  float u0 = vs[0].uv0.x, u1 = u0, v0 = vs[0].uv0.y, v1 = v0;
  for (const auto& v : vs) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    u0 = std::min(u0, v.uv0.x), u1 = std::max(u1, v.uv0.x);
    v0 = std::min(v0, v.uv0.y), v1 = std::max(v1, v.uv0.y);
  }
  // A texture range without extent would divide by zero in the mappings below, so the mesh stays
  // whole.
  if (u1 == u0 || v1 == v0) return;
  // Carries a texture coordinate over to a mesh position: with x from -50 to 50 and u from 0 to 1,
  // a hole at 0.5..0.7 lands on 0..20.
  const auto toX = [&](float u) { return x0 + (u - u0) / (u1 - u0) * (x1 - x0); };
  const auto toY = [&](float v) { return y0 + (v - v0) / (v1 - v0) * (y1 - y0); };
  std::vector<engine::Rect> holes;
  for (const char* name : {HolesMaterialMapper::FIRST_TEXTURE, HolesMaterialMapper::SECOND_TEXTURE}) {
    engine::Rect uv;
    if (holeOf(*material, name, uv))
      holes.push_back(engine::Rect::minMax(toX(uv.xMin()), toY(uv.yMin()), toX(uv.xMax()), toY(uv.yMax())));
  }
  if (holes.empty()) return;
  // The colour is copied before the mesh is cleared, since the vertices read here may be the
  // helper's own.
  const engine::Color32 c = vs[0].color;
  // The way back, for the corners of the pieces. A tint of zero width or height yields no pieces,
  // so these divisions are not reached then.
  const auto toU = [&](float x) { return u0 + (x - x0) / (x1 - x0) * (u1 - u0); };
  const auto toV = [&](float y) { return v0 + (y - y0) / (y1 - y0) * (v1 - v0); };
  const auto pieces = UI::piecesAround(engine::Rect::minMax(x0, y0, x1, y1), holes);
  vh.clear();
  for (const auto& r : pieces)
    UI::addPiece(vh, r, c, {toU(r.xMin()), toV(r.yMin())}, {toU(r.xMax()), toV(r.yMax())});
}

void HolesTintCut::lateUpdate() {
  const engine::Graphic* g = graphic();
  const auto& material = g ? g->explicitMaterial() : nullptr;
  if (!material) return;
  bool changed = false;
  const char* names[2] = {HolesMaterialMapper::FIRST_TEXTURE, HolesMaterialMapper::SECOND_TEXTURE};
  for (std::size_t i = 0; i < 2; ++i) {
    engine::Rect uv;
    const bool some = holeOf(*material, names[i], uv);
    // The flags start as false, so a hole present on the first pass counts as a change. The rect
    // is compared only when there is a hole, because otherwise it holds no result.
    if (some != cutSome_[i] || (some && !(uv == cut_[i]))) changed = true;
    cutSome_[i] = some;
    cut_[i] = uv;
  }
  if (changed) setGraphicDirty();
}

}  // namespace Assets::Code::Screens::ScreenElements
