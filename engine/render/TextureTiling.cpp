#include "engine/render/TextureTiling.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// A convex polygon of at most a triangle cut by two pairs of lines: 3 + 4 corners.
using Polygon = std::vector<SDL_Vertex>;

SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto mixByte = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
  };
  SDL_Vertex v;
  v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
  v.color = {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
             mixByte(a.color.a, b.color.a)};
  v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
  return v;
}

float coord(const SDL_Vertex& v, int axis) {
  return axis == 0 ? v.tex_coord.x : v.tex_coord.y;
}

// Keeps the part of `in` where coord(axis) lies on the kept side of `line` (above when `keepAbove`).
void clip(const Polygon& in, int axis, float line, bool keepAbove, Polygon& out) {
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % n];
    const float da = keepAbove ? coord(a, axis) - line : line - coord(a, axis);
    const float db = keepAbove ? coord(b, axis) - line : line - coord(b, axis);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(lerp(a, b, da / (da - db)));
  }
}

bool sameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Two triangles that make an axis-aligned rectangle of one colour whose texture runs along its axes (u with
// x, v with y) are cut into one such rectangle per texture cell, as two triangles 0-1-3, 1-2-3 over its
// corners from the top left clockwise: the batch draws those as copies, where clipped pieces of the two
// triangles would be rasterized. False where the pair is not such a rectangle.
bool splitRectangle(const SDL_Vertex* const tri[6], float w, float h, std::vector<SDL_Vertex>& kept,
                    std::vector<int>& out) {
  float x0 = tri[0]->position.x, x1 = x0, y0 = tri[0]->position.y, y1 = y0;
  for (int i = 0; i < 6; ++i) {
    x0 = std::min(x0, tri[i]->position.x), x1 = std::max(x1, tri[i]->position.x);
    y0 = std::min(y0, tri[i]->position.y), y1 = std::max(y1, tri[i]->position.y);
  }
  if (!(x1 > x0 && y1 > y0)) return false;
  // Texture coordinates at the left, right, top and bottom sides; NaN until a corner names them.
  float side[4] = {NAN, NAN, NAN, NAN};
  auto agree = [](float& at, float value) {
    if (std::isnan(at)) at = value;
    return at == value;
  };
  int corners = 0;
  for (int i = 0; i < 6; ++i) {
    const SDL_Vertex& v = *tri[i];
    const bool left = v.position.x == x0, right = v.position.x == x1;
    const bool top = v.position.y == y0, bottom = v.position.y == y1;
    if ((!left && !right) || (!top && !bottom) || !sameColor(v.color, tri[0]->color)) return false;
    if (!agree(side[left ? 0 : 1], v.tex_coord.x) || !agree(side[top ? 2 : 3], v.tex_coord.y)) return false;
    corners |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
  }
  // All four corners, each triangle of three of them.
  if (corners != 15) return false;
  for (int t = 0; t < 6; t += 3) {
    const SDL_FPoint a = tri[t]->position, b = tri[t + 1]->position, c = tri[t + 2]->position;
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) == 0) return false;
  }
  // The two share a diagonal, or they overlap and leave part of the box out.
  int shared = 0;
  SDL_FPoint ends[2]{};
  for (int i = 0; i < 3; ++i)
    for (int j = 3; j < 6; ++j)
      if (tri[i]->position.x == tri[j]->position.x && tri[i]->position.y == tri[j]->position.y) {
        if (shared < 2) ends[shared] = tri[i]->position;
        ++shared;
      }
  if (shared != 2 || ends[0].x == ends[1].x || ends[0].y == ends[1].y) return false;
  if (x1 < 0 || y1 < 0 || x0 > w || y0 > h) return true;
  const float uL = side[0], uR = side[1], vT = side[2], vB = side[3];
  if (uL == uR || vT == vB) return false;
  // The place of texture coordinate `t` along an axis running from `a` (coordinate ta) to `b` (tb).
  auto at = [](float t, float ta, float tb, float a, float b) {
    return t == ta ? a : t == tb ? b : a + (t - ta) / (tb - ta) * (b - a);
  };
  const float ul = std::min(uL, uR), uh = std::max(uL, uR), vl = std::min(vT, vB), vh = std::max(vT, vB);
  const float cu0 = std::floor(ul), cu1 = std::max(cu0 + 1, std::ceil(uh));
  const float cv0 = std::floor(vl), cv1 = std::max(cv0 + 1, std::ceil(vh));
  // The part of cell [c, c + 1) within lo..hi along one axis: its places in order, its coordinates there,
  // and whether any of it lies on the target (0..limit).
  struct Span {
    float a, b, ta, tb;
    bool shown;
  };
  auto span = [&at](float c, float lo, float hi, float tNear, float tFar, float p0, float p1, float limit) {
    const float ca = std::max(c, lo), cb = std::min(c + 1, hi);
    Span s{at(ca, tNear, tFar, p0, p1), at(cb, tNear, tFar, p0, p1), ca - c, cb - c, false};
    if (s.a > s.b) std::swap(s.a, s.b), std::swap(s.ta, s.tb);
    s.shown = s.b > s.a && s.b >= 0 && s.a <= limit;
    return s;
  };
  const SDL_Color color = tri[0]->color;
  for (float cv = cv0; cv < cv1; ++cv) {
    const Span row = span(cv, vl, vh, vT, vB, y0, y1, h);
    if (!row.shown) continue;
    for (float cu = cu0; cu < cu1; ++cu) {
      const Span col = span(cu, ul, uh, uL, uR, x0, x1, w);
      if (!col.shown) continue;
      const int base = static_cast<int>(kept.size());
      kept.push_back(SDL_Vertex{{col.a, row.a}, color, {col.ta, row.ta}});
      kept.push_back(SDL_Vertex{{col.b, row.a}, color, {col.tb, row.ta}});
      kept.push_back(SDL_Vertex{{col.b, row.b}, color, {col.tb, row.tb}});
      kept.push_back(SDL_Vertex{{col.a, row.b}, color, {col.ta, row.tb}});
      for (int k : {0, 1, 3, 1, 2, 3}) out.push_back(base + k);
    }
  }
  return true;
}

}  // namespace

void splitAtTextureSeams(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int targetWidth,
                         int targetHeight) {
  // SDL refuses a whole draw whose vertex list holds any coordinate outside 0..1, used or not: the pieces
  // go into a new list.
  std::vector<SDL_Vertex> kept;
  kept.reserve(vertices.size());
  std::vector<int> out;
  out.reserve(indices.size());
  Polygon column, cell, scratch;
  const auto w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
    if (k + 5 < indices.size()) {
      const SDL_Vertex* const pair[6] = {&vertices[indices[k]],     &vertices[indices[k + 1]],
                                         &vertices[indices[k + 2]], &vertices[indices[k + 3]],
                                         &vertices[indices[k + 4]], &vertices[indices[k + 5]]};
      if (splitRectangle(pair, w, h, kept, out)) {
        k += 3;
        continue;
      }
    }
    const std::array<SDL_Vertex, 3> tri{vertices[indices[k]], vertices[indices[k + 1]],
                                        vertices[indices[k + 2]]};
    float x0 = tri[0].position.x, x1 = x0, y0 = tri[0].position.y, y1 = y0;
    float u0 = tri[0].tex_coord.x, u1 = u0, v0 = tri[0].tex_coord.y, v1 = v0;
    for (const SDL_Vertex& v : tri) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
      u0 = std::min(u0, v.tex_coord.x), u1 = std::max(u1, v.tex_coord.x);
      v0 = std::min(v0, v.tex_coord.y), v1 = std::max(v1, v.tex_coord.y);
    }
    if (x1 < 0 || y1 < 0 || x0 > w || y0 > h) continue;
    // Whole-texture cells the triangle touches; a corner exactly on a line belongs to the cell below it.
    const float cu0 = std::floor(u0), cv0 = std::floor(v0);
    const float cu1 = std::max(cu0 + 1, std::ceil(u1)), cv1 = std::max(cv0 + 1, std::ceil(v1));
    if (cu1 - cu0 == 1 && cv1 - cv0 == 1) {
      for (int i = 0; i < 3; ++i) {
        SDL_Vertex v = tri[i];
        v.tex_coord.x -= cu0, v.tex_coord.y -= cv0;
        out.push_back(static_cast<int>(kept.size()));
        kept.push_back(v);
      }
      continue;
    }
    const Polygon whole(tri.begin(), tri.end());
    for (float cu = cu0; cu < cu1; ++cu) {
      clip(whole, 0, cu, true, scratch);
      clip(scratch, 0, cu + 1, false, column);
      if (column.size() < 3) continue;
      for (float cv = cv0; cv < cv1; ++cv) {
        clip(column, 1, cv, true, scratch);
        clip(scratch, 1, cv + 1, false, cell);
        if (cell.size() < 3) continue;
        const int base = static_cast<int>(kept.size());
        for (SDL_Vertex v : cell) {
          v.tex_coord.x = std::clamp(v.tex_coord.x - cu, 0.0f, 1.0f);
          v.tex_coord.y = std::clamp(v.tex_coord.y - cv, 0.0f, 1.0f);
          kept.push_back(v);
        }
        for (int i = 1; i + 1 < static_cast<int>(cell.size()); ++i) {
          out.push_back(base);
          out.push_back(base + i);
          out.push_back(base + i + 1);
        }
      }
    }
  }
  vertices = std::move(kept);
  indices = std::move(out);
}

}  // namespace engine
