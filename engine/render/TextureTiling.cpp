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
