/*
 * Draws a UI image with two additions to the base Image: edges that fade to transparent, and a pie
 * slice with its own start angle and arc. The extended type and fill method live here, and
 * syncBase() gives the base the nearest values it knows, so it must run after either one changes.
 * When the mesh is built, the added shapes are generated here and everything else goes to the
 * base. Loading applies the stored values through the same state and ends by marking everything
 * dirty.
 */
#include "Assets/Vendor/WrenLib/Components/ui/CustomImage.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Mathf.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

namespace {
// Values 0 to 3 are cast straight to the base Image::Type, so they must keep matching it; the
// added types start at 100.
constexpr engine::EnumEntry kTypes[] = {{"Simple", 0},
                                        {"Sliced", 1},
                                        {"Tiled", 2},
                                        {"Filled", 3},
                                        {"TransparentEdgesBoth", 100},
                                        {"TransparentEdgesLeft", 101},
                                        {"TransparentEdgesRight", 102}};
constexpr engine::EnumEntry kFillMethods[] = {{"Horizontal", 0}, {"Vertical", 1},  {"Radial90", 2},
                                              {"Radial180", 3},  {"Radial360", 4}, {"PieSlice", 100}};

// Methods 0 to 4 can be cast to the base enum; PieSlice (100) can't.
bool isStandard(CustomImage::FillMethod m) {
  return static_cast<std::int32_t>(m) <= 4;
}

// Four corners in the order bottom-left, top-left, top-right, bottom-right, each with its own colour;
// triangles (0, 1, 2) and (2, 3, 0).
void addColoredQuad(engine::VertexHelper& vh, engine::Vector2 min, engine::Vector2 max,
                    const std::array<engine::Color32, 4>& colors, engine::Vector2 uvMin,
                    engine::Vector2 uvMax) {
  // Indices are relative to the vertices already present, so several quads can share one helper.
  const int start = vh.currentVertCount();
  vh.addVert({min.x, min.y, 0}, colors[0], {uvMin.x, uvMin.y});
  vh.addVert({min.x, max.y, 0}, colors[1], {uvMin.x, uvMax.y});
  vh.addVert({max.x, max.y, 0}, colors[2], {uvMax.x, uvMax.y});
  vh.addVert({max.x, min.y, 0}, colors[3], {uvMax.x, uvMin.y});
  vh.addTriangle(start, start + 1, start + 2);
  vh.addTriangle(start + 2, start + 3, start);
}
}  // namespace

// The argument only selects the overload; its value is not used.
std::span<const engine::EnumEntry> enumEntries(CustomImage::Type) {
  return kTypes;
}
std::span<const engine::EnumEntry> enumEntries(CustomImage::FillMethod) {
  return kFillMethods;
}

void CustomImage::syncBase() {
  // Transparent edges draw themselves; as tiled the base maps hit-test points by repetition.
  Image::setType(isTransparentEdges(m_Type) ? Image::Type::Tiled : static_cast<Image::Type>(m_Type));
  // The origin is read before the base method changes and written back after it, so it survives
  // whatever that setter does to it.
  const int origin = fillOrigin();
  Image::setFillMethod(isStandard(m_FillMethod) ? static_cast<Image::FillMethod>(m_FillMethod)
                                                : Image::FillMethod::Radial360);
  Image::setFillOrigin(origin);
}

void CustomImage::setType(Type t) {
  if (t == m_Type) return;
  m_Type = t;
  syncBase();
  setVerticesDirty();
}

void CustomImage::setFillMethod(FillMethod m) {
  if (m == m_FillMethod) return;
  m_FillMethod = m;
  // Origins mean different things per method: 3 is valid for a radial fill but not for Horizontal.
  // Reset it before syncBase(), which would otherwise carry the old one over.
  Image::setFillOrigin(0);
  syncBase();
  setVerticesDirty();
}

void CustomImage::setSpritePixelsPerUnit(float percent) {
  // The value is a percentage: 100 gives a multiplier of 1, 50 gives 0.5.
  m_SpritePixelsPerUnit = percent;
  setPixelsPerUnitMultiplier(percent / 100.0f);
}

float CustomImage::preferredWidth() const {
  // The base believes this type is Tiled, so the size is worked out here from the sprite: a rect
  // 200 wide at 2 pixels per unit prefers 100.
  if (isTransparentEdges(m_Type) && activeSprite()) return activeSprite()->rect().width / pixelsPerUnit();
  return Image::preferredWidth();
}

float CustomImage::preferredHeight() const {
  if (isTransparentEdges(m_Type) && activeSprite()) return activeSprite()->rect().height / pixelsPerUnit();
  return Image::preferredHeight();
}

void CustomImage::onPopulateMesh(engine::VertexHelper& vh) {
  // The pie slice reads the sprite's UVs without checking, so a missing sprite has to be handled
  // before the switch.
  if (!activeSprite()) {
    Image::onPopulateMesh(vh);
    return;
  }
  switch (m_Type) {
    case Type::TransparentEdgesBoth:
      generateTransparentEdges(vh, true, true);
      return;
    case Type::TransparentEdgesLeft:
      generateTransparentEdges(vh, true, false);
      return;
    case Type::TransparentEdgesRight:
      generateTransparentEdges(vh, false, true);
      return;
    case Type::Filled:
      // The other fill methods were already passed to the base by syncBase(), which draws them
      // below.
      if (m_FillMethod == FillMethod::PieSlice) {
        generatePieSlice(vh);
        return;
      }
      break;
    default:
      break;
  }
  Image::onPopulateMesh(vh);
}

// Here the fill amount is the share of the size taken by each edge band, not how much of the image
// shows. With x from 0 to 200 and a fill of 0.25, the bands are 0 to 50 and 150 to 200, with a
// plain middle quad between. A side that doesn't fade keeps its band at full colour. Fill methods
// other than Horizontal and Vertical add no quads.
void CustomImage::generateTransparentEdges(engine::VertexHelper& vh, bool fadeLeft, bool fadeRight) {
  const engine::Vector4 d = drawingDimensions(false);
  const float x0 = d.x, y0 = d.y, x1 = d.z, y1 = d.w;
  const engine::Color32 c = engine::Color32::fromColor(color());
  engine::Color32 l = c, r = c;
  // Only alpha drops to zero; the colour stays, so the blend across the band doesn't darken.
  if (fadeLeft) l.a = 0;
  if (fadeRight) r.a = 0;
  const float a = fillAmount();
  if (m_FillMethod == FillMethod::Horizontal) {
    const float m = (x1 - x0) * a;
    addColoredQuad(vh, {x0, y0}, {x0 + m, y1}, {l, l, c, c}, {0, 0}, {a, 1});
    addColoredQuad(vh, {x0 + m, y0}, {x1 - m, y1}, {c, c, c, c}, {a, 0}, {1 - a, 1});
    addColoredQuad(vh, {x1 - m, y0}, {x1, y1}, {c, c, r, r}, {1 - a, 0}, {1, 1});
  } else if (m_FillMethod == FillMethod::Vertical) {
    const float m = (y1 - y0) * a;
    // In a vertical fade the left flag acts on the bottom edge and the right flag on the top edge.
    addColoredQuad(vh, {x0, y0}, {x1, y0 + m}, {l, c, c, l}, {0, 0}, {1, a});
    addColoredQuad(vh, {x0, y0 + m}, {x1, y1 - m}, {c, c, c, c}, {0, a}, {1, 1 - a});
    addColoredQuad(vh, {x0, y1 - m}, {x1, y1}, {c, r, r, c}, {0, 1 - a}, {1, 1});
  }
}

void CustomImage::generatePieSlice(engine::VertexHelper& vh) {
  const float a = fillAmount();
  // Like every filled image, nothing below a fill of 0.001; then nothing for a negligible arc.
  if (a < 0.001f) return;
  // The fill amount scales the arc, while the offset stays fixed: an angle of 180 at fill 0.5
  // sweeps 90 degrees.
  const float sweep = pieSliceAngle * a;
  if (sweep < 0.001f) return;
  const float end = pieSliceOffset + sweep;
  const float endInQuarter = std::fmod(end, 90.0f);
  // Both limits are measured in quarter turns, the end from the origin and the start backwards
  // from the full turn. Offset 30 with a sweep of 90 ends at 120, so endQ is 1.33 and startQ is
  // 3.67.
  const float endQ = std::fmod(end, 360.0f) / 360.0f * 4.0f;
  const float startQ = (360.0f - pieSliceOffset) / 360.0f * 4.0f;

  const engine::Vector4 v = drawingDimensions(preserveAspect());
  const engine::Vector4 outer = activeSprite()->outerUV();
  const engine::Color32 c = engine::Color32::fromColor(color());
  const bool d = fillClockwise();
  using engine::Mathf::lerp;

  for (int q = 0; q < 4; ++q) {
    // Quadrant q: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    const float fx0 = q < 2 ? 0.0f : 0.5f, fx1 = q < 2 ? 0.5f : 1.0f;
    const float fy0 = (q == 0 || q == 3) ? 0.0f : 0.5f, fy1 = (q == 0 || q == 3) ? 0.5f : 1.0f;
    const float px0 = lerp(v.x, v.z, fx0), px1 = lerp(v.x, v.z, fx1);
    const float py0 = lerp(v.y, v.w, fy0), py1 = lerp(v.y, v.w, fy1);
    const float tx0 = lerp(outer.x, outer.z, fx0), tx1 = lerp(outer.x, outer.z, fx1);
    const float ty0 = lerp(outer.y, outer.w, fy0), ty1 = lerp(outer.y, outer.w, fy1);
    std::array<engine::Vector2, 4> xy{engine::Vector2{px0, py0}, engine::Vector2{px0, py1},
                                      engine::Vector2{px1, py1}, engine::Vector2{px1, py0}};
    std::array<engine::Vector2, 4> uv{engine::Vector2{tx0, ty0}, engine::Vector2{tx0, ty1},
                                      engine::Vector2{tx1, ty1}, engine::Vector2{tx1, ty0}};

    // r is the quadrant's place counted clockwise from the fill origin, so changing the origin
    // only rotates which quadrant gets which cut.
    const int r = (q + fillOrigin()) % 4;
    const int k = (q + 2) % 4;  // the image's centre
    // Each cut is the share of this quadrant kept from one side. For endQ 1.33 and startQ 3.67,
    // clockwise, place 0 gets end 1 and start 0.67, place 1 gets end 0.33 and start 1, and places
    // 2 and 3 get end 0: together one quarter turn.
    const float endCut = engine::Mathf::clamp01(endQ - static_cast<float>(d ? r : 3 - r));
    const float startCut = engine::Mathf::clamp01(startQ - static_cast<float>(d ? 3 - r : r));

    if (end < 360.0f) {
      bool kept;
      // Both cuts work on the same corners, and the half of the quarter where the end lies decides
      // which goes first. An end of 120 leaves 30, so the start is cut first.
      if (endInQuarter < 45.0f)
        kept = radialCut(xy, uv, startCut, !d, k) && radialCut(xy, uv, endCut, d, k);
      else
        kept = radialCut(xy, uv, endCut, d, k) && radialCut(xy, uv, startCut, !d, k);
      if (kept) Image::addQuad(vh, xy, c, uv);
    } else {
      // Past the full turn: the part before the end and the part after the start, each on its own.
      auto xy2 = xy;
      // One quadrant can hold both parts, so each needs uncut corners. Offset 80 with a sweep of
      // 300 ends at 380, leaving 0 to 20 and 80 to 90 in the first quadrant.
      auto uv2 = uv;
      if (radialCut(xy, uv, endCut, d, k)) Image::addQuad(vh, xy, c, uv);
      if (radialCut(xy2, uv2, startCut, !d, k)) Image::addQuad(vh, xy2, c, uv2);
    }
  }
}

void CustomImage::fields(engine::FieldVisitor& v) {
  MaskableGraphic::fields(v);
  std::shared_ptr<engine::Sprite> spriteValue = sprite();
  // An override equal to the sprite is passed on as null, so only a real override is stored.
  std::shared_ptr<engine::Sprite> overrideValue = overrideSprite() != sprite() ? overrideSprite() : nullptr;
  engine::assetField(v, "m_Sprite", spriteValue);
  engine::assetField(v, "m_OverrideSprite", overrideValue);
  Type typeValue = m_Type;
  v.field("m_Type", typeValue, kTypes);
  bool preserve = preserveAspect(), center = fillCenter(), clockwise = fillClockwise();
  v.field("m_PreserveAspect", preserve);
  v.field("m_FillCenter", center);
  FillMethod method = m_FillMethod;
  v.field("m_FillMethod", method, kFillMethods);
  float amount = fillAmount();
  v.field("m_FillAmount", amount);
  v.field("m_FillClockwise", clockwise);
  std::int32_t origin = fillOrigin();
  v.field("m_FillOrigin", origin);
  v.field("m_AlphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
  v.field("pieSliceOffset", pieSliceOffset);
  v.field("pieSliceAngle", pieSliceAngle);
  float ppu = m_SpritePixelsPerUnit;
  v.field("spritePixelsPerUnit", ppu);
  // Everything above went through local copies, so a visitor that only writes leaves the image
  // unchanged.
  if (!v.reading()) return;

  setSprite(spriteValue);
  setOverrideSprite(overrideValue);
  // Assigned directly because setFillMethod() would reset the origin and both setters would sync
  // the base before all values are in place.
  m_Type = typeValue;
  m_FillMethod = method;
  setPreserveAspect(preserve);
  setFillCenter(center);
  setFillClockwise(clockwise);
  setFillAmount(amount);  // clamped to [0, 1]
  // An origin the method does not have becomes 0.
  const int maxOrigin = (method == FillMethod::Horizontal || method == FillMethod::Vertical) ? 1 : 3;
  if (origin < 0 || origin > maxOrigin) origin = 0;
  Image::setFillOrigin(origin);
  // Must follow the origin, which it reads back and keeps while it passes the type and method on.
  syncBase();
  setSpritePixelsPerUnit(ppu);
  setAllDirty();
}

namespace {
[[maybe_unused]] const bool customImageRegistered = engine::registerComponentType<CustomImage>("CustomImage");
}

}  // namespace com::quillbeam::WrenLib::Components::ui
