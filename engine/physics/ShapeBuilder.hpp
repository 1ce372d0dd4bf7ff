#pragma once
// Geometry helpers for the colliders: checked convex polygons (Box2D asserts, or silently falls back to a
// unit box, on degenerate ones), triangulation of simple polygons, and cleaned-up paths.

#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine::physics {

// Signed area (positive when counter-clockwise).
float signedArea(std::span<const b2Vec2> pts);

// A convex polygon over 3..8 points, or nullptr when Box2D would weld it into a degenerate one or it has
// no area. `radius` rounds its corners (on top of Box2D's skin).
std::unique_ptr<b2PolygonShape> makePolygon(std::span<const b2Vec2> pts, float radius = 0.0f);

bool isConvex(std::span<const b2Vec2> ccw);

// Triangles (index triples) of a simple counter-clockwise polygon, by ear clipping; empty when the polygon
// crosses itself so badly that no ear is left.
std::vector<std::array<int, 3>> triangulate(std::span<const b2Vec2> ccw);

// Drops points closer than `minDistance` to the previous kept point (and, for a closed path, to the first).
std::vector<b2Vec2> weld(std::span<const b2Vec2> pts, float minDistance, bool closed);

}  // namespace engine::physics
