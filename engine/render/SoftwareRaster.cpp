#include "engine/render/SoftwareRaster.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Vertices within this many pixels of the origin; beyond, the edge products could overflow.
constexpr float kReach = 32768.0f;
constexpr std::int64_t kSub = 256;  // steps a pixel

// floor(t / 255) for t up to 255 * 255, as SDL's blitter divides.
inline std::uint32_t div255(std::uint32_t t) {
  return (t * 0x8081u) >> 23;
}

inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
  return -floorDiv(-a, b);
}

// Nearest whole number (halves up), inline: the library's rounding is a call, twice a row.
inline std::int64_t nearest(double x) {
  const double h = x + 0.5;
  const auto i = static_cast<std::int64_t>(h);
  return static_cast<double>(i) > h ? i - 1 : i;
}

struct Edge {
  std::int64_t ax = 0, ay = 0, dx = 0, dy = 0, bias = 0;
};

struct Shade {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
};

// One RGBA32 texel onto one ARGB8888 pixel, as putRow does it.
inline void putPixel(std::uint32_t* d, const std::uint8_t* p, const Shade& c, bool tinted, bool blend) {
  std::uint32_t r = p[0], g = p[1], b = p[2], a = p[3];
  if (tinted) {
    r = div255(r * c.r);
    g = div255(g * c.g);
    b = div255(b * c.b);
    a = div255(a * c.a);
  }
  if (blend) {
    const std::uint32_t o = *d, k = 255 - a;
    r = div255(r * a) + div255(k * ((o >> 16) & 255));
    g = div255(g * a) + div255(k * ((o >> 8) & 255));
    b = div255(b * a) + div255(k * (o & 255));
    a = a + div255(k * (o >> 24));
  }
  *d = (a << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Four packed pixels, r g b a to b g r a: red and blue change places.
inline __m128i swapRedBlue(__m128i v) {
  const __m128i keep = _mm_set1_epi32(static_cast<int>(0xff00ff00u)), low = _mm_set1_epi32(0xff);
  return _mm_or_si128(_mm_and_si128(v, keep), _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
                                                           _mm_slli_epi32(_mm_and_si128(v, low), 16)));
}

// The same for two pixels widened to 16-bit lanes.
inline __m128i swapRedBlueLanes(__m128i v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

// Each widened pixel's alpha in all four of its lanes.
inline __m128i alphaAcross(__m128i v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

}  // namespace

void putRow(std::uint32_t* dst, const std::uint8_t* src, int n, SDL_Color tint, bool blend) {
  const Shade c{tint.r, tint.g, tint.b, tint.a};
  const bool tinted = (tint.r & tint.g & tint.b & tint.a) != 255;
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes, each channel as the scalar arithmetic has it (SDL's own).
  const __m128i zero = _mm_setzero_si128();
  const __m128i k8081 = _mm_set1_epi16(static_cast<short>(0x8081));
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // The tint in the target's order (b, g, r, a), twice.
  const __m128i tintv = _mm_set_epi16(
      static_cast<short>(c.a), static_cast<short>(c.r), static_cast<short>(c.g), static_cast<short>(c.b),
      static_cast<short>(c.a), static_cast<short>(c.r), static_cast<short>(c.g), static_cast<short>(c.b));
  auto div = [&](__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, k8081), 7); };
  auto texels = [&](__m128i v) {
    v = swapRedBlueLanes(v);
    return tinted ? div(_mm_mullo_epi16(v, tintv)) : v;
  };
  auto over = [&](__m128i sv, __m128i dv) {
    const __m128i a = alphaAcross(sv);
    // Colours times their alpha, the alpha as it is; what lies under times what the alpha leaves.
    const __m128i m = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
    return _mm_add_epi16(div(_mm_mullo_epi16(sv, m)), div(_mm_mullo_epi16(dv, _mm_sub_epi16(full, a))));
  };
  if (!blend && !tinted) {
    // A plain copy: only red and blue change places.
    for (; i + 4 <= n; i += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), swapRedBlue(sp));
    }
  }
  for (; i + 4 <= n; i += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
    __m128i lo = texels(_mm_unpacklo_epi8(sp, zero)), hi = texels(_mm_unpackhi_epi8(sp, zero));
    auto* d = reinterpret_cast<__m128i*>(dst + i);
    if (blend) {
      const __m128i dp = _mm_loadu_si128(d);
      lo = over(lo, _mm_unpacklo_epi8(dp, zero));
      hi = over(hi, _mm_unpackhi_epi8(dp, zero));
    }
    _mm_storeu_si128(d, _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) putPixel(dst + i, src + 4 * i, c, tinted, blend);
}

void fillRow(std::uint32_t* dst, int n, SDL_Color color) {
  const std::uint32_t p = (std::uint32_t(color.a) << 24) | (std::uint32_t(color.r) << 16) |
                          (std::uint32_t(color.g) << 8) | color.b;
  int i = 0;
#if defined(__SSE2__)
  // The compiler leaves this loop a word at a time.
  const __m128i v = _mm_set1_epi32(static_cast<int>(p));
  for (; i + 16 <= n; i += 16) {
    auto* d = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(d, v);
    _mm_storeu_si128(d + 1, v);
    _mm_storeu_si128(d + 2, v);
    _mm_storeu_si128(d + 3, v);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
  for (; i < n; ++i) dst[i] = p;
}

void blendRowAsCopy(std::uint32_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  // The packed arithmetic below is, channel by channel, (d * (256 - alpha) + s * alpha) >> 8, and the alpha
  // alpha + (d * (255 - alpha) >> 8): all within 16 bits, four pixels at a time.
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i k256 = _mm_set_epi16(255, 256, 256, 256, 255, 256, 256, 256);
  auto half = [&](__m128i sv, __m128i dv) {
    const __m128i a = alphaAcross(sv);
    const __m128i ofSource = _mm_andnot_si128(alphaLanes, a);
    const __m128i sum =
        _mm_add_epi16(_mm_mullo_epi16(sv, ofSource), _mm_mullo_epi16(dv, _mm_sub_epi16(k256, a)));
    return _mm_add_epi16(_mm_srli_epi16(sum, 8), _mm_and_si128(alphaLanes, a));
  };
  for (; i + 4 <= n; i += 4) {
    __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
    auto* d = reinterpret_cast<__m128i*>(dst + i);
    const __m128i alpha = _mm_srli_epi32(sp, 24);
    const __m128i none = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(none) == 0xffff) continue;
    const __m128i full = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    if (_mm_movemask_epi8(full) == 0xffff) {
      // Four opaque texels: nothing mixes.
      _mm_storeu_si128(d, swapRedBlue(sp));
      continue;
    }
    const __m128i slo = swapRedBlueLanes(_mm_unpacklo_epi8(sp, zero));
    const __m128i shi = swapRedBlueLanes(_mm_unpackhi_epi8(sp, zero));
    sp = _mm_packus_epi16(slo, shi);
    const __m128i dp = _mm_loadu_si128(d);
    const __m128i mixed =
        _mm_packus_epi16(half(slo, _mm_unpacklo_epi8(dp, zero)), half(shi, _mm_unpackhi_epi8(dp, zero)));
    // An opaque texel replaces the pixel; a clear one leaves it.
    __m128i out = _mm_or_si128(_mm_and_si128(full, sp), _mm_andnot_si128(full, mixed));
    out = _mm_or_si128(_mm_and_si128(none, dp), _mm_andnot_si128(none, out));
    _mm_storeu_si128(d, out);
  }
  src += 4 * i;
#endif
  for (; i < n; ++i, src += 4) {
    const std::uint32_t alpha = src[3];
    if (alpha == 0) continue;
    const std::uint32_t s =
        (alpha << 24) | (std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) | src[2];
    if (alpha == 255) {
      dst[i] = s;
      continue;
    }
    // Red and blue side by side in one word, green alone, each moved toward the texel by alpha/256.
    const std::uint32_t d = dst[i];
    const std::uint32_t rb = ((d & 0xff00ff) + (((s & 0xff00ff) - (d & 0xff00ff)) * alpha >> 8)) & 0xff00ff;
    const std::uint32_t g = ((d & 0xff00) + (((s & 0xff00) - (d & 0xff00)) * alpha >> 8)) & 0xff00;
    const std::uint32_t a = alpha + ((d >> 24) * (alpha ^ 0xff) >> 8);
    dst[i] = rb | g | (a << 24);
  }
}

namespace {

// One row of a triangle, pixels [x0, x1].
template <bool Textured, bool Blend>
void drawRow(std::uint32_t* row, int x0, int x1, const RasterSource* src, std::int64_t s, std::int64_t t,
             std::int64_t ds, std::int64_t dt, SDL_Color c) {
  constexpr int kChunk = 256;
  std::uint32_t texels[kChunk];
  if constexpr (!Textured) {
    if (!Blend || c.a == 255) {
      fillRow(row + x0, x1 + 1 - x0, c);
      return;
    }
    // A plain colour is white texels tinted by it.
    std::fill(texels, texels + kChunk, 0xffffffffu);
  }
  // The texels the row samples, gathered, then put down as a copy's row is.
  for (int x = x0; x <= x1; x += kChunk) {
    const int n = std::min(kChunk, x1 + 1 - x);
    if constexpr (Textured) {
      const int wMax = src->width - 1, hMax = src->height - 1;
      // Where both ends of the run sample inside the texture, so does every pixel between them.
      const std::int64_t sEnd = s + ds * (n - 1), tEnd = t + dt * (n - 1);
      const std::int64_t wLimit = std::int64_t(wMax + 1) << 16, hLimit = std::int64_t(hMax + 1) << 16;
      if (s >= 0 && sEnd >= 0 && t >= 0 && tEnd >= 0 && s < wLimit && sEnd < wLimit && t < hLimit &&
          tEnd < hLimit) {
        for (int i = 0; i < n; ++i, s += ds, t += dt) {
          std::memcpy(&texels[i],
                      src->pixels + static_cast<std::ptrdiff_t>(t >> 16) * src->pitch + (s >> 16) * 4, 4);
        }
      } else {
        for (int i = 0; i < n; ++i, s += ds, t += dt) {
          const int tx = static_cast<int>(std::clamp<std::int64_t>(s >> 16, 0, wMax));
          const int ty = static_cast<int>(std::clamp<std::int64_t>(t >> 16, 0, hMax));
          std::memcpy(&texels[i], src->pixels + static_cast<std::ptrdiff_t>(ty) * src->pitch + tx * 4, 4);
        }
      }
    }
    putRow(row + x, reinterpret_cast<const std::uint8_t*>(texels), n, c, Blend);
  }
}

template <bool Textured, bool Blend>
void drawTriangle(const RasterTarget& target, const SDL_Rect& clip, const RasterSource* src,
                  const SDL_Vertex* v[3], SDL_Color shade) {
  std::int64_t px[3], py[3];
  for (int i = 0; i < 3; ++i) {
    px[i] = nearest((v[i]->position.x + static_cast<float>(target.originX)) * kSub);
    py[i] = nearest((v[i]->position.y + static_cast<float>(target.originY)) * kSub);
  }
  std::int64_t area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
  if (area == 0) return;
  int order[3] = {0, 1, 2};
  if (area < 0) std::swap(order[1], order[2]);
  Edge edges[3];
  for (int e = 0; e < 3; ++e) {
    const int a = order[e], b = order[(e + 1) % 3];
    Edge& E = edges[e];
    E.ax = px[a];
    E.ay = py[a];
    E.dx = px[b] - px[a];
    E.dy = py[b] - py[a];
    // A pixel centre on an edge two triangles share belongs to one of them: the rule is antisymmetric in
    // the edge's direction.
    E.bias = (E.dy > 0 || (E.dy == 0 && E.dx < 0)) ? 1 : 0;
  }
  const std::int64_t minY = std::min({py[0], py[1], py[2]}), maxY = std::max({py[0], py[1], py[2]});
  const int y0 = static_cast<int>(std::max<std::int64_t>(clip.y, ceilDiv(minY - kSub / 2, kSub)));
  const int y1 =
      static_cast<int>(std::min<std::int64_t>(clip.y + clip.h - 1, floorDiv(maxY - kSub / 2, kSub)));
  if (y1 < y0) return;

  // The texture's texels as a plane over the target's pixels.
  double sx = 0, sy = 0, s0 = 0, tx = 0, ty = 0, t0 = 0;
  if constexpr (Textured) {
    const double x0 = px[0] / double(kSub), yy0 = py[0] / double(kSub);
    const double x1 = px[1] / double(kSub), yy1 = py[1] / double(kSub);
    const double x2 = px[2] / double(kSub), yy2 = py[2] / double(kSub);
    const double det = (x1 - x0) * (yy2 - yy0) - (x2 - x0) * (yy1 - yy0);
    const double w = src->width, h = src->height;
    const double su0 = v[0]->tex_coord.x * w, su1 = v[1]->tex_coord.x * w, su2 = v[2]->tex_coord.x * w;
    const double tv0 = v[0]->tex_coord.y * h, tv1 = v[1]->tex_coord.y * h, tv2 = v[2]->tex_coord.y * h;
    sx = ((su1 - su0) * (yy2 - yy0) - (su2 - su0) * (yy1 - yy0)) / det;
    sy = ((su2 - su0) * (x1 - x0) - (su1 - su0) * (x2 - x0)) / det;
    tx = ((tv1 - tv0) * (yy2 - yy0) - (tv2 - tv0) * (yy1 - yy0)) / det;
    ty = ((tv2 - tv0) * (x1 - x0) - (tv1 - tv0) * (x2 - x0)) / det;
    s0 = su0 - sx * x0 - sy * yy0;
    t0 = tv0 - tx * x0 - ty * yy0;
  }
  // A sliver of next to no area over many texels steps too far a pixel for the fixed point (and shows
  // nothing anyway).
  constexpr double kSteep = 1 << 30;
  if (!(std::abs(sx) < kSteep && std::abs(sy) < kSteep && std::abs(tx) < kSteep && std::abs(ty) < kSteep))
    return;
  const std::int64_t ds = nearest(sx * 65536.0), dt = nearest(tx * 65536.0);

  for (int y = y0; y <= y1; ++y) {
    const std::int64_t cy = static_cast<std::int64_t>(y) * kSub + kSub / 2;
    std::int64_t lo = clip.x, hi = clip.x + clip.w - 1;
    for (const Edge& E : edges) {
      // Inside where dx * (cy - ay) - dy * (cx - ax) + bias > 0, cx the pixel centre.
      const std::int64_t c = E.dx * (cy - E.ay) + E.dy * E.ax + E.bias;
      if (E.dy == 0) {
        if (c <= 0) lo = hi + 1;
      } else if (E.dy > 0) {
        hi = std::min(hi, ceilDiv(c - kSub / 2 * E.dy, kSub * E.dy) - 1);
      } else {
        const std::int64_t d = -E.dy;
        lo = std::max(lo, floorDiv(-c - kSub / 2 * d, kSub * d) + 1);
      }
    }
    if (hi < lo) continue;
    auto* row =
        reinterpret_cast<std::uint32_t*>(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
    std::int64_t s = 0, t = 0;
    if constexpr (Textured) {
      const double cx = static_cast<double>(lo) + 0.5, cyf = static_cast<double>(y) + 0.5;
      s = nearest((s0 + sx * cx + sy * cyf) * 65536.0);
      t = nearest((t0 + tx * cx + ty * cyf) * 65536.0);
    }
    drawRow<Textured, Blend>(row, static_cast<int>(lo), static_cast<int>(hi), src, s, t, ds, dt, shade);
  }
}

template <bool Textured, bool Blend>
void drawAll(const RasterTarget& target, const SDL_Rect& clip, const RasterSource* src,
             std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const SDL_Vertex* v[3] = {&vertices[static_cast<std::size_t>(indices[i])],
                              &vertices[static_cast<std::size_t>(indices[i + 1])],
                              &vertices[static_cast<std::size_t>(indices[i + 2])]};
    if (Blend && v[0]->color.a == 0) continue;
    drawTriangle<Textured, Blend>(target, clip, src, v, v[0]->color);
  }
}

}  // namespace

int rasterEdge(float position) {
  // A centre on a left or top edge is outside, on a right or bottom edge inside (see the edges' bias).
  return static_cast<int>(floorDiv(nearest(position * kSub) + kSub / 2, kSub));
}

bool rasterizable(SDL_BlendMode blend, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) return false;
  for (const SDL_Vertex& v : vertices) {
    if (!(std::abs(v.position.x) < kReach && std::abs(v.position.y) < kReach)) return false;
    // Texture coordinates far past any repeat would overflow the texel steps.
    if (!(std::abs(v.tex_coord.x) < kReach && std::abs(v.tex_coord.y) < kReach)) return false;
  }
  auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (std::size_t j = i; j < i + 3; ++j) {
      if (indices[j] < 0 || static_cast<std::size_t>(indices[j]) >= vertices.size()) return false;
    }
    const SDL_Color c = vertices[static_cast<std::size_t>(indices[i])].color;
    if (!same(c, vertices[static_cast<std::size_t>(indices[i + 1])].color) ||
        !same(c, vertices[static_cast<std::size_t>(indices[i + 2])].color))
      return false;
  }
  return true;
}

void drawTriangles(const RasterTarget& target, const RasterSource* source, SDL_BlendMode blend,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  SDL_Rect clip{0, 0, target.width, target.height};
  if (!SDL_IntersectRect(&clip, &target.clip, &clip)) return;
  if (source != nullptr && (source->width <= 0 || source->height <= 0)) return;
  const bool blended = blend == SDL_BLENDMODE_BLEND;
  if (source == nullptr) {
    if (blended)
      drawAll<false, true>(target, clip, nullptr, vertices, indices);
    else
      drawAll<false, false>(target, clip, nullptr, vertices, indices);
  } else if (blended) {
    drawAll<true, true>(target, clip, source, vertices, indices);
  } else {
    drawAll<true, false>(target, clip, source, vertices, indices);
  }
}

}  // namespace engine
