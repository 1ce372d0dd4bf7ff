#include "engine/render/TriangleBatch.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/SoftwareRaster.hpp"
#include "engine/render/StretchCache.hpp"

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

bool tooBigForSoftware(const SoftwareLimits& l, const SDL_Vertex& a, const SDL_Vertex& b,
                       const SDL_Vertex& c) {
  const double area = softwareArea(l, a, b, c);
  if (area >= kSafeArea) return true;
  double texel = 0;
  for (const SDL_Vertex* v : {&a, &b, &c}) {
    texel = std::max(
        {texel, std::abs(double(v->tex_coord.x) * l.texW), std::abs(double(v->tex_coord.y) * l.texH)});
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
  auto rect = [&](int c) { return (x(A) == x(c) && y(B) == y(c)) || (y(A) == y(c) && x(B) == x(c)); };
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

namespace {
using Box = TriangleBatch::Piece;

Box boxOf(const SDL_Rect& r) {
  return Box{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
             static_cast<float>(r.y + r.h)};
}

Box intersect(const Box& a, const Box& b) {
  return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool sameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

TriangleBatch::TriangleBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

TriangleBatch::~TriangleBatch() {
  submit();
}

namespace {
const TriangleBatch::Coverage kOpaque{true, {}, {}};

// Merges the nearest neighbours of sorted, disjoint [from, to) spans until at most `limit` are left.
void mergeSpans(std::vector<std::pair<int, int>>& spans, std::size_t limit) {
  while (spans.size() > limit) {
    std::size_t best = 0;
    for (std::size_t i = 1; i + 1 < spans.size(); ++i)
      if (spans[i + 1].first - spans[i].second < spans[best + 1].first - spans[best].second) best = i;
    spans[best].second = spans[best + 1].second;
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
}

// The alphas of `n` RGBA32 texels, all of them ANDed (`All`) or ORed. A page of glyphs, most of it clear, is
// measured again each time a glyph is added to it: these go four texels at a time.
template <bool All>
std::uint8_t foldAlphas(const std::uint8_t* texels, std::size_t n) {
  auto fold = [](auto a, auto b) { return All ? a & b : a | b; };
  std::size_t i = 0;
  std::uint8_t out = All ? 255 : 0;
#if defined(__SSE2__)
  __m128i acc = All ? _mm_set1_epi32(-1) : _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + 4 * i));
    acc = All ? _mm_and_si128(acc, t) : _mm_or_si128(acc, t);
  }
  alignas(16) std::uint8_t lanes[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
  out = static_cast<std::uint8_t>(fold(fold(lanes[3], lanes[7]), fold(lanes[11], lanes[15])));
#endif
  for (; i < n; ++i) out = static_cast<std::uint8_t>(fold(out, texels[4 * i + 3]));
  return out;
}

// Each texel's alpha ORed into its column's word (in its top byte).
void orAlphasInto(std::uint32_t* columns, const std::uint8_t* texels, std::size_t n) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; i + 4 <= n; i += 4) {
    auto* c = reinterpret_cast<__m128i*>(columns + i);
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + 4 * i));
    _mm_storeu_si128(c, _mm_or_si128(_mm_loadu_si128(c), _mm_and_si128(t, alphas)));
  }
#endif
  for (; i < n; ++i) columns[i] |= std::uint32_t(texels[4 * i + 3]) << 24;
}

// One row more of the runs of opaque texels standing in each column (a clear or translucent texel ends its
// column's run); the tallest run, and how many columns have one.
void runsUp(int* up, const std::uint8_t* texels, std::size_t n, int& tallest, int& standing) {
  std::size_t i = 0;
  tallest = standing = 0;
#if defined(__SSE2__)
  const __m128i one = _mm_set1_epi32(1), opaque = _mm_set1_epi32(255), zero = _mm_setzero_si128();
  __m128i most = zero, count = zero;
  for (; i + 4 <= n; i += 4) {
    auto* u = reinterpret_cast<__m128i*>(up + i);
    const __m128i a = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + 4 * i)), 24);
    const __m128i run = _mm_and_si128(_mm_cmpeq_epi32(a, opaque), _mm_add_epi32(_mm_loadu_si128(u), one));
    _mm_storeu_si128(u, run);
    const __m128i higher = _mm_cmpgt_epi32(run, most);
    most = _mm_or_si128(_mm_and_si128(higher, run), _mm_andnot_si128(higher, most));
    count = _mm_sub_epi32(count, _mm_cmpgt_epi32(run, zero));
  }
  alignas(16) int m[4], k[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(m), most);
  _mm_store_si128(reinterpret_cast<__m128i*>(k), count);
  tallest = std::max({m[0], m[1], m[2], m[3]});
  standing = k[0] + k[1] + k[2] + k[3];
#endif
  for (; i < n; ++i) {
    up[i] = texels[4 * i + 3] == 255 ? up[i] + 1 : 0;
    tallest = std::max(tallest, up[i]);
    standing += up[i] != 0;
  }
}

std::vector<std::pair<int, int>> spansOf(const std::vector<std::uint8_t>& any, std::size_t limit) {
  std::vector<std::pair<int, int>> spans;
  for (int i = 0; i < static_cast<int>(any.size()); ++i) {
    if (!any[static_cast<std::size_t>(i)]) continue;
    if (!spans.empty() && spans.back().second == i)
      spans.back().second = i + 1;
    else
      spans.emplace_back(i, i + 1);
  }
  mergeSpans(spans, limit);
  return spans;
}
}  // namespace

TriangleBatch::Coverage TriangleBatch::measure(const std::uint8_t* rgba, int width, int height) {
  static std::atomic<std::uint64_t> measured{0};
  Coverage c;
  c.version = ++measured;
  if (rgba == nullptr || width <= 0 || height <= 0) return c;
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  auto row = [&](std::size_t y) { return rgba + y * w * 4; };
  c.opaque = true;
  for (std::size_t y = 0; y < h && c.opaque; ++y) c.opaque = foldAlphas<true>(row(y), w) == 255;
  if (c.opaque) {
    c.solid = c.shown.emplace_back(TexelBox{0, 0, width, height});
    return c;
  }
  // Bands of rows with anything in them, and within each band the columns with anything in them.
  std::vector<std::uint8_t> rows(h, 0);
  for (std::size_t y = 0; y < h; ++y) rows[y] = foldAlphas<false>(row(y), w) != 0;
  std::vector<std::uint32_t> columns(w);
  std::vector<std::uint8_t> cols(w);
  for (const auto& [y0, y1] : spansOf(rows, 6)) {
    std::fill(columns.begin(), columns.end(), 0u);
    for (int y = y0; y < y1; ++y) orAlphasInto(columns.data(), row(static_cast<std::size_t>(y)), w);
    for (std::size_t x = 0; x < w; ++x) cols[x] = columns[x] != 0;
    for (const auto& [x0, x1] : spansOf(cols, 4)) c.shown.push_back(TexelBox{x0, y0, x1, y1});
  }
  // The largest all-opaque rectangle: for each row, the run of opaque texels above each column, and the
  // widest rectangle each run height allows (a stack of rising heights). A row whose tallest run times its
  // number of runs is no larger than the best so far holds no larger rectangle and is not searched.
  std::vector<int> up(w + 1, 0);
  std::vector<std::size_t> stack;
  long best = 0;
  for (std::size_t y = 0; y < h; ++y) {
    int tallest = 0, standing = 0;
    runsUp(up.data(), row(y), w, tallest, standing);
    if (static_cast<long>(tallest) * standing <= best) continue;
    stack.clear();
    for (std::size_t x = 0; x <= w; ++x) {
      while (!stack.empty() && up[stack.back()] >= up[x]) {
        const int height0 = up[stack.back()];
        stack.pop_back();
        const std::size_t left = stack.empty() ? 0 : stack.back() + 1;
        const long area = static_cast<long>(height0) * static_cast<long>(x - left);
        if (area > best) {
          best = area;
          c.solid = TexelBox{static_cast<int>(left), static_cast<int>(y) + 1 - height0, static_cast<int>(x),
                             static_cast<int>(y) + 1};
        }
      }
      stack.push_back(x);
    }
  }
  return c;
}

void TriangleBatch::describe(SDL_Texture* texture, const Coverage* coverage) {
  if (texture != nullptr) SDL_SetTextureUserData(texture, const_cast<Coverage*>(coverage));
}

const TriangleBatch::Coverage* TriangleBatch::coverage(SDL_Texture* texture) {
  return texture == nullptr ? nullptr : static_cast<const Coverage*>(SDL_GetTextureUserData(texture));
}

void TriangleBatch::markOpaque(SDL_Texture* texture, bool opaque) {
  describe(texture, opaque ? &kOpaque : nullptr);
}

namespace {
// Software renderers and the surfaces they draw on (a few at most: one a device).
std::vector<std::pair<SDL_Renderer*, SDL_Surface*>>& screens() {
  static std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> s;
  return s;
}
}  // namespace

void TriangleBatch::describeScreen(SDL_Renderer* renderer, SDL_Surface* surface) {
  auto& s = screens();
  std::erase_if(s, [renderer](const auto& p) { return p.first == renderer; });
  if (renderer != nullptr && surface != nullptr) s.emplace_back(renderer, surface);
}

SDL_Surface* TriangleBatch::ownSurface(SDL_BlendMode blend) {
  SDL_Surface* screen = nullptr;
  for (const auto& [r, s] : screens()) {
    if (r == renderer_) screen = s;
  }
  if (screen == nullptr || screen->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_GetRenderTarget(renderer_) != nullptr ||
      (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE))
    return nullptr;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  return scaleX == 1 && scaleY == 1 ? screen : nullptr;
}

bool TriangleBatch::ownTarget(SDL_BlendMode blend, RasterTarget& target) {
  SDL_Surface* screen = ownSurface(blend);
  if (screen == nullptr) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  target = RasterTarget{
      static_cast<std::uint8_t*>(screen->pixels), screen->pitch, screen->w, screen->h, view, view.x, view.y};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&clip, &view, &target.clip)) target.clip = SDL_Rect{};
  }
  return true;
}

namespace {
// Whether the batch can read a picture's texels (see RenderDevice).
bool readable(SDL_Texture* texture, int* width = nullptr, int* height = nullptr) {
  Uint32 format = 0;
  int access = 0;
  return texture != nullptr && SDL_QueryTexture(texture, &format, &access, width, height) == 0 &&
         access == SDL_TEXTUREACCESS_STREAMING && format == SDL_PIXELFORMAT_RGBA32;
}

// A picture's texels, where the software renderer lets the batch read them; unlock after use.
bool lockTexels(SDL_Texture* texture, RasterSource& source) {
  if (!readable(texture, &source.width, &source.height)) return false;
  void* pixels = nullptr;
  if (SDL_LockTexture(texture, nullptr, &pixels, &source.pitch) != 0) return false;
  source.pixels = static_cast<const std::uint8_t*>(pixels);
  return true;
}

// Whether a readable picture's texels `from` are all one value (a panel's plain middle, stretched to each
// size it grows through), and which.
bool uniformTexels(SDL_Texture* texture, const SDL_Rect& from, std::uint32_t& texel) {
  RasterSource source;
  if (!lockTexels(texture, source)) return false;
  bool uniform = from.x >= 0 && from.y >= 0 && from.w > 0 && from.h > 0 && from.x + from.w <= source.width &&
                 from.y + from.h <= source.height;
  if (uniform) {
    const std::uint8_t* first =
        source.pixels + static_cast<std::ptrdiff_t>(from.y) * source.pitch + from.x * 4;
    std::memcpy(&texel, first, 4);
    for (int y = 0; y < from.h && uniform; ++y) {
      const std::uint8_t* row = first + static_cast<std::ptrdiff_t>(y) * source.pitch;
      for (int x = 0; x < from.w && uniform; ++x) uniform = std::memcmp(row + x * 4, &texel, 4) == 0;
    }
  }
  SDL_UnlockTexture(texture);
  return uniform;
}

// One row of a copy, with the arithmetic SDL's blitter uses for that kind of copy.
void putCopyRow(std::uint32_t* dst, const std::uint8_t* texels, int n, SDL_Color color, SDL_BlendMode blend) {
  if (blend == SDL_BLENDMODE_BLEND && (color.r & color.g & color.b & color.a) == 255)
    blendRowAsCopy(dst, texels, n);
  else
    putRow(dst, texels, n, color, blend == SDL_BLENDMODE_BLEND);
}
}  // namespace

bool TriangleBatch::drawOwn(SDL_Texture* texture, SDL_BlendMode blend) {
  RasterTarget target;
  if (!ownTarget(blend, target) || !rasterizable(blend, vertices_, indices_)) return false;
  RasterSource source;
  if (texture != nullptr && !lockTexels(texture, source)) return false;
  // What SDL has queued lies under these triangles.
  SDL_RenderFlush(renderer_);
  drawTriangles(target, texture != nullptr ? &source : nullptr, blend, vertices_, indices_);
  if (texture != nullptr) SDL_UnlockTexture(texture);
  return true;
}

bool TriangleBatch::fillOwn(const SDL_Rect* rects, int count, SDL_Color color, SDL_BlendMode blend) {
  // Opaque fills only: SDL's blended fill has arithmetic of its own.
  if (blend == SDL_BLENDMODE_BLEND && color.a == 255) blend = SDL_BLENDMODE_NONE;
  RasterTarget target;
  if (blend != SDL_BLENDMODE_NONE || !ownTarget(blend, target)) return false;
  SDL_RenderFlush(renderer_);
  for (int i = 0; i < count; ++i) {
    const SDL_Rect placed{rects[i].x + target.originX, rects[i].y + target.originY, rects[i].w, rects[i].h};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&placed, &target.clip, &shown)) continue;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
      fillRow(row + shown.x, shown.w, color);
    }
  }
  return true;
}

bool TriangleBatch::fillOwn(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
  // Whole pixels as SDL's software renderer takes them: the corner and the size each cut down, at least one.
  constexpr float kFar = 1 << 30;
  if (!(std::abs(rect.x) < kFar && std::abs(rect.y) < kFar && std::abs(rect.w) < kFar &&
        std::abs(rect.h) < kFar))
    return false;
  const SDL_Rect r{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                   std::max(static_cast<int>(rect.h), 1)};
  return fillOwn(&r, 1, color, blend);
}

bool TriangleBatch::copyOwn(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color color,
                            SDL_BlendMode blend) {
  RasterTarget target;
  RasterSource source;
  if (!ownTarget(blend, target) || !lockTexels(texture, source)) return false;
  if (from.x < 0 || from.y < 0 || from.x + from.w > source.width || from.y + from.h > source.height) {
    SDL_UnlockTexture(texture);
    return false;
  }
  SDL_RenderFlush(renderer_);
  const SDL_Rect placed{to.x + target.originX, to.y + target.originY, to.w, to.h};
  SDL_Rect shown{};
  if (SDL_IntersectRect(&placed, &target.clip, &shown)) {
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
      const std::uint8_t* texels = source.pixels +
                                   static_cast<std::ptrdiff_t>(from.y + y - placed.y) * source.pitch +
                                   static_cast<std::ptrdiff_t>(from.x + shown.x - placed.x) * 4;
      putCopyRow(row + shown.x, texels, shown.w, color, blend);
    }
  }
  SDL_UnlockTexture(texture);
  return true;
}

bool TriangleBatch::copyUniformOwn(std::uint32_t texel, const SDL_Rect& to, SDL_Color color,
                                   SDL_BlendMode blend) {
  RasterTarget target;
  if (!ownTarget(blend, target)) return false;
  SDL_RenderFlush(renderer_);
  const SDL_Rect placed{to.x + target.originX, to.y + target.originY, to.w, to.h};
  SDL_Rect shown{};
  if (SDL_IntersectRect(&placed, &target.clip, &shown)) {
    const std::vector<std::uint32_t> texels(static_cast<std::size_t>(shown.w), texel);
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
      putCopyRow(row + shown.x, reinterpret_cast<const std::uint8_t*>(texels.data()), shown.w, color, blend);
    }
  }
  return true;
}

bool TriangleBatch::isOpaque(SDL_Texture* texture) {
  const Coverage* c = coverage(texture);
  return c != nullptr && c->opaque;
}

void TriangleBatch::setTexture(SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  flush();
  texture_ = texture;
  blend_ = blend;
}

void TriangleBatch::addItem(Item item) {
  const SDL_Vertex* v = queuedVertices_.data() + item.firstVertex;
  const int* k = queuedIndices_.data() + item.firstIndex;
  const int triangles = item.indexCount / 3;
  openTriangles_ += triangles;
  triangles_ += triangles;
  bool anyAlpha = false;
  item.opaque = item.uniform = true;
  item.x0 = item.y0 = 1e30f;
  item.x1 = item.y1 = -1e30f;
  for (int i = 0; i < item.indexCount; ++i) {
    const SDL_Vertex& p = v[k[i]];
    item.x0 = std::min(item.x0, p.position.x);
    item.x1 = std::max(item.x1, p.position.x);
    item.y0 = std::min(item.y0, p.position.y);
    item.y1 = std::max(item.y1, p.position.y);
    anyAlpha = anyAlpha || p.color.a != 0;
    item.opaque = item.opaque && p.color.a == 255;
    item.uniform = item.uniform && sameColor(p.color, v[k[0]].color);
  }
  // Nothing at all is added where every vertex is fully transparent.
  if (triangles == 0 || (!anyAlpha && (blend_ == SDL_BLENDMODE_BLEND || blend_ == SDL_BLENDMODE_ADD))) {
    queuedVertices_.resize(static_cast<std::size_t>(item.firstVertex));
    queuedIndices_.resize(static_cast<std::size_t>(item.firstIndex));
    if (triangles > 0) ++culled_;
    return;
  }
  item.rect = item.indexCount == 6 && rectPair(v, k);
  items_.push_back(item);
  ++openItems_;
}

bool TriangleBatch::rectPair(const SDL_Vertex* v, const int* k) const {
  // Two triangles of a rectangle's corners sharing its diagonal cover exactly its box.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < 6; ++i) {
    const SDL_FPoint p = v[k[i]].position;
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  if (!(x1 > x0 && y1 > y0)) return false;
  for (int i = 0; i < 6; ++i) {
    const SDL_FPoint p = v[k[i]].position;
    if (!((p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1))) return false;
  }
  auto at = [&](int i) { return v[k[i]].position; };
  auto same = [&](int i, int j) { return at(i).x == at(j).x && at(i).y == at(j).y; };
  // Each triangle's corners distinct; the shared ones opposite.
  for (int t = 0; t < 2; ++t)
    if (same(3 * t, 3 * t + 1) || same(3 * t + 1, 3 * t + 2) || same(3 * t, 3 * t + 2)) return false;
  std::vector<SDL_FPoint> shared;
  for (int i = 0; i < 3; ++i)
    for (int j = 3; j < 6; ++j)
      if (same(i, j)) shared.push_back(at(i));
  return shared.size() == 2 && shared[0].x != shared[1].x && shared[0].y != shared[1].y;
}

void TriangleBatch::add(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        const Piece* cover) {
  Item item;
  if (cover != nullptr && !cover->empty()) {
    item.covers = true;
    item.cover = *cover;
  }
  item.firstVertex = static_cast<int>(queuedVertices_.size());
  item.vertexCount = static_cast<int>(vertices.size());
  item.firstIndex = static_cast<int>(queuedIndices_.size());
  const int n = static_cast<int>(vertices.size());
  queuedVertices_.insert(queuedVertices_.end(), vertices.begin(), vertices.end());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // An index outside the draw's vertices is SDL's error for the whole call; here only its triangle goes.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    queuedIndices_.insert(queuedIndices_.end(), {a, b, c});
  }
  item.indexCount = static_cast<int>(queuedIndices_.size()) - item.firstIndex;
  // A draw made of rectangles only (a nine-slice panel, a line of glyphs) is taken apart into them, so that
  // each can be hidden or cut on its own.
  const int pairs = item.indexCount / 6;
  bool rects = pairs > 1 && pairs <= 256 && item.indexCount % 6 == 0;
  for (int q = 0; q < pairs && rects; ++q)
    rects =
        rectPair(queuedVertices_.data() + item.firstVertex, queuedIndices_.data() + item.firstIndex + 6 * q);
  if (!rects) {
    addItem(item);
    return;
  }
  const std::vector<SDL_Vertex> v(queuedVertices_.begin() + item.firstVertex, queuedVertices_.end());
  const std::vector<int> k(queuedIndices_.begin() + item.firstIndex, queuedIndices_.end());
  queuedVertices_.resize(static_cast<std::size_t>(item.firstVertex));
  queuedIndices_.resize(static_cast<std::size_t>(item.firstIndex));
  for (int q = 0; q < pairs; ++q) {
    Item one;
    one.firstVertex = static_cast<int>(queuedVertices_.size());
    one.firstIndex = static_cast<int>(queuedIndices_.size());
    // Its own copies of the corners it uses, shared within the pair as before.
    int used[6];
    int count = 0;
    for (int j = 0; j < 6; ++j) {
      const int src = k[static_cast<std::size_t>(6 * q + j)];
      int at = -1;
      for (int u = 0; u < count && at < 0; ++u)
        if (used[u] == src) at = u;
      if (at < 0) {
        at = count;
        used[count++] = src;
        queuedVertices_.push_back(v[static_cast<std::size_t>(src)]);
      }
      queuedIndices_.push_back(at);
    }
    one.vertexCount = count;
    one.indexCount = 6;
    addItem(one);
  }
}

void TriangleBatch::addQuad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            const SDL_Vertex& d) {
  Item item;
  item.firstVertex = static_cast<int>(queuedVertices_.size());
  item.vertexCount = 4;
  item.firstIndex = static_cast<int>(queuedIndices_.size());
  item.indexCount = 6;
  queuedVertices_.insert(queuedVertices_.end(), {a, b, c, d});
  // Along the other diagonal from SDL's own pairing; on its software renderer the batch copies rectangles
  // itself.
  queuedIndices_.insert(queuedIndices_.end(), {0, 1, 3, 1, 2, 3});
  addItem(item);
}

void TriangleBatch::closeRun() {
  const int first = static_cast<int>(items_.size()) - openItems_;
  if (openTriangles_ > 0) ++drawCalls_;
  if (openItems_ > 0) {
    Run run;
    run.texture = texture_;
    run.blend = blend_;
    run.target = SDL_GetRenderTarget(renderer_);
    run.clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (run.clipped) SDL_RenderGetClipRect(renderer_, &run.clip);
    run.firstItem = first;
    run.itemCount = openItems_;
    runs_.push_back(run);
  }
  openItems_ = openTriangles_ = 0;
}

void TriangleBatch::fillRect(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
  closeRun();
  if (rect.w > 0 && rect.h > 0) {
    Item item;
    item.x0 = static_cast<float>(rect.x);
    item.y0 = static_cast<float>(rect.y);
    item.x1 = static_cast<float>(rect.x + rect.w);
    item.y1 = static_cast<float>(rect.y + rect.h);
    item.rect = item.uniform = true;
    item.opaque = color.a == 255;
    Run run;
    run.fill = true;
    run.color = color;
    run.blend = blend;
    run.target = SDL_GetRenderTarget(renderer_);
    run.clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (run.clipped) SDL_RenderGetClipRect(renderer_, &run.clip);
    run.firstItem = static_cast<int>(items_.size());
    run.itemCount = 1;
    items_.push_back(item);
    runs_.push_back(run);
  }
  if (!deferred_) submit();
}

void TriangleBatch::flush() {
  closeRun();
  if (!deferred_) submit();
}

void TriangleBatch::cull() {
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer_, &vp);
  view_ = SDL_FRect{0, 0, static_cast<float>(vp.w), static_cast<float>(vp.h)};
  const Box view{0, 0, view_.w, view_.h};
  // Opaque rectangles met so far walking back from the last draw: what lies wholly inside one is hidden.
  std::vector<Box> cover;
  SDL_Texture* coverTarget = nullptr;
  for (std::size_t r = runs_.size(); r-- > 0;) {
    const Run& run = runs_[r];
    Item* items = items_.data() + run.firstItem;
    if (discardScreen_ && run.target == nullptr) {
      for (int i = 0; i < run.itemCount; ++i) items[i].keep = false;
      continue;
    }
    if (run.target != coverTarget) cover.clear();
    coverTarget = run.target;
    Box clip = view;
    if (run.clipped) clip = intersect(view, boxOf(run.clip));
    const bool hides =
        run.blend == SDL_BLENDMODE_NONE ||
        (run.blend == SDL_BLENDMODE_BLEND && (run.fill || run.texture == nullptr || isOpaque(run.texture)));
    for (int i = run.itemCount; i-- > 0;) {
      Item& it = items[i];
      // Every pixel the draw may touch, with a pixel of margin for rounding.
      const Box reach = intersect(clip, Box{std::floor(it.x0) - 1, std::floor(it.y0) - 1,
                                            std::ceil(it.x1) + 1, std::ceil(it.y1) + 1});
      bool hidden = reach.empty();
      for (std::size_t c = 0; c < cover.size() && !hidden; ++c) hidden = cover[c].contains(reach);
      it.keep = !hidden;
      it.pieceCount = 0;
      if (!hidden && it.rect && it.uniform && !carve(run, it, cover, clip)) hidden = true;
      if (hidden) {
        it.keep = false;
        ++culled_;
        continue;
      }
      if (run.blend != SDL_BLENDMODE_NONE && !it.opaque) continue;
      Box solid{it.x0, it.y0, it.x1, it.y1};
      if (!it.rect) {
        if (!it.covers || !hides) continue;
        solid = intersect(solid, it.cover);
        if (solid.empty()) continue;
      } else if (!hides) {
        // A picture's solid part hides what is under it too.
        const Coverage* c = coverage(run.texture);
        if (run.blend != SDL_BLENDMODE_BLEND || c == nullptr || c->solid.x1 <= c->solid.x0 ||
            c->solid.y1 <= c->solid.y0 || !mapTexture(it))
          continue;
        int tw = 0, th = 0;
        SDL_QueryTexture(run.texture, nullptr, nullptr, &tw, &th);
        if (tw <= 0 || th <= 0 || it.u1 == it.u0 || it.v1 == it.v0) continue;
        auto x = [&](float texel) {
          return it.x0 + (texel / tw - it.u0) / (it.u1 - it.u0) * (it.x1 - it.x0);
        };
        auto y = [&](float texel) {
          return it.y0 + (texel / th - it.v0) / (it.v1 - it.v0) * (it.y1 - it.y0);
        };
        // Filtering mixes in the texels half a texel away, but none past the texture's edges.
        auto in = [](int edge, int limit, float by) {
          return edge == 0 || edge == limit ? float(edge) : edge + by;
        };
        const float xa = x(in(c->solid.x0, tw, 0.5f)), xb = x(in(c->solid.x1, tw, -0.5f));
        const float ya = y(in(c->solid.y0, th, 0.5f)), yb = y(in(c->solid.y1, th, -0.5f));
        solid = intersect(solid, Box{std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)});
        if (solid.empty()) continue;
      }
      // The pixels it surely covers: whole pixels inside it, a pixel in from edges inside the clip.
      const Box surely = intersect(clip, Box{solid.x0 <= clip.x0 ? clip.x0 : std::ceil(solid.x0) + 1,
                                             solid.y0 <= clip.y0 ? clip.y0 : std::ceil(solid.y0) + 1,
                                             solid.x1 >= clip.x1 ? clip.x1 : std::floor(solid.x1) - 1,
                                             solid.y1 >= clip.y1 ? clip.y1 : std::floor(solid.y1) - 1});
      if (surely.empty()) continue;
      bool known = false;
      for (const Box& c : cover) known = known || c.contains(surely);
      if (known) continue;
      // Kept to a few, the largest: small ones (a panel's corners) hide little.
      if (cover.size() < 16) {
        cover.push_back(surely);
      } else {
        auto smallest = std::min_element(cover.begin(), cover.end(),
                                         [](const Box& a, const Box& b) { return a.area() < b.area(); });
        if (smallest->area() < surely.area()) *smallest = surely;
      }
    }
  }
}

namespace {
// `from` less `cut`, as at most four boxes appended to `out`.
void subtract(const Box& from, const Box& cut, std::vector<Box>& out) {
  const Box both = intersect(from, cut);
  if (both.empty()) {
    out.push_back(from);
    return;
  }
  if (from.y0 < both.y0) out.push_back(Box{from.x0, from.y0, from.x1, both.y0});
  if (both.y1 < from.y1) out.push_back(Box{from.x0, both.y1, from.x1, from.y1});
  if (from.x0 < both.x0) out.push_back(Box{from.x0, both.y0, both.x0, both.y1});
  if (both.x1 < from.x1) out.push_back(Box{both.x1, both.y0, from.x1, both.y1});
}

void subtractAll(std::vector<Box>& parts, const Box& cut, std::vector<Box>& scratch) {
  scratch.clear();
  for (const Box& p : parts) subtract(p, cut, scratch);
  parts.swap(scratch);
}
}  // namespace

bool TriangleBatch::mapTexture(Item& it) const {
  const SDL_Vertex* v = queuedVertices_.data() + it.firstVertex;
  const int* k = queuedIndices_.data() + it.firstIndex;
  bool hasU[2] = {false, false}, hasV[2] = {false, false};
  float u[2] = {0, 0}, w[2] = {0, 0};
  for (int i = 0; i < it.indexCount; ++i) {
    const SDL_Vertex& p = v[k[i]];
    const int sx = p.position.x == it.x0 ? 0 : 1, sy = p.position.y == it.y0 ? 0 : 1;
    if (hasU[sx] && u[sx] != p.tex_coord.x) return false;
    if (hasV[sy] && w[sy] != p.tex_coord.y) return false;
    hasU[sx] = hasV[sy] = true;
    u[sx] = p.tex_coord.x;
    w[sy] = p.tex_coord.y;
  }
  if (!hasU[0] || !hasU[1] || !hasV[0] || !hasV[1]) return false;
  it.u0 = u[0];
  it.u1 = u[1];
  it.v0 = w[0];
  it.v1 = w[1];
  return true;
}

bool TriangleBatch::carve(const Run& run, Item& it, const std::vector<Piece>& cover, const Piece& clip) {
  const Box box = intersect(clip, Box{it.x0, it.y0, it.x1, it.y1});
  if (box.empty()) return false;
  if (run.texture != nullptr && !mapTexture(it)) return true;
  std::vector<Box> parts, scratch, one;
  const Coverage* c = run.fill ? nullptr : coverage(run.texture);
  const bool blends = run.blend == SDL_BLENDMODE_BLEND || run.blend == SDL_BLENDMODE_ADD;
  int tw = 0, th = 0;
  if (run.texture != nullptr) SDL_QueryTexture(run.texture, nullptr, nullptr, &tw, &th);
  if (run.texture != nullptr && (tw <= 0 || th <= 0 || it.u1 == it.u0 || it.v1 == it.v0)) return true;
  // Cuts fall on whole pixels. SDL's software renderer copies a rectangle from whole texels, so there they
  // must fall on whole texels too: only where a texel is a whole number of pixels, on the texel grid.
  float stepX = 1, stepY = 1, originX = 0, originY = 0;
  if (run.texture != nullptr && software()) {
    const float sx = (it.x1 - it.x0) / (std::abs(it.u1 - it.u0) * tw);
    const float sy = (it.y1 - it.y0) / (std::abs(it.v1 - it.v0) * th);
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    if (!whole(sx) || !whole(sy) || sx < 1 || sy < 1 || !whole(it.x0) || !whole(it.y0) ||
        !whole(it.u0 * tw) || !whole(it.v0 * th))
      return true;
    stepX = std::round(sx);
    stepY = std::round(sy);
    originX = std::round(it.x0);
    originY = std::round(it.y0);
  }
  auto down = [](float v, float origin, float step) {
    return origin + std::floor((v - origin) / step) * step;
  };
  auto up = [](float v, float origin, float step) { return origin + std::ceil((v - origin) / step) * step; };
  if (c != nullptr && !c->opaque && blends) {
    // Only the pixels a texel with anything in it can reach, a texel out for filtering; the boxes made
    // disjoint so that no pixel is blended twice.
    auto x = [&](float texel) { return it.x0 + (texel / tw - it.u0) / (it.u1 - it.u0) * (it.x1 - it.x0); };
    auto y = [&](float texel) { return it.y0 + (texel / th - it.v0) / (it.v1 - it.v0) * (it.y1 - it.y0); };
    for (const TexelBox& t : c->shown) {
      const float xa = x(t.x0 - 1.0f), xb = x(t.x1 + 1.0f), ya = y(t.y0 - 1.0f), yb = y(t.y1 + 1.0f);
      const Box b =
          intersect(box, Box{down(std::min(xa, xb), originX, stepX), down(std::min(ya, yb), originY, stepY),
                             up(std::max(xa, xb), originX, stepX), up(std::max(ya, yb), originY, stepY)});
      if (b.empty()) continue;
      one.assign(1, b);
      for (const Box& p : parts) subtractAll(one, p, scratch);
      parts.insert(parts.end(), one.begin(), one.end());
    }
  } else {
    parts.push_back(box);
  }
  for (const Box& h : cover) {
    const Box in{up(h.x0, originX, stepX), up(h.y0, originY, stepY), down(h.x1, originX, stepX),
                 down(h.y1, originY, stepY)};
    if (in.empty()) continue;
    subtractAll(parts, in, scratch);
    if (parts.size() > 64) return true;
  }
  if (parts.empty()) return false;
  double left = 0;
  for (const Box& p : parts) left += p.area();
  if (left >= 0.95 * box.area()) return true;
  it.firstPiece = static_cast<int>(pieces_.size());
  it.pieceCount = static_cast<int>(parts.size());
  pieces_.insert(pieces_.end(), parts.begin(), parts.end());
  return true;
}

void TriangleBatch::premix(const Run& run) {
  // Two translucent single-colour rectangles of the same place, one right after the other (a veil of two
  // tints): the first is mixed into the second, which is then drawn alone.
  if (run.fill || run.texture != nullptr || run.blend != SDL_BLENDMODE_BLEND) return;
  Item* items = items_.data() + run.firstItem;
  Item* previous = nullptr;
  for (int i = 0; i < run.itemCount; ++i) {
    Item& it = items[i];
    if (!it.keep) continue;
    const bool veil = it.rect && it.uniform && !it.opaque;
    if (veil && previous != nullptr && previous->x0 == it.x0 && previous->y0 == it.y0 &&
        previous->x1 == it.x1 && previous->y1 == it.y1) {
      const SDL_Color under = queuedVertices_[static_cast<std::size_t>(previous->firstVertex)].color;
      const SDL_Color over = queuedVertices_[static_cast<std::size_t>(it.firstVertex)].color;
      const float au = under.a / 255.0f, ao = over.a / 255.0f;
      const float a = ao + au * (1 - ao);
      auto mix = [&](Uint8 u, Uint8 o) {
        return static_cast<Uint8>(std::lround(std::clamp((o * ao + u * au * (1 - ao)) / a, 0.0f, 255.0f)));
      };
      const SDL_Color mixed{mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
                            static_cast<Uint8>(std::lround(a * 255.0f))};
      for (int v = 0; v < it.vertexCount; ++v)
        queuedVertices_[static_cast<std::size_t>(it.firstVertex + v)].color = mixed;
      previous->keep = false;
      ++culled_;
    }
    previous = veil ? &it : nullptr;
  }
}

void TriangleBatch::foldIntoFills() {
  // Nothing else is seen between an opaque fill and a translucent single-colour rectangle of exactly its
  // pixels drawn next on the same target: the fill can take the mixed colour and the rectangle go.
  const Box view{0, 0, view_.w, view_.h};
  auto shown = [&](const Run& run, const Item& it) {
    Box b = intersect(view, Box{it.x0, it.y0, it.x1, it.y1});
    if (run.clipped) b = intersect(b, boxOf(run.clip));
    return b;
  };
  auto whole = [](float v) { return v == std::floor(v); };
  Run* fill = nullptr;  // the last draw kept on the target, when it is an opaque fill
  Box fillBox;
  SDL_Texture* target = nullptr;
  for (Run& run : runs_) {
    if (run.target != target) fill = nullptr;
    target = run.target;
    Item* items = items_.data() + run.firstItem;
    for (int i = 0; i < run.itemCount; ++i) {
      Item& it = items[i];
      if (!it.keep) continue;
      if (run.fill) {
        fill = run.color.a == 255 ? &run : nullptr;
        fillBox = shown(run, it);
        continue;
      }
      if (fill != nullptr && run.texture == nullptr && run.blend == SDL_BLENDMODE_BLEND && it.rect &&
          it.uniform && !it.opaque) {
        const Box b = shown(run, it);
        if (!b.empty() && b.x0 == fillBox.x0 && b.y0 == fillBox.y0 && b.x1 == fillBox.x1 &&
            b.y1 == fillBox.y1 && whole(b.x0) && whole(b.y0) && whole(b.x1) && whole(b.y1)) {
          const SDL_Color over = queuedVertices_[static_cast<std::size_t>(it.firstVertex)].color;
          const float a = over.a / 255.0f;
          const bool soft = software();
          // As each renderer blends: SDL's software one in whole numbers, rounding down each product.
          auto mix = [&](Uint8 under, Uint8 top) {
            if (soft) return static_cast<Uint8>(top * over.a / 255 + under * (255 - over.a) / 255);
            return static_cast<Uint8>(std::lround(std::clamp(top * a + under * (1 - a), 0.0f, 255.0f)));
          };
          fill->color = SDL_Color{mix(fill->color.r, over.r), mix(fill->color.g, over.g),
                                  mix(fill->color.b, over.b), 255};
          it.keep = false;
          ++culled_;
          continue;
        }
      }
      fill = nullptr;
    }
  }
}

void TriangleBatch::drawGeometry(const Run& run, SDL_BlendMode blend, int from, int to) {
  // A draw cut into pieces is drawn whole once a piece, clipped to it: the same triangles, so the same
  // pixels, only fewer of them.
  const Item* items = items_.data() + run.firstItem;
  int start = from;
  for (int i = from; i < to; ++i) {
    const Item& it = items[i];
    if (!it.keep || it.pieceCount == 0) continue;
    drawItems(run, blend, start, i, nullptr);
    for (int p = 0; p < it.pieceCount; ++p) {
      const Box& b = pieces_[static_cast<std::size_t>(it.firstPiece + p)];
      const SDL_Rect r{static_cast<int>(std::floor(b.x0)), static_cast<int>(std::floor(b.y0)),
                       static_cast<int>(std::ceil(b.x1) - std::floor(b.x0)),
                       static_cast<int>(std::ceil(b.y1) - std::floor(b.y0))};
      if (clipToPiece(run, r)) drawItems(run, blend, i, i + 1, &b);
    }
    SDL_RenderSetClipRect(renderer_, run.clipped ? &run.clip : nullptr);
    start = i + 1;
  }
  drawItems(run, blend, start, to, nullptr);
}

void TriangleBatch::drawItems(const Run& run, SDL_BlendMode blend, int from, int to, const Piece* piece) {
  vertices_.clear();
  indices_.clear();
  const Item* items = items_.data() + run.firstItem;
  const Box clip =
      run.clipped ? intersect(Box{0, 0, view_.w, view_.h}, boxOf(run.clip)) : Box{0, 0, view_.w, view_.h};
  if (run.texture != nullptr) SDL_SetTextureBlendMode(run.texture, blend);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  for (int i = from; i < to; ++i) {
    const Item& it = items[i];
    if (!it.keep) continue;
    if (piece != nullptr) pixelsFilled_ += intersect(*piece, clip).area();
    const Box box{it.x0, it.y0, it.x1, it.y1};
    const double shown = intersect(box, clip).area();
    if (piece == nullptr && (it.rect || shown <= 0)) pixelsFilled_ += shown;
    Copy copy;
    if (copyable(run, it, copy)) {
      emitGeometry(run, blend, from, to, piece);
      if (copyRect(run, blend, it, copy, piece, clip)) continue;
    }
    const SDL_Vertex* v = queuedVertices_.data() + it.firstVertex;
    const int* k = queuedIndices_.data() + it.firstIndex;
    // A mesh's rectangles of whole texels (a tiled ground's inner tiles) are copies too, in their place
    // among its triangles.
    const bool pairs = run.texture != nullptr && !it.rect && it.indexCount >= 6 && software();
    int base = -1;
    for (int j = 0; j + 2 < it.indexCount; j += 3) {
      if (pairs && j + 5 < it.indexCount && rectPair(v, k + j) &&
          sameColor(v[k[j]].color, v[k[j + 1]].color) && sameColor(v[k[j]].color, v[k[j + 2]].color) &&
          sameColor(v[k[j]].color, v[k[j + 4]].color) && sameColor(v[k[j]].color, v[k[j + 5]].color) &&
          sameColor(v[k[j]].color, v[k[j + 3]].color)) {
        Item pair = it;
        pair.firstIndex = it.firstIndex + j;
        pair.indexCount = 6;
        pair.rect = pair.uniform = true;
        pair.x0 = pair.y0 = 1e30f;
        pair.x1 = pair.y1 = -1e30f;
        for (int q = j; q < j + 6; ++q) {
          pair.x0 = std::min(pair.x0, v[k[q]].position.x);
          pair.x1 = std::max(pair.x1, v[k[q]].position.x);
          pair.y0 = std::min(pair.y0, v[k[q]].position.y);
          pair.y1 = std::max(pair.y1, v[k[q]].position.y);
        }
        if (copyable(run, pair, copy)) {
          emitGeometry(run, blend, from, to, piece);
          base = -1;
          if (copyRect(run, blend, pair, copy, piece, clip)) {
            j += 3;
            continue;
          }
        }
      }
      if (base < 0) {
        base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), v, v + it.vertexCount);
      }
      for (int q = j; q < j + 3; ++q) indices_.push_back(base + k[q]);
    }
    if (piece == nullptr && !it.rect && shown > 0) {
      // The triangles' own area, less the share of their box the clip hides.
      double area = 0;
      for (int j = 0; j + 2 < it.indexCount; j += 3) {
        const SDL_FPoint a = v[k[j]].position, b = v[k[j + 1]].position, c = v[k[j + 2]].position;
        area += std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x)) * 0.5;
      }
      pixelsFilled_ += box.area() > 0 ? area * shown / box.area() : 0;
    }
  }
  emitGeometry(run, blend, from, to, piece);
}

void TriangleBatch::record(const Run& run, SDL_BlendMode blend, const Piece* piece) {
  if (!recorder_) return;
  if (piece != nullptr) {
    // The log sees the piece drawn, not the whole draw once a piece.
    const SDL_Color c = vertices_[static_cast<std::size_t>(indices_[0])].color;
    const SDL_Vertex quad[] = {{{piece->x0, piece->y0}, c, {}},
                               {{piece->x1, piece->y0}, c, {}},
                               {{piece->x1, piece->y1}, c, {}},
                               {{piece->x0, piece->y1}, c, {}}};
    const int k[] = {0, 1, 3, 1, 2, 3};
    recorder_(run.texture, blend, quad, k);
  } else {
    recorder_(run.texture, blend, vertices_, indices_);
  }
}

void TriangleBatch::emitGeometry(const Run& run, SDL_BlendMode blend, int from, int to, const Piece* piece) {
  if (indices_.empty()) return;
  record(run, blend, piece);
  if (software() && drawOwn(run.texture, blend)) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  if (software()) splitForSoftware(run.texture);
  if (!indices_.empty()) {
    // A linearly filtered texture shown texel for pixel reads one texel a pixel: sampled nearest, the same
    // pixels cost the GL rasterizer a third less. SDL sets the filter at once, not in its command queue.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    const bool sharpen = !software() && run.texture != nullptr &&
                         SDL_GetTextureScaleMode(run.texture, &mode) == 0 && mode != SDL_ScaleModeNearest &&
                         texelForPixel(run, from, to, piece);
    if (sharpen) {
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeNearest);
    }
    SDL_RenderGeometry(renderer_, run.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    if (sharpen) {
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(run.texture, mode);
    }
  }
  vertices_.clear();
  indices_.clear();
}

bool TriangleBatch::texelForPixel(const Run& run, int from, int to, const Piece* piece) const {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(run.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
  auto whole = [](float f) { return std::abs(f - std::round(f)) < 1e-3f; };
  double pixels = 0;
  const Item* items = items_.data() + run.firstItem;
  for (int i = from; i < to; ++i) {
    Item it = items[i];
    if (!it.keep) continue;
    if (!it.rect || !mapTexture(it)) return false;
    // Pixel centres on texel centres: one texel a pixel, and the box offset from the texel grid by whole
    // pixels.
    const float w = (it.u1 - it.u0) * static_cast<float>(tw), h = (it.v1 - it.v0) * static_cast<float>(th);
    if (std::abs(w - (it.x1 - it.x0)) > 1e-3f || std::abs(h - (it.y1 - it.y0)) > 1e-3f ||
        !whole(it.x0 - it.u0 * static_cast<float>(tw)) || !whole(it.y0 - it.v0 * static_cast<float>(th)))
      return false;
    pixels += piece != nullptr ? piece->area() : double(it.x1 - it.x0) * (it.y1 - it.y0);
  }
  // Below this the two filter changes cost more than they save.
  return pixels >= 4096;
}

bool TriangleBatch::copyable(const Run& run, const Item& it, Copy& copy) {
  // SDL's software renderer rasterizes textured triangles texel by texel (nearest, and slowly); a rectangle
  // it can copy instead, filtered as the accelerated renderers filter. Only where the copy shows the same
  // texels: texture coordinates along the axes, not mirrored, inside the texture.
  if (run.texture == nullptr || !it.rect || !it.uniform || !software()) return false;
  Item mapped = it;
  if (!mapTexture(mapped)) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(run.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
  if (!(mapped.u1 > mapped.u0 && mapped.v1 > mapped.v0) || mapped.u0 < 0 || mapped.v0 < 0 || mapped.u1 > 1 ||
      mapped.v1 > 1)
    return false;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1) return false;
  // The pixels the triangles would fill, so that a copy meets the triangles drawn next to it: where the batch
  // rasterizes them itself, those whose centres lie inside; SDL's rasterizer cuts their corners to whole
  // pixels (toward zero).
  const bool ours = ownSurface(run.blend) != nullptr && readable(run.texture);
  auto edge = [ours](float v) { return ours ? rasterEdge(v) : static_cast<int>(std::trunc(v)); };
  const int x0 = edge(it.x0), x1 = edge(it.x1);
  const int y0 = edge(it.y0), y1 = edge(it.y1);
  if (x1 <= x0 || y1 <= y0) return false;
  // A copy stretches all of it, seen or not; far beyond the view the triangles' clipping is cheaper.
  if (double(x1 - x0) * double(y1 - y0) > 4.0 * double(view_.w) * double(view_.h) || x1 - x0 > 8192 ||
      y1 - y0 > 8192)
    return false;
  const float fx0 = mapped.u0 * tw, fx1 = mapped.u1 * tw, fy0 = mapped.v0 * th, fy1 = mapped.v1 * th;
  auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
  copy.dst = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  copy.wholeW = copy.wholeH = 0;
  if (whole(fx0) && whole(fx1) && whole(fy0) && whole(fy1)) {
    const int sx0 = static_cast<int>(std::lround(fx0)), sx1 = static_cast<int>(std::lround(fx1));
    const int sy0 = static_cast<int>(std::lround(fy0)), sy1 = static_cast<int>(std::lround(fy1));
    if (sx1 <= sx0 || sy1 <= sy0) return false;
    copy.src = SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0};
    return true;
  }
  // Between texels: the part of the whole texture, stretched at the draw's scale and placed on whole pixels
  // where the draw puts it (within half a pixel), that covers the draw.
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  int access = 0;
  SDL_GetTextureScaleMode(run.texture, &mode);
  SDL_QueryTexture(run.texture, nullptr, &access, nullptr, nullptr);
  if (mode == SDL_ScaleModeNearest || access == SDL_TEXTUREACCESS_TARGET) return false;
  const float sx = (it.x1 - it.x0) / (fx1 - fx0), sy = (it.y1 - it.y0) / (fy1 - fy0);
  const long ww = std::lround(tw * sx), wh = std::lround(th * sy);
  if (ww <= 0 || wh <= 0 || ww > 2048 || wh > 2048) return false;
  const int ox = static_cast<int>(std::lround(it.x0 - fx0 * sx)),
            oy = static_cast<int>(std::lround(it.y0 - fy0 * sy));
  // Where the rounding of its place and of its size disagree by a pixel, the draw's own pixels still all get
  // drawn, from a pixel over.
  SDL_Rect src{x0 - ox, y0 - oy, std::min<int>(x1 - x0, static_cast<int>(ww)),
               std::min<int>(y1 - y0, static_cast<int>(wh))};
  src.x = std::clamp<int>(src.x, 0, static_cast<int>(ww) - src.w);
  src.y = std::clamp<int>(src.y, 0, static_cast<int>(wh) - src.h);
  copy.dst.w = src.w;
  copy.dst.h = src.h;
  copy.src = src;
  copy.wholeW = static_cast<int>(ww);
  copy.wholeH = static_cast<int>(wh);
  return true;
}

SDL_Texture* TriangleBatch::stretched(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, int w,
                                      int h, bool now, SDL_BlendMode blend) {
  if (!stretch_) stretch_ = std::make_unique<StretchCache>(renderer_);
  // Where the batch copies itself, a stretch not kept yet is made for this draw alone, without a new
  // picture; where it cannot, a draw that must have one gets it kept at once.
  if (ownSurface(blend) != nullptr) {
    if (SDL_Texture* s = stretch_->find(texture, version, src, w, h, false)) return s;
    if (SDL_Texture* s = stretch_->scratch(texture, version, src, w, h)) return s;
  }
  return stretch_->find(texture, version, src, w, h, now);
}

bool TriangleBatch::copyRect(const Run& run, SDL_BlendMode blend, const Item& it, const Copy& copy,
                             const Piece* piece, const Piece& clip) {
  SDL_Texture* texture = run.texture;
  SDL_Rect from = copy.src;
  const SDL_Rect& dst = copy.dst;
  const Coverage* c = coverage(texture);
  const std::uint64_t version = c != nullptr ? c->version : 0;
  bool uniform = false;
  std::uint32_t texel = 0;
  if (copy.wholeW > 0) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    texture = stretched(texture, version, SDL_Rect{0, 0, tw, th}, copy.wholeW, copy.wholeH, true, blend);
    if (texture == nullptr) return false;
  } else {
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &mode);
    int access = 0;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    if ((from.w != dst.w || from.h != dst.h) && mode != SDL_ScaleModeNearest &&
        access != SDL_TEXTUREACCESS_TARGET) {
      // SDL scales a clipped copy from the clipped part of the source, which shifts its filtering; the
      // stretched whole, clipped, is the unclipped draw's pixels.
      const bool cut =
          piece != nullptr ||
          !clip.contains(Box{static_cast<float>(dst.x), static_cast<float>(dst.y),
                             static_cast<float>(dst.x + dst.w), static_cast<float>(dst.y + dst.h)});
      // Texels of one value stretch to that value at any size: nothing to stretch.
      uniform = ownSurface(blend) != nullptr && uniformTexels(texture, from, texel);
      if (!uniform) {
        if (SDL_Texture* s = stretched(texture, version, from, dst.w, dst.h, cut, blend)) {
          texture = s;
          from = SDL_Rect{0, 0, dst.w, dst.h};
        }
      }
    }
  }
  if (recorder_) {
    vertices_.assign(queuedVertices_.begin() + it.firstVertex,
                     queuedVertices_.begin() + it.firstVertex + it.vertexCount);
    indices_.assign(queuedIndices_.begin() + it.firstIndex,
                    queuedIndices_.begin() + it.firstIndex + it.indexCount);
    record(run, blend, piece);
    vertices_.clear();
    indices_.clear();
  }
  const SDL_Color color =
      queuedVertices_[static_cast<std::size_t>(it.firstVertex +
                                               queuedIndices_[static_cast<std::size_t>(it.firstIndex)])]
          .color;
  if (uniform && copyUniformOwn(texel, dst, color, blend)) return true;
  if (from.w == dst.w && from.h == dst.h && copyOwn(texture, from, dst, color, blend)) return true;
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopy(renderer_, texture, &from, &dst);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void TriangleBatch::draw(const Run& run) {
  const Item* items = items_.data() + run.firstItem;
  bool any = false, opaque = true;
  for (int i = 0; i < run.itemCount; ++i) {
    if (!items[i].keep) continue;
    any = true;
    opaque = opaque && items[i].opaque;
  }
  if (!any) return;
  SDL_RenderSetClipRect(renderer_, run.clipped ? &run.clip : nullptr);
  if (run.fill) {
    const Item& it = items[0];
    SDL_Rect r{static_cast<int>(it.x0), static_cast<int>(it.y0), static_cast<int>(it.x1 - it.x0),
               static_cast<int>(it.y1 - it.y0)};
    SDL_SetRenderDrawBlendMode(renderer_, run.blend);
    SDL_SetRenderDrawColor(renderer_, run.color.r, run.color.g, run.color.b, run.color.a);
    if (it.pieceCount > 0) {
      // A fill's pieces are whole pixels.
      std::vector<SDL_Rect> rects;
      for (int p = 0; p < it.pieceCount; ++p) {
        const Box& b = pieces_[static_cast<std::size_t>(it.firstPiece + p)];
        rects.push_back(SDL_Rect{static_cast<int>(b.x0), static_cast<int>(b.y0),
                                 static_cast<int>(b.x1 - b.x0), static_cast<int>(b.y1 - b.y0)});
        pixelsFilled_ += run.clipped ? intersect(b, boxOf(run.clip)).area() : b.area();
      }
      if (!fillOwn(rects.data(), static_cast<int>(rects.size()), run.color, run.blend))
        SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
      return;
    }
    if (!fillOwn(&r, 1, run.color, run.blend)) SDL_RenderFillRect(renderer_, &r);
    const Box clip =
        run.clipped ? intersect(Box{0, 0, view_.w, view_.h}, boxOf(run.clip)) : Box{0, 0, view_.w, view_.h};
    pixelsFilled_ += intersect(clip, Box{it.x0, it.y0, it.x1, it.y1}).area();
    return;
  }
  // Opaque texels under opaque colours: blending would read the target only to keep none of it.
  SDL_BlendMode blend = run.blend;
  if (blend == SDL_BLENDMODE_BLEND && opaque && (run.texture == nullptr || isOpaque(run.texture)))
    blend = SDL_BLENDMODE_NONE;
  if (run.texture != nullptr || !software()) {
    drawGeometry(run, blend, 0, run.itemCount);
    return;
  }
  // SDL's software renderer fills single-colour rectangles far faster than it rasterizes triangles.
  int from = 0;
  for (int i = 0; i < run.itemCount; ++i) {
    const Item& it = items[i];
    if (!it.keep || !it.rect || !it.uniform) continue;
    drawGeometry(run, blend, from, i);
    from = i + 1;
    const SDL_Color c = queuedVertices_[static_cast<std::size_t>(it.firstVertex)].color;
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{it.x0, it.y0, it.x1 - it.x0, it.y1 - it.y0};
    if (it.pieceCount > 0) {
      for (int p = 0; p < it.pieceCount; ++p) {
        const Box& b = pieces_[static_cast<std::size_t>(it.firstPiece + p)];
        const SDL_Rect cut{static_cast<int>(std::floor(b.x0)), static_cast<int>(std::floor(b.y0)),
                           static_cast<int>(std::ceil(b.x1) - std::floor(b.x0)),
                           static_cast<int>(std::ceil(b.y1) - std::floor(b.y0))};
        if (!clipToPiece(run, cut)) continue;
        if (!fillOwn(r, c, blend)) SDL_RenderFillRectF(renderer_, &r);
        pixelsFilled_ += run.clipped ? intersect(b, boxOf(run.clip)).area() : b.area();
      }
      SDL_RenderSetClipRect(renderer_, run.clipped ? &run.clip : nullptr);
      continue;
    }
    if (!fillOwn(r, c, blend)) SDL_RenderFillRectF(renderer_, &r);
    pixelsFilled_ += intersect(Box{it.x0, it.y0, it.x1, it.y1},
                               run.clipped ? intersect(Box{0, 0, view_.w, view_.h}, boxOf(run.clip))
                                           : Box{0, 0, view_.w, view_.h})
                         .area();
  }
  drawGeometry(run, blend, from, run.itemCount);
}

void TriangleBatch::submit() {
  closeRun();
  if (!runs_.empty()) {
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{};
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    cull();
    for (const Run& run : runs_) premix(run);
    foldIntoFills();
    std::vector<SDL_Rect> damage;
    bool screen = false;
    if (retain_ && keepScreen(damage)) {
      drawDamage(damage);
      screen = true;
    } else {
      for (const Run& run : runs_) {
        draw(run);
        screen = screen || run.target == nullptr;
      }
    }
    if (screen && stretch_) stretch_->endFrame();
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  runs_.clear();
  items_.clear();
  pieces_.clear();
  queuedVertices_.clear();
  queuedIndices_.clear();
  openItems_ = openTriangles_ = 0;
}

void TriangleBatch::setRetainScreen(bool retain) {
  retain_ = retain && software();
  screenKnown_ = false;
  shown_.clear();
}

void TriangleBatch::beginScreenFrame() {
  inFrame_ = true;
  drewPart_ = false;
  frameMarks_.clear();
}

void TriangleBatch::endScreenFrame() {
  ending_ = true;
  submit();
  ending_ = false;
  if (retain_ && inFrame_ && !discardScreen_) {
    shown_.swap(frameMarks_);
    SDL_RenderGetViewport(renderer_, &shownView_);
    screenKnown_ = true;
  }
  inFrame_ = false;
  frameMarks_.clear();
}

DrawMark TriangleBatch::mark(const Run& run, const Item& it) {
  struct RunKey {
    SDL_Texture* texture;
    std::uint64_t contents;
    int blend, clipped, fill;
    SDL_Rect clip;
    SDL_Color color;
  } key;
  // Padding too: the bytes are hashed.
  std::memset(&key, 0, sizeof key);
  key.texture = run.texture;
  if (run.texture != nullptr) {
    const Coverage* c = coverage(run.texture);
    // A render target or a texture drawn into elsewhere: its contents can change under the same name.
    key.contents = c != nullptr ? c->version : (1ull << 63) + ++unknownContents_;
  }
  key.blend = static_cast<int>(run.blend);
  key.clipped = run.clipped ? 1 : 0;
  key.fill = run.fill ? 1 : 0;
  key.clip = run.clipped ? run.clip : SDL_Rect{};
  key.color = run.fill ? run.color : SDL_Color{};
  std::uint64_t h = hashBytes(0x243F6A8885A308D3ull, &key, sizeof key);
  // A copy's pixels are those of its whole-pixel rectangles and its colour: a picture moved by less than a
  // pixel, whose copy lands where it was, draws the same (a bouncing card between whole pixels).
  Copy copy;
  if (it.pieceCount == 0 && copyable(run, it, copy) && copy.wholeW == 0) {
    const SDL_Color color =
        queuedVertices_[static_cast<std::size_t>(it.firstVertex +
                                                 queuedIndices_[static_cast<std::size_t>(it.firstIndex)])]
            .color;
    const int rects[8] = {copy.src.x, copy.src.y, copy.src.w, copy.src.h,
                          copy.dst.x, copy.dst.y, copy.dst.w, copy.dst.h};
    h = hashBytes(h, rects, sizeof rects);
    h = hashBytes(h, &color, sizeof color);
    SDL_Rect reach = copy.dst;
    if (run.clipped && SDL_IntersectRect(&copy.dst, &run.clip, &reach) != SDL_TRUE) reach = SDL_Rect{};
    return DrawMark{h, reach};
  }
  h = hashBytes(h, queuedVertices_.data() + it.firstVertex, sizeof(SDL_Vertex) * it.vertexCount);
  h = hashBytes(h, queuedIndices_.data() + it.firstIndex, sizeof(int) * it.indexCount);
  h = hashBytes(h, &it.x0, sizeof(float) * 4);
  // Not its pieces: they leave out what later draws hide, which moves with those draws, and those draws'
  // own marks tell where.
  // Every pixel the draw may touch, with a pixel of margin for rounding (as the culling reaches).
  Box reach{std::floor(it.x0) - 1, std::floor(it.y0) - 1, std::ceil(it.x1) + 1, std::ceil(it.y1) + 1};
  if (run.clipped) reach = intersect(reach, boxOf(run.clip));
  DrawMark m;
  m.hash = h;
  if (!reach.empty())
    m.box = SDL_Rect{static_cast<int>(reach.x0), static_cast<int>(reach.y0),
                     static_cast<int>(reach.x1 - reach.x0), static_cast<int>(reach.y1 - reach.y0)};
  return m;
}

bool TriangleBatch::keepScreen(std::vector<SDL_Rect>& damage) {
  bool onScreen = false, onTarget = false;
  const std::size_t first = frameMarks_.size();
  for (const Run& run : runs_) {
    if (run.target != nullptr) {
      onTarget = true;
      continue;
    }
    const Item* items = items_.data() + run.firstItem;
    for (int i = 0; i < run.itemCount; ++i) {
      if (!items[i].keep) continue;
      onScreen = true;
      if (inFrame_) frameMarks_.push_back(mark(run, items[i]));
    }
  }
  if (!inFrame_) {
    // Drawn over the kept picture from outside any frame: what it shows is no longer known.
    if (onScreen) screenKnown_ = false;
    return false;
  }
  if (discardScreen_) return false;
  if (!ending_) {
    drewPart_ = drewPart_ || onScreen;
    return false;
  }
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  if (!screenKnown_ || drewPart_ || onTarget || recorder_ || first != 0 || view.x != shownView_.x ||
      view.y != shownView_.y || view.w != shownView_.w || view.h != shownView_.h)
    return false;
  damage = damagedRects(shown_, frameMarks_, SDL_Rect{0, 0, view.w, view.h});
  long long area = 0;
  for (const SDL_Rect& r : damage) area += static_cast<long long>(r.w) * r.h;
  // Most of the screen changed: one pass over it all is cheaper than clipped ones.
  return area * 10 < static_cast<long long>(view.w) * view.h * 6;
}

void TriangleBatch::drawDamage(const std::vector<SDL_Rect>& damage) {
  std::vector<std::uint8_t> keep;
  for (const SDL_Rect& d : damage) {
    for (const Run& run : runs_) {
      Run part = run;
      part.clipped = true;
      if (run.clipped) {
        if (SDL_IntersectRect(&run.clip, &d, &part.clip) != SDL_TRUE) continue;
      } else {
        part.clip = d;
      }
      // Only the draws that reach into it.
      Item* items = items_.data() + run.firstItem;
      keep.assign(static_cast<std::size_t>(run.itemCount), 0);
      bool any = false;
      const Box box{static_cast<float>(part.clip.x), static_cast<float>(part.clip.y),
                    static_cast<float>(part.clip.x + part.clip.w),
                    static_cast<float>(part.clip.y + part.clip.h)};
      for (int i = 0; i < run.itemCount; ++i) {
        Item& it = items[i];
        keep[static_cast<std::size_t>(i)] = it.keep ? 1 : 0;
        if (!it.keep) continue;
        const Box reach{std::floor(it.x0) - 1, std::floor(it.y0) - 1, std::ceil(it.x1) + 1,
                        std::ceil(it.y1) + 1};
        it.keep = !intersect(reach, box).empty();
        any = any || it.keep;
      }
      if (any) draw(part);
      for (int i = 0; i < run.itemCount; ++i) items[i].keep = keep[static_cast<std::size_t>(i)] != 0;
    }
  }
}

bool TriangleBatch::clipToPiece(const Run& run, const SDL_Rect& piece) {
  SDL_Rect r = piece;
  if (run.clipped && SDL_IntersectRect(&piece, &run.clip, &r) != SDL_TRUE) return false;
  SDL_RenderSetClipRect(renderer_, &r);
  return true;
}

void TriangleBatch::splitForSoftware(SDL_Texture* texture) {
  SoftwareLimits l;
  SDL_RenderGetScale(renderer_, &l.scaleX, &l.scaleY);
  if (texture != nullptr) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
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

bool TriangleBatch::software() {
  if (software_ < 0) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  return software_ == 1;
}

}  // namespace engine
