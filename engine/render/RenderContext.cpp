#include "engine/render/RenderContext.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Material.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureTiling.hpp"
#include "engine/render/TintCache.hpp"
#include "engine/render/TriangleBatch.hpp"

namespace engine {

namespace {
bool drawsWhiteAsNoTexture(TriangleBatch& batch, const Texture2D& texture) {
  // Untouched since it was made: all white and opaque.
  static const std::uint64_t whiteAsMade = Texture2D::whiteTexture()->version();
  if (&texture != Texture2D::whiteTexture().get() || texture.version() != whiteAsMade) return false;
  // Sampling a white texel and multiplying by the vertex colour gives the vertex colour: the accelerated
  // renderer's colour-only shader draws the same pixels without the sampling, which is most of the cost of
  // the large panels (the debug console's) on a software OpenGL. SDL's software renderer fills such quads
  // by another path, with its own edge rules, so it keeps the texture.
  return !batch.software();
}

// On SDL's software renderer a white quad of one colour, straight on the target, is a rectangle fill (the
// batch issues it as one), far cheaper than its textured triangles.
bool fillsAsRectangle(TriangleBatch& batch, const Texture2D& texture, const std::vector<SDL_Vertex>& v,
                      const std::vector<int>& indices) {
  static const std::uint64_t whiteAsMade = Texture2D::whiteTexture()->version();
  if (&texture != Texture2D::whiteTexture().get() || texture.version() != whiteAsMade) return false;
  if (v.size() != 4 || indices.size() != 6 || !batch.software()) return false;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const SDL_Vertex& p : v) {
    const SDL_Color a = p.color, b = v[0].color;
    if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
  }
  for (const SDL_Vertex& p : v)
    if ((p.position.x != x0 && p.position.x != x1) || (p.position.y != y0 && p.position.y != y1))
      return false;
  return true;
}

std::uint8_t byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

ResolvedMaterial RenderContext::resolve(const Material* material, const MaterialPropertyBlock* block,
                                        const std::shared_ptr<Texture2D>& mainTexture) {
  const MaterialProperties* mp = material ? &material->properties() : nullptr;
  const MaterialProperties* bp = block && !block->isEmpty() ? &block->properties() : nullptr;
  auto color = [&](const char* name, Color fallback) {
    if (bp)
      if (auto c = bp->color(name)) return *c;
    if (mp)
      if (auto c = mp->color(name)) return *c;
    return fallback;
  };
  ResolvedMaterial out;
  std::shared_ptr<Texture2D> texture = mainTexture;
  const TextureSlot* slot = bp ? bp->texture("_MainTex") : nullptr;
  if (slot == nullptr && mp) slot = mp->texture("_MainTex");
  if (!texture && slot) texture = slot->texture;
  if (slot) out.uvOffset = slot->offset, out.uvScale = slot->scale;
  if (!texture) texture = Texture2D::whiteTexture();
  out.repeat = texture->wrapMode == TextureWrapMode::Repeat;

  const bool twoColor =
      material && material->shader() && material->shader()->kind() == ShaderKind::TwoColorTint;
  const bool cutout = material && material->shader() && material->shader()->kind() == ShaderKind::AlphaCutoff;
  if (twoColor) {
    out.texture = &tints_.tinted(texture, color("_Color", Color::clear()), color("_Color2", Color::white()));
  } else if (cutout) {
    float cutoff = 0.5f;
    if (mp)
      if (auto v = mp->floatValue("_Cutoff")) cutoff = *v;
    if (bp)
      if (auto v = bp->floatValue("_Cutoff")) cutoff = *v;
    out.texture = &tints_.cutout(texture, cutoff);
    out.tint = color("_Color", Color::white());
  } else {
    out.texture = texture.get();
    out.tint = color("_Color", Color::white());
  }
  return out;
}

namespace {
// How far from a whole pixel a quad's width or height may be to count as that whole pixel.
constexpr float kSizeSlack = 1.0f / 256.0f;

// SDL draws an exactly axis-aligned quad in the split 0-1-3, 1-2-3 that shows its texels one to one as a
// plain copy, but float noise leaves such sprites 31.9999 pixels wide, which takes the stretched blit. Such
// a size is made the whole number of texels it shows (the far edges move to the near edges plus that size;
// the near edges, which place the copy, stay). Quads drawn at another scale are left as they are.
void wholeSizedRectangle(std::vector<SDL_Vertex>& vs, const std::vector<int>& indices, int texWidth,
                         int texHeight) {
  static constexpr int kSplit[6] = {0, 1, 3, 1, 2, 3};
  if (vs.size() != 4 || indices.size() != 6) return;
  for (std::size_t k = 0; k < 6; ++k)
    if (indices[k] != kSplit[k]) return;
  const SDL_FPoint a = vs[0].position, b = vs[1].position, c = vs[2].position, d = vs[3].position;
  const bool sidesFirst = a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y;
  const bool topsFirst = a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x;
  if (!sidesFirst && !topsFirst) return;
  const auto whole = [&vs](float SDL_FPoint::*axis, int texels) {
    float lo = vs[0].position.*axis, hi = lo, uLo = vs[0].tex_coord.*axis, uHi = uLo;
    for (const SDL_Vertex& v : vs) {
      lo = std::min(lo, v.position.*axis);
      hi = std::max(hi, v.position.*axis);
      uLo = std::min(uLo, v.tex_coord.*axis);
      uHi = std::max(uHi, v.tex_coord.*axis);
    }
    const float size = std::round(hi - lo);
    if (size <= 0 || hi - lo == size || std::fabs(hi - lo - size) > kSizeSlack) return;
    if (std::fabs((uHi - uLo) * static_cast<float>(texels) - size) > kSizeSlack * size) return;
    // On a 1/256 grid the sum is exact, so SDL measures the whole size again.
    const float start = std::round(lo * 256.0f) / 256.0f;
    for (SDL_Vertex& v : vs) v.position.*axis = v.position.*axis == hi ? start + size : start;
  };
  whole(&SDL_FPoint::x, texWidth);
  whole(&SDL_FPoint::y, texHeight);
}
}  // namespace

void RenderContext::drawTriangles(const ResolvedMaterial& m, std::span<const Vector3> world,
                                  std::span<const Vector2> uv, std::span<const Color32> colors, Color tint,
                                  std::span<const int> indices, const TriangleBatch::Piece* cover) {
  const Color t = tint * m.tint;
  vertices_.resize(world.size());
  visible_.resize(world.size());
  for (std::size_t i = 0; i < world.size(); ++i) {
    SDL_Vertex& v = vertices_[i];
    float depth = 0;
    visible_[i] = projection_.toTarget(world[i], v.position, depth) ? 1 : 0;
    Color c = i < colors.size() ? colors[i].toColor() : Color::white();
    v.color = SDL_Color{byte(c.r * t.r), byte(c.g * t.g), byte(c.b * t.b), byte(c.a * t.a)};
    Vector2 u = i < uv.size() ? uv[i] : Vector2{0, 0};
    u = Vector2{u.x * m.uvScale.x + m.uvOffset.x, u.y * m.uvScale.y + m.uvOffset.y};
    // SDL refuses a whole draw (the batch's other triangles too) when a coordinate lies outside 0..1: a
    // texture that does not repeat is held at its edges.
    if (!m.repeat) u = Vector2{std::clamp(u.x, 0.0f, 1.0f), std::clamp(u.y, 0.0f, 1.0f)};
    // Engine UVs start at the bottom; SDL's at the top.
    v.tex_coord = SDL_FPoint{u.x, 1.0f - u.y};
  }
  indices_.clear();
  const int n = static_cast<int>(world.size());
  for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
    const int a = indices[k], b = indices[k + 1], c = indices[k + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n || !visible_[a] || !visible_[b] ||
        !visible_[c]) {
      ++skipped_;
      continue;
    }
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  if (m.repeat)
    splitAtTextureSeams(vertices_, indices_, projection_.targetWidth(), projection_.targetHeight());
  if (indices_.empty()) return;
  wholeSizedRectangle(vertices_, indices_, m.texture->width(), m.texture->height());
  // SDL's software renderer draws nothing for a triangle whose texture coordinates span no width (or no
  // height) on the texture's far edge, as meshes without UVs have: such coordinates move to the middle of
  // the edge texel, which samples the same colour.
  const float hu = 0.5f / static_cast<float>(m.texture->width()),
              hv = 0.5f / static_cast<float>(m.texture->height());
  for (std::size_t k = 0; k < indices_.size(); k += 3) {
    SDL_Vertex* tri[3] = {&vertices_[indices_[k]], &vertices_[indices_[k + 1]], &vertices_[indices_[k + 2]]};
    const bool flatU =
        tri[0]->tex_coord.x == tri[1]->tex_coord.x && tri[1]->tex_coord.x == tri[2]->tex_coord.x;
    const bool flatV =
        tri[0]->tex_coord.y == tri[1]->tex_coord.y && tri[1]->tex_coord.y == tri[2]->tex_coord.y;
    for (SDL_Vertex* v : tri) {
      if (flatU) v->tex_coord.x = std::clamp(v->tex_coord.x, hu, 1.0f - hu);
      if (flatV) v->tex_coord.y = std::clamp(v->tex_coord.y, hv, 1.0f - hv);
    }
  }
  if (drawsWhiteAsNoTexture(batch_, *m.texture) ||
      fillsAsRectangle(batch_, *m.texture, vertices_, indices_)) {
    // Opaque colour over opaque colour: blending would read the target only to keep none of it.
    const bool opaque =
        std::all_of(vertices_.begin(), vertices_.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
    batch_.setTexture(nullptr, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  } else {
    const bool linear = m.texture->filterMode != FilterMode::Point;
    SDL_Texture* t = device_.uploaded(m.texture->gpuKey(), m.texture->version(), linear);
    if (t == nullptr) {
      t = device_.upload(m.texture->gpuKey(), m.texture->version(), m.texture->pixels(), linear);
      m.texture->releasePixelsAfterUpload();
    }
    batch_.setTexture(t);
  }
  batch_.add(vertices_, indices_, cover);
}

}  // namespace engine
