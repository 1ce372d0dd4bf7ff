#include "engine/render/ScreenDamage.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

long long area(const SDL_Rect& r) {
  return r.w > 0 && r.h > 0 ? static_cast<long long>(r.w) * r.h : 0;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Closer than this, two boxes are cheaper redrawn as one (each redraw pass walks every draw).
constexpr int kNear = 16;

bool near(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w + kNear && b.x <= a.x + a.w + kNear && a.y <= b.y + b.h + kNear &&
         b.y <= a.y + a.h + kNear;
}

}  // namespace

std::uint64_t hashBytes(std::uint64_t h, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  }
  std::uint64_t tail = size;
  for (; i < size; ++i) tail = (tail << 8) | p[i];
  h = (h ^ tail) * kMul;
  return h ^ (h >> 32);
}

std::vector<SDL_Rect> damagedRects(std::span<const DrawMark> before, std::span<const DrawMark> now,
                                   const SDL_Rect& view, int maxRects) {
  std::vector<SDL_Rect> boxes;
  auto add = [&](const DrawMark& m) {
    SDL_Rect r;
    if (SDL_IntersectRect(&m.box, &view, &r) == SDL_TRUE) boxes.push_back(r);
  };
  if (before.size() == now.size()) {
    // The same number of draws: most often the same draws, some of them moved or changed.
    for (std::size_t i = 0; i < now.size(); ++i)
      if (!(before[i] == now[i])) {
        add(before[i]);
        add(now[i]);
      }
  } else {
    // Draws came or went: what lies between the common start and the common end changed.
    std::size_t head = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
      ++tail;
    for (std::size_t i = head; i < before.size() - tail; ++i) add(before[i]);
    for (std::size_t i = head; i < now.size() - tail; ++i) add(now[i]);
  }
  if (boxes.size() > 64) {
    // Many small changes: one box over them all.
    SDL_Rect all = boxes.front();
    for (const SDL_Rect& b : boxes) all = unite(all, b);
    return {all};
  }
  // Merge boxes that overlap or nearly touch, until none do; then the closest pairs until few are left.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j)
        if (near(boxes[i], boxes[j])) {
          boxes[i] = unite(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
  while (static_cast<int>(boxes.size()) > std::max(1, maxRects)) {
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const long long grow = area(unite(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
        if (best < 0 || grow < best) {
          best = grow;
          bi = i;
          bj = j;
        }
      }
    boxes[bi] = unite(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    // A merged box can now overlap another.
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
        for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j)
          if (SDL_HasIntersection(&boxes[i], &boxes[j]) == SDL_TRUE) {
            boxes[i] = unite(boxes[i], boxes[j]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
          }
    }
  }
  return boxes;
}

}  // namespace engine
