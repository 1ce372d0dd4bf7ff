#include "engine/render/TriangleBatch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// SDL's software rasterizer works in half pixels and interpolates a texel coordinate as
// `texel * twiceTheArea` in a 32-bit int: once that passes 2^31 it samples far outside the texture, reading
// whatever memory lies there (a backdrop scaled up past the screen is enough). Triangles that come near it
// are drawn in quarters instead; half the range is kept as margin for SDL's own rounding of the corners.
constexpr double kSafeProduct = 1073741824.0;  // 2^30
// Beyond this its edge functions themselves overflow, textured or not.
constexpr double kSafeArea = 268435456.0;  // 2^28
constexpr int kMaxSplits = 12;

struct SoftwareLimits {
  float scaleX = 1, scaleY = 1;
  float texW = 0, texH = 0;
  float viewW = 0, viewH = 0;
};

// Twice the area in SDL's half-pixel units, as it computes it.
double softwareArea(const SoftwareLimits& l, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  auto fx = [&](const SDL_Vertex& v) { return 2.0 * std::trunc(v.position.x * l.scaleX); };
  auto fy = [&](const SDL_Vertex& v) { return 2.0 * std::trunc(v.position.y * l.scaleY); };
  return std::abs((fx(b) - fx(a)) * (fy(c) - fy(a)) - (fy(b) - fy(a)) * (fx(c) - fx(a)));
}

bool tooBigForSoftware(const SoftwareLimits& l, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const double area = softwareArea(l, a, b, c);
  if (area >= kSafeArea) return true;
  double texel = 0;
  for (const SDL_Vertex* v : {&a, &b, &c}) {
    texel = std::max({texel, std::abs(double(v->tex_coord.x) * l.texW), std::abs(double(v->tex_coord.y) * l.texH)});
  }
  return (texel + 1) * area >= kSafeProduct;
}

bool outsideView(const SoftwareLimits& l, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const float minX = std::min({a.position.x, b.position.x, c.position.x});
  const float maxX = std::max({a.position.x, b.position.x, c.position.x});
  const float minY = std::min({a.position.y, b.position.y, c.position.y});
  const float maxY = std::max({a.position.y, b.position.y, c.position.y});
  return maxX < -1 || maxY < -1 || minX > l.viewW + 1 || minY > l.viewH + 1;
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid8 = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  SDL_Vertex m;
  m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
  m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
  m.color = {mid8(a.color.r, b.color.r), mid8(a.color.g, b.color.g), mid8(a.color.b, b.color.b),
             mid8(a.color.a, b.color.a)};
  return m;
}

// Appends the triangle in pieces small enough, each with vertices of its own (shared ones would let SDL
// pair pieces into rectangles), dropping pieces wholly outside the view.
void appendSplit(const SoftwareLimits& l, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 int splits, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  if (splits > 0 && tooBigForSoftware(l, a, b, c)) {
    if (outsideView(l, a, b, c)) return;
    const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    appendSplit(l, a, ab, ca, splits - 1, vertices, indices);
    appendSplit(l, ab, b, bc, splits - 1, vertices, indices);
    appendSplit(l, ca, bc, c, splits - 1, vertices, indices);
    appendSplit(l, ab, bc, ca, splits - 1, vertices, indices);
    return;
  }
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  for (int i = 0; i < 3; ++i) indices.push_back(base + i);
}

// Whether SDL's software renderer (2.26) takes triangles `p` and `k` for one axis-aligned rectangle of one
// colour, which it copies instead of rasterizing: the same tests in the same order as its own.
bool softwarePairsAsRect(const std::vector<SDL_Vertex>& v, const int* p, const int* k) {
  int shared = 0;
  for (int j = 0; j < 3; ++j) shared += (p[j] == k[0] || p[j] == k[1] || p[j] == k[2]) ? 1 : 0;
  if (shared != 2) return false;
  auto x = [&](int i) { return v[i].position.x; };
  auto y = [&](int i) { return v[i].position.y; };
  int A, B, C, C2;
  if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1]))
    A = (x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2])) ? k[0] : k[2];
  else
    A = (x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2])) ? k[1] : k[2];
  if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1]))
    B = (x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2])) ? k[0] : k[2];
  else
    B = (x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2])) ? k[1] : k[2];
  C = (k[0] != A && k[0] != B) ? k[0] : (k[1] != A && k[1] != B) ? k[1] : k[2];
  C2 = (p[0] != A && p[0] != B) ? p[0] : (p[1] != A && p[1] != B) ? p[1] : p[2];
  auto rect = [&](int c) {
    return (x(A) == x(c) && y(B) == y(c)) || (y(A) == y(c) && x(B) == x(c));
  };
  if (!rect(C) || !rect(C2)) return false;
  auto same = [&](int i) {
    const SDL_Color a = v[A].color, b = v[i].color;
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  return same(B) && same(C) && same(C2);
}

// Which triangles SDL's software renderer will rasterize (the others it pairs into rectangles).
std::vector<bool> softwareRasterized(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices) {
  const int count = static_cast<int>(indices.size() / 3);
  std::vector<bool> rasterized(static_cast<std::size_t>(count), false);
  int prev = -1;
  for (int t = 0; t < count; ++t) {
    if (prev < 0) {
      prev = t;
    } else if (softwarePairsAsRect(v, &indices[3 * prev], &indices[3 * t])) {
      prev = -1;
    } else {
      rasterized[static_cast<std::size_t>(prev)] = true;
      prev = t;
    }
  }
  if (prev >= 0) rasterized[static_cast<std::size_t>(prev)] = true;
  return rasterized;
}

}  // namespace

void TriangleBatch::setTexture(SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  flush();
  texture_ = texture;
  blend_ = blend;
}

void TriangleBatch::add(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.reserve(indices_.size() + indices.size());
  for (int i : indices) indices_.push_back(base + i);
}

void TriangleBatch::addQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            const SDL_Vertex& d) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  vertices_.push_back(d);
  // The split SDL's software renderer turns back into a fast copy.
  for (int i : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + i);
}

void TriangleBatch::splitForSoftware() {
  SoftwareLimits l;
  SDL_RenderGetScale(renderer_, &l.scaleX, &l.scaleY);
  if (texture_ != nullptr) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h);
    l.texW = static_cast<float>(w);
    l.texH = static_cast<float>(h);
  }
  const std::size_t count = indices_.size() / 3;
  bool any = false;
  for (std::size_t t = 0; t < count && !any; ++t)
    any = tooBigForSoftware(l, vertices_[indices_[3 * t]], vertices_[indices_[3 * t + 1]],
                            vertices_[indices_[3 * t + 2]]);
  if (!any) return;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  l.viewW = static_cast<float>(view.w);
  l.viewH = static_cast<float>(view.h);
  // Each piece replaces its triangle where it stood, so SDL pairs the other triangles as before.
  const std::vector<bool> rasterized = softwareRasterized(vertices_, indices_);
  std::vector<int> indices;
  indices.reserve(indices_.size());
  for (std::size_t t = 0; t < count; ++t) {
    const int* k = &indices_[3 * t];
    if (rasterized[t] && tooBigForSoftware(l, vertices_[k[0]], vertices_[k[1]], vertices_[k[2]])) {
      const SDL_Vertex a = vertices_[k[0]], b = vertices_[k[1]], c = vertices_[k[2]];
      appendSplit(l, a, b, c, kMaxSplits, vertices_, indices);
    } else {
      indices.insert(indices.end(), k, k + 3);
    }
  }
  indices_.swap(indices);
}

void TriangleBatch::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, blend_);
  SDL_SetRenderDrawBlendMode(renderer_, blend_);
  if (recorder_) recorder_(texture_, blend_, vertices_, indices_);
  triangles_ += static_cast<int>(indices_.size() / 3);
  if (software()) splitForSoftware();
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

bool TriangleBatch::software() {
  if (software_ < 0) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  return software_ == 1;
}

}  // namespace engine
