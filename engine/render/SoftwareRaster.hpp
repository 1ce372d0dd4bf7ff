#pragma once
// Triangles drawn straight into a 32-bit ARGB surface, for SDL's software renderer on a surface of our own.
//
// SDL's software renderer rasterizes a blended or tinted triangle one pixel at a time through its general
// blitter, with two 64-bit divisions a pixel; a tilted car or a grass strip along a hill costs it about
// 20 ns a pixel. This walks each triangle's rows between its edges (exact, in 1/256 pixel, so that two
// triangles sharing an edge neither overlap nor leave a gap), samples the texture nearest at pixel centres
// as that renderer does, and blends with SDL's own arithmetic.
#include <SDL2/SDL.h>

#include <cstdint>
#include <span>

namespace engine {

struct RasterTarget {
  std::uint8_t* pixels = nullptr;  // ARGB8888
  int pitch = 0;                   // bytes a row
  int width = 0, height = 0;
  SDL_Rect clip{};               // what may be drawn, in target pixels
  int originX = 0, originY = 0;  // where the vertices' (0, 0) lies
};

struct RasterSource {
  const std::uint8_t* pixels = nullptr;  // RGBA32 (bytes r, g, b, a)
  int pitch = 0;
  int width = 0, height = 0;
};

// Puts `n` RGBA32 texels onto `n` ARGB8888 pixels, each tinted first (its channels times the tint's, over
// 255) and then copied or blended over what is there, with SDL's arithmetic: a copy's row.
void putRow(std::uint32_t* dst, const std::uint8_t* src, int n, SDL_Color tint, bool blend);

// Fills `n` ARGB8888 pixels with one colour, its alpha too.
void fillRow(std::uint32_t* dst, int n, SDL_Color color);

// Blends `n` RGBA32 texels over `n` ARGB8888 pixels exactly as SDL's blitter copies an untinted picture with
// blending (its arithmetic differs from the tinted one's): a copy drawn by the batch looks as SDL's would.
void blendRowAsCopy(std::uint32_t* dst, const std::uint8_t* src, int n);

// The pixel an axis-aligned edge at `position` starts (as a rectangle's left or top edge) or ends before (as
// its right or bottom edge) when drawTriangles draws the rectangle: pixels whose centres lie inside it.
int rasterEdge(float position);

// Whether drawTriangles draws these: blend none or blend, each triangle's vertices of one colour, positions
// within reach of its arithmetic.
bool rasterizable(SDL_BlendMode blend, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

// Draws the triangles (indices three by three into vertices), textured by `source` unless it is null.
void drawTriangles(const RasterTarget& target, const RasterSource* source, SDL_BlendMode blend,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices);

}  // namespace engine
