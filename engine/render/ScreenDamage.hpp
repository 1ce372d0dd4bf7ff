#pragma once
// Where one frame's picture differs from the last one's, told from their draws alone.
//
// Each draw on the screen is marked by a hash of everything that decides its pixels (texture and its
// contents, blend, clip, vertices) and the box of pixels it may touch. Two frames whose draws are the same
// marks in the same order draw the same picture; where marks differ, the pixels that may differ lie in the
// boxes of the draws that are not the same, old ones and new ones. Redrawing every draw of the new frame
// clipped to those boxes, over the old picture, gives the new picture.
#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct DrawMark {
  std::uint64_t hash = 0;
  SDL_Rect box{};  // pixels the draw may touch (empty: none)
  bool operator==(const DrawMark& o) const {
    return hash == o.hash && box.x == o.box.x && box.y == o.box.y && box.w == o.box.w && box.h == o.box.h;
  }
};

// The rectangles of `view` to redraw to turn `before`'s picture into `now`'s: none when the two are the
// same; few, and not overlapping, else (boxes near each other are merged, at most `maxRects` remain).
std::vector<SDL_Rect> damagedRects(std::span<const DrawMark> before, std::span<const DrawMark> now,
                                   const SDL_Rect& view, int maxRects = 8);

// A 64-bit hash of bytes, added to `h`.
std::uint64_t hashBytes(std::uint64_t h, const void* data, std::size_t size);

}  // namespace engine
