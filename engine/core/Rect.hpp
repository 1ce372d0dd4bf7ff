/*
 * Stores a rectangle as given and sorts out its edges only when asked: contains, overlaps, min and
 * max go through xMin, xMax, yMin and yMax, so a negative width or height works like a positive
 * one.
 */
#pragma once
// Axis-aligned rectangle: x, y of its minimum corner, width and height (may be negative).

#include <ostream>
#include <string>

#include "engine/core/Vector2.hpp"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect minMax(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  // With x = 5 and width = -3 the edges are xMin 2 and xMax 5.
  constexpr float xMin() const { return width < 0 ? x + width : x; }
  constexpr float xMax() const { return width < 0 ? x : x + width; }
  constexpr float yMin() const { return height < 0 ? y + height : y; }
  constexpr float yMax() const { return height < 0 ? y : y + height; }

  // Minimum edges inclusive, maximum edges exclusive.
  constexpr bool contains(Vector2 p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  constexpr bool overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  // Compares the stored fields, so {5, 0, -3, 1} and {2, 0, 3, 1} differ though they cover the
  // same area.
  constexpr bool operator==(const Rect&) const = default;
};

std::string toString(const Rect& r);
std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
