/*
 * Turns a sprite into world-space vertices and hands them to the render context, either as one
 * quad or as a four by four grid of points around nine cells. Local positions are mirrored first
 * and then pass through the object's matrix, while the UVs stay as they are. The material is
 * resolved once, before the path is chosen, and both paths draw with it.
 */
#include "engine/render/SpriteRenderer.hpp"

#include <array>

#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/SpriteField.hpp"
#include "engine/render/SpriteSheet.hpp"

namespace engine {

namespace {
// The names used in data; the numbers must match SpriteDrawMode.
const EnumEntry kDrawModes[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}};
}

void SpriteRenderer::render(RenderContext& ctx) {
  if (!sprite_) return;
  const Sprite& s = *sprite_;
  const Matrix4x4 m = transform().localToWorldMatrix();
  const Vector4 outer = s.outerUV();
  const Rect b = s.localBounds();
  // Negating a coordinate mirrors about the pivot because the pivot is local (0, 0). A sprite with
  // an off-centre pivot therefore swings to its other side.
  const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
  ResolvedMaterial rm =
      ctx.resolve(drawMaterial(), hasPropertyBlock() ? &propertyBlock() : nullptr, s.texture());

  const Vector4 border = s.border();
  // A sprite with no border takes the single quad in each draw mode, at its own size rather than
  // `size`.
  const bool sliced =
      drawMode != SpriteDrawMode::Simple && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
  if (!sliced) {
    std::array<Vector3, 4> world;
    const std::array<Vector2, 4> local{
        {{b.xMin(), b.yMin()}, {b.xMin(), b.yMax()}, {b.xMax(), b.yMax()}, {b.xMax(), b.yMin()}}};
    for (int i = 0; i < 4; ++i) world[i] = m.multiplyPoint3x4(Vector3{local[i].x * fx, local[i].y * fy, 0});
    const std::array<Vector2, 4> uv{
        {{outer.x, outer.y}, {outer.x, outer.w}, {outer.z, outer.w}, {outer.z, outer.y}}};
    // This split of the quad is the one SDL's software renderer recognises and draws as a fast copy.
    static constexpr std::array<int, 6> tris{0, 1, 3, 1, 2, 3};
    ctx.drawTriangles(rm, world, uv, {}, color, tris);
    return;
  }

  // Nine slices: columns and rows at the border lines, the outer ones keeping their world size.
  const float ppu = s.pixelsPerUnit();
  const Vector2 piv = s.normalizedPivot();
  const float x0 = -piv.x * size.x, y0 = -piv.y * size.y;
  const float bl = border.x / ppu, bb = border.y / ppu, br = border.z / ppu, bt = border.w / ppu;
  // When the size is smaller than both borders, the borders shrink in proportion.
  const float sx = (bl + br) > size.x && (bl + br) > 0 ? size.x / (bl + br) : 1.0f;
  // Bottom and top borders of 0.1 each in a height of 0.15 give a factor of 0.75: each becomes
  // 0.075 and the middle row closes to nothing.
  const float sy = (bb + bt) > size.y && (bb + bt) > 0 ? size.y / (bb + bt) : 1.0f;
  const float xs[4] = {x0, x0 + bl * sx, x0 + size.x - br * sx, x0 + size.x};
  const float ys[4] = {y0, y0 + bb * sy, y0 + size.y - bt * sy, y0 + size.y};
  const Vector4 inner = s.innerUV();
  // Texture lines stay at the full border widths, so a shrunken border is squeezed, not cropped.
  const float us[4] = {outer.x, inner.x, inner.z, outer.z};
  const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
  std::array<Vector3, 16> world;
  std::array<Vector2, 16> uv;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      world[r * 4 + c] = m.multiplyPoint3x4(Vector3{xs[c] * fx, ys[r] * fy, 0});
      uv[r * 4 + c] = Vector2{us[c], vs[r]};
    }
  // Nine cells of two triangles make 54 indices. Points run four to a row, so i + 4 lies one row
  // up: cell 0 gives 0, 4, 5 and 5, 1, 0.
  std::array<int, 54> tris{};
  int k = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const int i = r * 4 + c;
      for (int v : {i, i + 4, i + 5, i + 5, i + 1, i}) tris[k++] = v;
    }
  ctx.drawTriangles(rm, world, uv, {}, color, tris);
}

void SpriteRenderer::fields(FieldVisitor& v) {
  Renderer::fields(v);
  spriteField(v, sprite_, "SpriteRenderer", *this);
  v.field("color", color);
  v.field("flipX", flipX);
  v.field("flipY", flipY);
  v.field("drawMode", drawMode, kDrawModes);
  v.field("size", size);
}

}  // namespace engine
