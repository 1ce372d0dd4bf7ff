/*
 * Finds where a point lies along a polyline and gives such positions an order and a hash.
 * getClosestSegmentIdx runs pointSegmentDistance over the segments and returns the winner's index
 * and parameter; getClosestSegmentEnd turns that index into a vertex. ValidatedInput guarantees at
 * least one segment, which the index arithmetic relies on.
 */
#include "Assets/Code/Level/CarPathProgressManager.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code {

namespace {
float dist(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
float unsignedAngleDeg(engine::Vector2 a, engine::Vector2 b) {
  const float la = std::sqrt(a.x * a.x + a.y * a.y), lb = std::sqrt(b.x * b.x + b.y * b.y);
  // Vectors too short to have a direction count as angle 0, which also avoids dividing by zero.
  if (la * lb < 1e-15f) return 0;
  float c = (a.x * b.x + a.y * b.y) / (la * lb);
  // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return std::acos(c) * 57.29578f;
}

// NaN first, then by value; all NaNs alike.
std::strong_ordering compareFloat(float a, float b) {
  const bool an = std::isnan(a), bn = std::isnan(b);
  // false sorts before true: if only `a` is NaN this compares false with true and gives less; if
  // both are NaN it gives equal.
  if (an || bn) return bn <=> an;
  if (a < b) return std::strong_ordering::less;
  if (a > b) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}
}  // namespace

bool operator==(const CarPathProgressManager::PositionOnPath& a,
                const CarPathProgressManager::PositionOnPath& b) {
  return a.segmentIndex == b.segmentIndex && compareFloat(a.positionOnSegment, b.positionOnSegment) == 0;
}

std::strong_ordering operator<=>(const CarPathProgressManager::PositionOnPath& a,
                                 const CarPathProgressManager::PositionOnPath& b) {
  if (auto c = a.segmentIndex <=> b.segmentIndex; c != 0) return c;
  return compareFloat(a.positionOnSegment, b.positionOnSegment);
}

std::int32_t hashCode(const CarPathProgressManager::PositionOnPath& p) {
  // Every NaN hashes alike, as they compare equal; 0 and -0 too.
  float f = p.positionOnSegment;
  if (std::isnan(f)) f = std::numeric_limits<float>::quiet_NaN();
  // Not a no-op: -0 also compares equal to 0, and the assignment replaces it with +0, whose bits
  // differ.
  if (f == 0) f = 0;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  // Unsigned arithmetic lets the product wrap, where signed overflow would be undefined.
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(p.segmentIndex) * 397u) ^ bits);
}

std::string toString(const CarPathProgressManager::PositionOnPath& p) {
  return fmt::format("{0}[", "PositionOnPath") + fmt::format("{0}: {1}, ", "segmentIndex", p.segmentIndex) +
         fmt::format("{0}: {1}", "positionOnSegment",
                     com::quillbeam::WrenLib::Functional::formatFloat(p.positionOnSegment)) +
         "]";
}

com::quillbeam::WrenLib::Functional::Either<std::string, CarPathProgressManager::ValidatedInput>
CarPathProgressManager::ValidatedInput::create(std::vector<engine::Vector2> points) {
  using E = com::quillbeam::WrenLib::Functional::Either<std::string, ValidatedInput>;
  if (points.size() < 2)
    return E::Left("Could not create CarPathProgressManager.ValidatedInput, vertex count < 2");
  return E::Right(ValidatedInput(std::move(points)));
}

CarPathProgressManager::SegmentDistance CarPathProgressManager::pointSegmentDistance(engine::Vector2 p1,
                                                                                     engine::Vector2 p2,
                                                                                     engine::Vector2 pos) {
  const float d1 = dist(p1, pos), d2 = dist(p2, pos);
  // A segment shorter than EPS is treated as a point, which keeps its length out of the division
  // below.
  if (dist(p1, p2) < EPS) return {d1, 0};
  const engine::Vector2 v{p2.x - p1.x, p2.y - p1.y};
  // t is returned unclamped, as getClosestSegmentIdx needs to see on which side a point falls. For
  // p1 (0, 0), p2 (10, 0) and pos (12, 3), t is 120 / 100 = 1.2, so the distance is taken to p2,
  // about 3.61.
  const float t = ((pos.x - p1.x) * v.x + (pos.y - p1.y) * v.y) / (v.x * v.x + v.y * v.y);
  if (t < 0) return {d1, t};
  if (t > 1) return {d2, t};
  return {dist(pos, {p1.x + t * v.x, p1.y + t * v.y}), t};
}

CarPathProgressManager::PositionOnPath CarPathProgressManager::getClosestSegmentIdx(
    engine::Vector2 pos) const {
  const auto& v = pathVertices_;
  const std::size_t n = v.size();
  PositionOnPath best;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const auto [d, t] = pointSegmentDistance(v[i], v[i + 1], pos);
    // A tie within EPS goes to the later segment. The negated test also skips NaN distances, so a
    // NaN position ends as segment 0 at 0.
    if (!(d <= bestDistance + EPS)) continue;
    // Before a later segment's start the nearest point is the shared vertex, which the previous
    // segment has already measured. Only the first segment can report a negative t.
    if (i > 0 && t < 0) continue;
    best.segmentIndex = static_cast<std::int32_t>(i);
    bestDistance = d;
    // Past the end of a segment that has a successor, an angle from 0 to 180 replaces t, giving 1
    // to 181, so these positions never sort before those on the segment. The last segment keeps t
    // even above 1.
    if (t > 1 && i + 2 < n) {
      const engine::Vector2 e{v[i].x - v[i + 1].x, v[i].y - v[i + 1].y};
      const engine::Vector2 w = v[i + 2];
      const float c = e.x * w.y - e.y * w.x;
      const engine::Vector2 normal = c > 0 ? engine::Vector2{-e.y, e.x} : engine::Vector2{e.y, -e.x};
      best.positionOnSegment = 1 + unsignedAngleDeg(normal, {pos.x - v[i + 1].x, pos.y - v[i + 1].y});
    } else {
      best.positionOnSegment = t;
    }
  }
  return best;
}

engine::Vector2 CarPathProgressManager::getClosestSegmentEnd(engine::Vector2 pos,
                                                             bool reviveInPreviousSegment) const {
  const auto i = static_cast<std::size_t>(getClosestSegmentIdx(pos).segmentIndex);
  // The index is at most the vertex count minus 2, so i + 1 always exists: with 4 vertices the
  // last segment is 2 and ends at vertex 3.
  return reviveInPreviousSegment ? pathVertices_[i] : pathVertices_[i + 1];
}

}  // namespace Assets::Code
