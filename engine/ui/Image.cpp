/*
 * Turns a sprite and its display settings into mesh quads, and answers layout size queries and
 * alpha-based pointer tests from the same sprite. Setters store a value and mark the graphic dirty
 * when it has changed; onPopulateMesh then picks one generator by type, and the generators emit
 * their geometry through addQuad. Positions and texture coordinates are cut side by side with the
 * same fractions, so partial fills and clipped tiles crop the picture instead of squeezing it.
 * pixelsPerUnit() is the shared conversion from sprite pixels to canvas units, and mapCoordinate
 * goes the other way for hit tests, from a point in the rect back to a sprite pixel. Values loaded
 * through fields() bypass the setters, so their ranges are applied again there.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteField.hpp"
#include "engine/render/SpriteSheet.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {

namespace {

// The numbers must match the enumerators in Image.hpp, since fields() uses these tables to pair
// names with type_ and fillMethod_.
const EnumEntry kTypes[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
const EnumEntry kFillMethods[] = {
    {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}};

// Upper bound for the vertices of one tiled mesh. At four vertices per quad it allows 16250 quads;
// generateTiledSprite enlarges its tiles until the count fits.
constexpr int kMaxVertices = 65000;

// Lets per-axis loops index vector components. In a border vector (left, bottom, right, top),
// index `axis` is the low side and `axis + 2` the high side of the same axis.
float& at(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float at(const Vector4& v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w;
}
float& at(Vector4& v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w;
}

// Moves the corners of a quad so that only the wedge on one side of a ray from `corner` remains.
// cos and sin describe the ray's angle from the horizontal edge at that corner; without invert the
// part next to the horizontal edge stays, with invert the part next to the vertical edge. The
// larger of the two is scaled to 1, which puts the ray's end on the quad's far border, and the
// other becomes the lerp fraction along it. Because fractions are used, 45 degrees follows the
// diagonal even in a quad that is not square.
void radialCutPoints(std::array<Vector2, 4>& xy, float cos, float sin, bool invert, int corner) {
  const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
  // At odd corners the next corner in order is the horizontal neighbour, at even corners the
  // vertical one. The two branches therefore do the same work with i1 and i3 in exchanged roles.
  if ((corner & 1) == 1) {
    if (sin > cos) {
      cos /= sin;
      sin = 1;
      if (invert) {
        // The ray leaves through the side opposite the horizontal edge, so two corners collapse
        // onto one point and the quad becomes a triangle.
        xy[i1].x = Mathf::lerp(xy[i0].x, xy[i2].x, cos);
        xy[i2].x = xy[i1].x;
      }
    } else if (cos > sin) {
      sin /= cos;
      cos = 1;
      if (!invert) {
        xy[i2].y = Mathf::lerp(xy[i0].y, xy[i2].y, sin);
        xy[i3].y = xy[i2].y;
      }
    } else {
      cos = 1;
      sin = 1;
    }
    if (!invert) {
      xy[i3].x = Mathf::lerp(xy[i0].x, xy[i2].x, cos);
    } else {
      xy[i1].y = Mathf::lerp(xy[i0].y, xy[i2].y, sin);
    }
  } else {
    if (cos > sin) {
      sin /= cos;
      cos = 1;
      if (!invert) {
        xy[i1].y = Mathf::lerp(xy[i0].y, xy[i2].y, sin);
        xy[i2].y = xy[i1].y;
      }
    } else if (sin > cos) {
      cos /= sin;
      sin = 1;
      if (invert) {
        xy[i2].x = Mathf::lerp(xy[i0].x, xy[i2].x, cos);
        xy[i3].x = xy[i2].x;
      }
    } else {
      cos = 1;
      sin = 1;
    }
    if (invert) {
      xy[i3].y = Mathf::lerp(xy[i0].y, xy[i2].y, sin);
    } else {
      xy[i1].x = Mathf::lerp(xy[i0].x, xy[i2].x, cos);
    }
  }
}

}  // namespace

// The sprite affects the texture and the preferred sizes as well as the vertices, hence
// setAllDirty rather than setVerticesDirty.
void Image::setSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  setAllDirty();
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> s) {
  if (s == overrideSprite_) return;
  overrideSprite_ = std::move(s);
  setAllDirty();
}

void Image::setType(Type t) {
  if (t == type_) return;
  type_ = t;
  setVerticesDirty();
}
void Image::setPreserveAspect(bool b) {
  if (b == preserveAspect_) return;
  preserveAspect_ = b;
  setVerticesDirty();
}
void Image::setFillCenter(bool b) {
  if (b == fillCenter_) return;
  fillCenter_ = b;
  setVerticesDirty();
}
void Image::setFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  // Origins mean different things per method, and the linear fills know only 0 and 1. Code that
  // sets both must set the method first, or its origin is lost here.
  fillOrigin_ = 0;
  setVerticesDirty();
}
void Image::setFillAmount(float f) {
  // Clamping before the comparison keeps repeated out-of-range calls from dirtying the mesh: 1.5
  // becomes 1, which equals an already full amount.
  f = Mathf::clamp01(f);
  if (f == fillAmount_) return;
  fillAmount_ = f;
  setVerticesDirty();
}
void Image::setFillClockwise(bool b) {
  if (b == fillClockwise_) return;
  fillClockwise_ = b;
  setVerticesDirty();
}
void Image::setFillOrigin(int o) {
  if (o == fillOrigin_) return;
  fillOrigin_ = o;
  setVerticesDirty();
}
void Image::setPixelsPerUnitMultiplier(float m) {
  // The lower limit keeps this factor from making pixelsPerUnit() zero, which other methods divide
  // by.
  m = std::max(0.01f, m);
  if (m == ppuMultiplier_) return;
  ppuMultiplier_ = m;
  setAllDirty();
}

// Gives sprite pixels per canvas unit. A sprite with 100 pixels per unit on a canvas with
// reference 100 and a multiplier of 2 gives 2, so 64 pixels cover 32 units. Without a sprite or
// canvas, or with a reference that is not positive, 100 stands in for the absent value.
float Image::pixelsPerUnit() const {
  const float spritePpu = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit : 100.0f;
  return spritePpu / (reference > 0 ? reference : 100.0f) * ppuMultiplier_;
}

bool Image::hasBorder() const {
  if (!activeSprite()) return false;
  const Vector4 b = activeSprite()->border();
  return b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0;
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
  if (activeSprite() && activeSprite()->texture()) return activeSprite()->texture();
  return MaskableGraphic::mainTexture();
}

void Image::setNativeSize() {
  if (!activeSprite()) return;
  const float ppu = pixelsPerUnit();
  const Rect r = activeSprite()->rect();
  RectTransform& rt = rectTransform();
  // With both anchors at one point the size delta is the full size; with anchors apart it would be
  // added to the span between them.
  rt.setAnchorMax(rt.anchorMin());
  rt.setSizeDelta({r.width / ppu, r.height / ppu});
  setAllDirty();
}

// Sliced and tiled images ask only for their two borders, because the middle can take any length.
// Borders of 10 and 10 pixels at one pixel per unit give 20, whatever the sprite's width.
float Image::preferredWidth() const {
  if (!activeSprite()) return 0;
  const Sprite& s = *activeSprite();
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s.border().x + s.border().z) / pixelsPerUnit();
  return s.rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  if (!activeSprite()) return 0;
  const Sprite& s = *activeSprite();
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (s.border().y + s.border().w) / pixelsPerUnit();
  return s.rect().height / pixelsPerUnit();
}

// The wider of the two shapes decides which side shrinks. A 200 x 100 sprite in a 100 x 100 rect
// has ratio 2 against 1, so the height becomes 50, and with pivot.y at 0.5 the rect moves up by
// 25. `size` needs a non-zero height, since the ratio divides by it.
void Image::preserveSpriteAspectRatio(Rect& rect, Vector2 size, Vector2 pivot) {
  const float spriteRatio = size.x / size.y;
  const float rectRatio = rect.width / rect.height;
  if (spriteRatio > rectRatio) {
    const float oldHeight = rect.height;
    rect.height = rect.width * (1.0f / spriteRatio);
    rect.y += (oldHeight - rect.height) * pivot.y;
  } else {
    const float oldWidth = rect.width;
    rect.width = rect.height * spriteRatio;
    rect.x += (oldWidth - rect.width) * pivot.x;
  }
}

// Padding is first turned into fractions of the sprite and then applied to the rect, so it scales
// with the drawn size. With 10 pixels of left padding on a 100-pixel sprite, a rect 200 wide
// starts drawing 20 units in. If a rounded sprite side is zero, the fractions stay at 0 and 1 and
// the whole rect is used.
Vector4 Image::drawingDimensions(bool shouldPreserveAspect) const {
  const Sprite* s = activeSprite().get();
  const Vector4 padding = s ? s->padding() : Vector4{};
  const Vector2 size = s ? s->rect().size() : Vector2{};
  Rect r = getPixelAdjustedRect();
  const float spriteW = std::round(size.x), spriteH = std::round(size.y);
  Vector4 v{0, 0, 1, 1};
  if (spriteW > 0 && spriteH > 0) {
    v = {padding.x / spriteW, padding.y / spriteH, (spriteW - padding.z) / spriteW,
         (spriteH - padding.w) / spriteH};
  }
  // The aspect must be fitted before the fractions are applied below, so that the padding follows
  // the shrunken rect.
  if (shouldPreserveAspect && size.sqrMagnitude() > 0.0f)
    preserveSpriteAspectRatio(r, size, rectTransform().pivot());
  return {r.x + r.width * v.x, r.y + r.height * v.y, r.x + r.width * v.z, r.y + r.height * v.w};
}

Vector4 Image::adjustedBorders(Vector4 border, const Rect& adjustedRect) const {
  const Rect original = rectTransform().rect();
  for (int axis = 0; axis <= 1; ++axis) {
    const float originalSize = axis == 0 ? original.width : original.height;
    const float adjustedSize = axis == 0 ? adjustedRect.width : adjustedRect.height;
    // Pixel adjustment may have changed the rect's size, so the borders are scaled by the same
    // ratio. A zero original size would divide by zero and skips this step.
    if (originalSize != 0) {
      const float ratio = adjustedSize / originalSize;
      at(border, axis) *= ratio;
      at(border, axis + 2) *= ratio;
    }
    const float combined = at(border, axis) + at(border, axis + 2);
    // When both borders do not fit, they shrink by a common factor and keep their proportion: 30
    // and 30 in a size of 40 are multiplied by 40/60 and become 20 each, leaving no middle.
    if (adjustedSize < combined && combined != 0) {
      const float ratio = adjustedSize / combined;
      at(border, axis) *= ratio;
      at(border, axis + 2) *= ratio;
    }
  }
  return border;
}

// Appends four vertices and two triangles that share the diagonal from corner 0 to corner 2.
// Indices start at the current vertex count, so quads can be added to a mesh that already has
// some. A cut that made two neighbouring corners coincide just leaves one triangle without area.
void Image::addQuad(VertexHelper& vh, const std::array<Vector2, 4>& xy, Color32 color,
                    const std::array<Vector2, 4>& uv) {
  const int start = vh.currentVertCount();
  for (int i = 0; i < 4; ++i) vh.addVert({xy[i].x, xy[i].y, 0}, color, uv[i]);
  vh.addTriangle(start, start + 1, start + 2);
  vh.addTriangle(start + 2, start + 3, start);
}

void Image::addQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin,
                    Vector2 uvMax) {
  addQuad(vh, {posMin, Vector2{posMin.x, posMax.y}, posMax, Vector2{posMax.x, posMin.y}}, color,
          {uvMin, Vector2{uvMin.x, uvMax.y}, uvMax, Vector2{uvMax.x, uvMin.y}});
}

// Cuts both arrays in place and with the same angle. For corner 0 with fill 0.25 and invert set,
// the angle is 0.75 * 90 = 67.5 degrees; the kept triangle runs from the corner up the left edge
// and about 0.41 of the way along the top. When this returns false the arrays are untouched and
// the caller must not draw them.
bool Image::radialCut(std::array<Vector2, 4>& xy, std::array<Vector2, 4>& uv, float fill, bool invert,
                      int corner) {
  if (fill < 0.001f) return false;
  // The fills pass fillClockwise_ as invert. A clockwise sweep starts at the vertical edge for
  // even corners but at the horizontal edge for odd ones, so the flag flips to keep the direction
  // the same at all four.
  if ((corner & 1) == 1) invert = !invert;
  if (!invert && fill > 0.999f) return true;
  float angle = Mathf::clamp01(fill);
  if (invert) angle = 1.0f - angle;
  angle *= 90.0f * Mathf::Deg2Rad;
  const float c = std::cos(angle), s = std::sin(angle);
  radialCutPoints(xy, c, s, invert, corner);
  radialCutPoints(uv, c, s, invert, corner);
  return true;
}

void Image::onPopulateMesh(VertexHelper& vh) {
  // The generators dereference activeSprite() without a check of their own, so the case without a
  // sprite has to end here.
  if (!activeSprite()) {
    MaskableGraphic::onPopulateMesh(vh);
    return;
  }
  switch (type_) {
    case Type::Simple:
      generateSimpleSprite(vh, preserveAspect_);
      break;
    case Type::Sliced:
      generateSlicedSprite(vh);
      break;
    case Type::Tiled:
      generateTiledSprite(vh);
      break;
    case Type::Filled:
      generateFilledSprite(vh, preserveAspect_);
      break;
  }
}

void Image::generateSimpleSprite(VertexHelper& vh, bool shouldPreserveAspect) {
  const Vector4 v = drawingDimensions(shouldPreserveAspect);
  const Vector4 uv = activeSprite()->outerUV();
  addQuad(vh, {v.x, v.y}, {v.z, v.w}, Color32::fromColor(color()), {uv.x, uv.y}, {uv.z, uv.w});
}

// Cuts the rect at four positions per axis and draws the cells between them as a 3 x 3 grid. A
// rect 100 wide with borders of 10 and no padding is cut at 0, 10, 90 and 100. Without borders
// there is nothing to slice and the plain stretched quad is drawn, ignoring preserveAspect.
void Image::generateSlicedSprite(VertexHelper& vh) {
  if (!hasBorder()) {
    generateSimpleSprite(vh, false);
    return;
  }
  const Sprite& s = *activeSprite();
  const Vector4 outer = s.outerUV(), inner = s.innerUV();
  const Vector4 padding = s.padding() * (1.0f / pixelsPerUnit());
  const Rect rect = getPixelAdjustedRect();
  const Vector4 border = adjustedBorders(s.border() * (1.0f / pixelsPerUnit()), rect);
  // Each entry holds an x cut and a y cut rather than a real corner: the loops combine the x of
  // one entry with the y of another. uvs must keep the same order.
  std::array<Vector2, 4> verts{Vector2{padding.x, padding.y}, Vector2{border.x, border.y},
                               Vector2{rect.width - border.z, rect.height - border.w},
                               Vector2{rect.width - padding.z, rect.height - padding.w}};
  for (auto& p : verts) p += rect.position();
  const std::array<Vector2, 4> uvs{Vector2{outer.x, outer.y}, Vector2{inner.x, inner.y},
                                   Vector2{inner.z, inner.w}, Vector2{outer.z, outer.w}};
  const Color32 c = Color32::fromColor(color());
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter_ && x == 1 && y == 1) continue;
      addQuad(vh, {verts[x].x, verts[y].y}, {verts[x + 1].x, verts[y + 1].y}, c, {uvs[x].x, uvs[y].y},
              {uvs[x + 1].x, uvs[y + 1].y});
    }
  }
}

void Image::generateTiledSprite(VertexHelper& vh) {
  const Sprite& s = *activeSprite();
  const Vector4 outer = s.outerUV(), inner = s.innerUV();
  Vector4 border = s.border();
  const Vector2 spriteSize = s.rect().size();
  const Rect rect = getPixelAdjustedRect();
  const float ppu = pixelsPerUnit();
  // The tile size needs the sprite's own borders in pixels, so it is computed before `border` is
  // replaced by the fitted borders in canvas units.
  float tileWidth = (spriteSize.x - border.x - border.z) / ppu;
  float tileHeight = (spriteSize.y - border.y - border.w) / ppu;
  border = adjustedBorders(border * (1.0f / ppu), rect);
  const Vector2 uvMin{inner.x, inner.y}, uvMax{inner.z, inner.w};
  const float xMin = border.x, xMax = rect.width - border.z;
  const float yMin = border.y, yMax = rect.height - border.w;
  // If the borders use up the sprite's whole width or height, one tile spans the inner area on
  // that axis.
  if (tileWidth <= 0) tileWidth = xMax - xMin;
  if (tileHeight <= 0) tileHeight = yMax - yMin;
  const bool bordered = hasBorder();

  // Tiles are drawn as quads of their own (texture coordinates beyond 1 would need a repeating sampler).
  auto countTiles = [&](long& w, long& h) {
    // Rounding up counts the partial last tile: an inner width of 100 with tiles of 30 needs 4
    // columns, the last one 10 wide. A negative inner size is raised to zero tiles.
    w = tileWidth > 0 ? static_cast<long>(std::ceil((xMax - xMin) / tileWidth)) : 0;
    h = tileHeight > 0 ? static_cast<long>(std::ceil((yMax - yMin) / tileHeight)) : 0;
    w = std::max(w, 0L), h = std::max(h, 0L);
    long quads = fillCenter_ ? w * h : 0;
    // Each column adds a bottom and a top strip, each row a left and a right one, and the corners
    // add four quads.
    if (bordered) quads += 2 * w + 2 * h + 4;
    return quads * 4;
  };
  long nW = 0, nH = 0;
  long nVertices = countTiles(nW, nH);
  if (nVertices > kMaxVertices) {
    Log::error("Too many sprite tiles on Image \"" + sceneObject().name() +
                   "\". The tile size will be increased. To remove the limit on the number of tiles, convert "
                   "the Sprite to an Advanced texture, remove the borders, clear the Packing tag and set the "
                   "Wrap mode to Repeat.",
               this);
    while (nVertices > kMaxVertices) {
      // The centre's tile count falls with the square of the tile size, hence the square root: at
      // four times the limit the tiles grow by 2 * 1.01. The extra percent guarantees growth in
      // each round, and the loop recounts because rounding up and the border strips do not follow
      // the square exactly.
      const float grow = std::sqrt(static_cast<float>(nVertices) / kMaxVertices) * 1.01f;
      tileWidth *= grow;
      tileHeight *= grow;
      nVertices = countTiles(nW, nH);
    }
  }
  const Color32 c = Color32::fromColor(color());
  const Vector2 pos = rect.position();
  if (fillCenter_) {
    for (long j = 0; j < nH; ++j) {
      float y1 = yMin + static_cast<float>(j) * tileHeight,
            y2 = yMin + static_cast<float>(j + 1) * tileHeight;
      Vector2 clipped = uvMax;
      if (y2 > yMax) {
        // Cuts the texture by the fraction of the tile that still fits. A tile of 30 with 10 left
        // shows a third of its texture height, at full scale.
        clipped.y = uvMin.y + (uvMax.y - uvMin.y) * (yMax - y1) / (y2 - y1);
        y2 = yMax;
      }
      for (long i = 0; i < nW; ++i) {
        float x1 = xMin + static_cast<float>(i) * tileWidth,
              x2 = xMin + static_cast<float>(i + 1) * tileWidth;
        clipped.x = uvMax.x;
        if (x2 > xMax) {
          clipped.x = uvMin.x + (uvMax.x - uvMin.x) * (xMax - x1) / (x2 - x1);
          x2 = xMax;
        }
        addQuad(vh, Vector2{x1, y1} + pos, Vector2{x2, y2} + pos, c, uvMin, clipped);
      }
    }
  }
  // The strips use the same tile steps and clipping as the centre, so their pattern lines up with
  // it. Across their width they run between the outer and inner texture coordinates.
  if (bordered) {
    for (long j = 0; j < nH; ++j) {
      float y1 = yMin + static_cast<float>(j) * tileHeight,
            y2 = yMin + static_cast<float>(j + 1) * tileHeight;
      Vector2 clipped = uvMax;
      if (y2 > yMax) {
        clipped.y = uvMin.y + (uvMax.y - uvMin.y) * (yMax - y1) / (y2 - y1);
        y2 = yMax;
      }
      addQuad(vh, Vector2{0, y1} + pos, Vector2{xMin, y2} + pos, c, {outer.x, uvMin.y}, {uvMin.x, clipped.y});
      addQuad(vh, Vector2{xMax, y1} + pos, Vector2{rect.width, y2} + pos, c, {uvMax.x, uvMin.y},
              {outer.z, clipped.y});
    }
    for (long i = 0; i < nW; ++i) {
      float x1 = xMin + static_cast<float>(i) * tileWidth, x2 = xMin + static_cast<float>(i + 1) * tileWidth;
      Vector2 clipped = uvMax;
      if (x2 > xMax) {
        clipped.x = uvMin.x + (uvMax.x - uvMin.x) * (xMax - x1) / (x2 - x1);
        x2 = xMax;
      }
      addQuad(vh, Vector2{x1, 0} + pos, Vector2{x2, yMin} + pos, c, {uvMin.x, outer.y}, {clipped.x, uvMin.y});
      addQuad(vh, Vector2{x1, yMax} + pos, Vector2{x2, rect.height} + pos, c, {uvMin.x, uvMax.y},
              {clipped.x, outer.w});
    }
    addQuad(vh, Vector2{0, 0} + pos, Vector2{xMin, yMin} + pos, c, {outer.x, outer.y}, {uvMin.x, uvMin.y});
    addQuad(vh, Vector2{xMax, 0} + pos, Vector2{rect.width, yMin} + pos, c, {uvMax.x, outer.y},
            {outer.z, uvMin.y});
    addQuad(vh, Vector2{0, yMax} + pos, Vector2{xMin, rect.height} + pos, c, {outer.x, uvMax.y},
            {uvMin.x, outer.w});
    addQuad(vh, Vector2{xMax, yMax} + pos, Vector2{rect.width, rect.height} + pos, c, {uvMax.x, uvMax.y},
            {outer.z, outer.w});
  }
}

void Image::generateFilledSprite(VertexHelper& vh, bool shouldPreserveAspect) {
  // Same threshold as in radialCut, so a nearly empty fill draws nothing for the linear methods
  // too.
  if (fillAmount_ < 0.001f) return;
  Vector4 v = drawingDimensions(shouldPreserveAspect);
  const Vector4 outer = activeSprite()->outerUV();
  float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
  // Linear fills move one edge of the rect and of the texture range by the same fraction. At 0.25
  // on a rect from 0 to 100, origin 0 draws 0 to 25 with the first quarter of the texture, and
  // origin 1 draws 75 to 100 with the last quarter.
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    if (fillMethod_ == FillMethod::Horizontal) {
      const float fill = (tx1 - tx0) * fillAmount_;
      if (fillOrigin_ == 1) {
        v.x = v.z - (v.z - v.x) * fillAmount_;
        tx0 = tx1 - fill;
      } else {
        v.z = v.x + (v.z - v.x) * fillAmount_;
        tx1 = tx0 + fill;
      }
    } else {
      const float fill = (ty1 - ty0) * fillAmount_;
      if (fillOrigin_ == 1) {
        v.y = v.w - (v.w - v.y) * fillAmount_;
        ty0 = ty1 - fill;
      } else {
        v.w = v.y + (v.w - v.y) * fillAmount_;
        ty1 = ty0 + fill;
      }
    }
  }
  std::array<Vector2, 4> xy{Vector2{v.x, v.y}, Vector2{v.x, v.w}, Vector2{v.z, v.w}, Vector2{v.z, v.y}};
  std::array<Vector2, 4> uv{Vector2{tx0, ty0}, Vector2{tx0, ty1}, Vector2{tx1, ty1}, Vector2{tx1, ty0}};
  const Color32 c = Color32::fromColor(color());
  // Sets the quad to a sub-rectangle given in fractions of the full one. It rewrites all corners
  // of both arrays, which is needed before each radialCut because that call changes them in place.
  auto part = [&](float fx0, float fx1, float fy0, float fy1) {
    xy[0].x = xy[1].x = Mathf::lerp(v.x, v.z, fx0);
    xy[2].x = xy[3].x = Mathf::lerp(v.x, v.z, fx1);
    xy[0].y = xy[3].y = Mathf::lerp(v.y, v.w, fy0);
    xy[1].y = xy[2].y = Mathf::lerp(v.y, v.w, fy1);
    uv[0].x = uv[1].x = Mathf::lerp(tx0, tx1, fx0);
    uv[2].x = uv[3].x = Mathf::lerp(tx0, tx1, fx1);
    uv[0].y = uv[3].y = Mathf::lerp(ty0, ty1, fy0);
    uv[1].y = uv[2].y = Mathf::lerp(ty0, ty1, fy1);
  };
  // Full fills and linear fills skip the cutting and draw the quad as it stands at the end.
  if (fillAmount_ < 1.0f && fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical) {
    if (fillMethod_ == FillMethod::Radial90) {
      if (radialCut(xy, uv, fillAmount_, fillClockwise_, fillOrigin_)) addQuad(vh, xy, c, uv);
      return;
    }
    if (fillMethod_ == FillMethod::Radial180) {
      // The quad is halved at the middle of the origin edge, and each half is cut around its
      // corner at that midpoint. For origin 0, side 0 is the left half with pivot 3 (bottom-right)
      // and side 1 the right half with pivot 0 (bottom-left).
      for (int side = 0; side < 2; ++side) {
        const int even = fillOrigin_ > 1 ? 1 : 0;
        float fx0, fx1, fy0, fy1;
        if (fillOrigin_ == 0 || fillOrigin_ == 2) {
          fy0 = 0, fy1 = 1;
          if (side == even) {
            fx0 = 0, fx1 = 0.5f;
          } else {
            fx0 = 0.5f, fx1 = 1;
          }
        } else {
          fx0 = 0, fx1 = 1;
          if (side == even) {
            fy0 = 0.5f, fy1 = 1;
          } else {
            fy0 = 0, fy1 = 0.5f;
          }
        }
        part(fx0, fx1, fy0, fy1);
        // Each half covers half of the amount, one after the other. Clockwise at 0.75, side 0 gets
        // 1.5, clamped to 1, and side 1 gets 0.5; counter-clockwise the order is reversed.
        const float val = fillClockwise_ ? fillAmount_ * 2 - static_cast<float>(side)
                                         : fillAmount_ * 2 - static_cast<float>(1 - side);
        if (radialCut(xy, uv, Mathf::clamp01(val), fillClockwise_, (side + fillOrigin_ + 3) % 4))
          addQuad(vh, xy, c, uv);
      }
      return;
    }
    // Quadrants run clockwise from the bottom-left, and each is cut around the corner opposite its
    // own, which is the centre of the quad.
    for (int corner = 0; corner < 4; ++corner) {
      const float fx0 = corner < 2 ? 0.0f : 0.5f, fx1 = corner < 2 ? 0.5f : 1.0f;
      const float fy0 = (corner == 0 || corner == 3) ? 0.0f : 0.5f;
      const float fy1 = (corner == 0 || corner == 3) ? 0.5f : 1.0f;
      part(fx0, fx1, fy0, fy1);
      // The origin rotates which quadrant fills first. Clockwise at 0.6 with origin 0 the values
      // are 2.4, 1.4, 0.4 and -0.6, so two quadrants are full, the third is cut at 0.4 and the
      // last is skipped.
      const float val = fillClockwise_
                            ? fillAmount_ * 4 - static_cast<float>((corner + fillOrigin_) % 4)
                            : fillAmount_ * 4 - static_cast<float>(3 - ((corner + fillOrigin_) % 4));
      if (radialCut(xy, uv, Mathf::clamp01(val), fillClockwise_, (corner + 2) % 4)) addQuad(vh, xy, c, uv);
    }
    return;
  }
  addQuad(vh, xy, c, uv);
}

// Takes a point measured from the rect's lower-left corner and undoes the stretching or tiling per
// axis. For a rect 200 wide, a sprite 100 wide, borders of 10 and one pixel per unit: 195 lies in
// the right border and maps to 95; 100 in the middle maps to 50 when sliced, and when tiled to 90
// modulo 80 plus 10, which is 20.
Vector2 Image::mapCoordinate(Vector2 local, const Rect& rect) const {
  const Sprite& s = *activeSprite();
  const Rect spriteRect = s.rect();
  if (type_ == Type::Simple || type_ == Type::Filled)
    return {local.x * spriteRect.width / rect.width, local.y * spriteRect.height / rect.height};
  const Vector4 border = s.border();
  const Vector4 adjusted = adjustedBorders(border * (1.0f / pixelsPerUnit()), rect);
  for (int i = 0; i < 2; ++i) {
    const float size = i == 0 ? rect.width : rect.height;
    const float spriteSize = i == 0 ? spriteRect.width : spriteRect.height;
    float& l = at(local, i);
    if (l <= at(adjusted, i)) continue;
    if (size - l <= at(adjusted, i + 2)) {
      l -= size - spriteSize;
      continue;
    }
    if (type_ == Type::Sliced) {
      const float t = Mathf::inverseLerp(at(adjusted, i), size - at(adjusted, i + 2), l);
      l = Mathf::lerp(at(border, i), spriteSize - at(border, i + 2), t);
    } else {
      l -= at(adjusted, i);
      l = Mathf::repeat(l, spriteSize - at(border, i) - at(border, i + 2));
      l += at(border, i);
    }
  }
  return local;
}

bool Image::isRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
  // At zero or below the alpha test is off and the point is accepted; above 1 no alpha could reach
  // the threshold, so it is refused. Without a sprite texture there is no alpha to read and the
  // point is accepted.
  if (alphaHitTestMinimumThreshold <= 0) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  if (!activeSprite() || !activeSprite()->texture()) return true;
  Vector2 local;
  const RectTransform& rt = rectTransform();
  if (!RectTransformUtility::screenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
    return false;
  Rect rect = getPixelAdjustedRect();
  const Texture2D& tex = *activeSprite()->texture();
  if (preserveAspect_)
    preserveSpriteAspectRatio(rect, {static_cast<float>(tex.width()), static_cast<float>(tex.height())},
                              rt.pivot());
  // The point is relative to the pivot, while mapCoordinate expects it from the lower-left corner.
  // With a pivot of 0.5 and a width of 100, -50 becomes 0.
  local.x += rt.pivot().x * rect.width;
  local.y += rt.pivot().y * rect.height;
  local = mapCoordinate(local, rect);
  const Rect spriteRect = activeSprite()->textureRect();
  // Bilinear sample at the point, in texel centres.
  const float px = spriteRect.x + local.x - 0.5f, py = spriteRect.y + local.y - 0.5f;
  // Floor and not a plain cast, which would round -0.5 to 0 and make the blend weight negative. A
  // position of 10.5 gives 10 after the half-texel shift and reads texel 10 alone; 11 gives 10.5
  // and blends texels 10 and 11 equally.
  const int x0 = static_cast<int>(std::floor(px)), y0 = static_cast<int>(std::floor(py));
  const float fx = px - static_cast<float>(x0), fy = py - static_cast<float>(y0);
  const float a00 = tex.getPixel(x0, y0).a, a10 = tex.getPixel(x0 + 1, y0).a;
  const float a01 = tex.getPixel(x0, y0 + 1).a, a11 = tex.getPixel(x0 + 1, y0 + 1).a;
  const float a = Mathf::lerp(Mathf::lerp(a00, a10, fx), Mathf::lerp(a01, a11, fx), fy);
  return a >= alphaHitTestMinimumThreshold;
}

// Serves reading and writing alike. Only sprite_ is visited, so an override sprite is not carried
// in the data.
void Image::fields(FieldVisitor& v) {
  MaskableGraphic::fields(v);
  spriteField(v, sprite_, "Image", *this);
  v.field("imageType", type_, kTypes);  // "type" names the component in data
  v.field("preserveAspect", preserveAspect_);
  v.field("fillCenter", fillCenter_);
  v.field("fillMethod", fillMethod_, kFillMethods);
  v.field("fillAmount", fillAmount_);
  v.field("fillClockwise", fillClockwise_);
  v.field("fillOrigin", fillOrigin_);
  v.field("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
  v.field("pixelsPerUnitMultiplier", ppuMultiplier_);
  if (v.reading()) {
    fillAmount_ = Mathf::clamp01(fillAmount_);
    ppuMultiplier_ = std::max(0.01f, ppuMultiplier_);
    // The origin's range depends on the method just read: an origin of 3 is kept for a radial fill
    // but falls back to 0 for a horizontal one. The radial code uses the origin as a corner index,
    // so it has to stay within 0 to 3.
    const int maxOrigin =
        (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) ? 1 : 3;
    if (fillOrigin_ < 0 || fillOrigin_ > maxOrigin) fillOrigin_ = 0;
    setAllDirty();
  }
}

}  // namespace engine
