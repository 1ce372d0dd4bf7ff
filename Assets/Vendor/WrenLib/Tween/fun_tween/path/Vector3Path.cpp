/*
 * Maps a fraction of a path through nodes to a point. Construction measures the segments and gives
 * each node its share of the total length, then samples the whole path into a table of travelled
 * distances. Evaluating can first correct the fraction with that table for even speed; it then
 * finds the segment, interpolates inside it and applies the transform the path is relative to, if
 * there is one. The measuring is done once, so later calls only search and interpolate.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3Path.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Utilities/InterpolationUtils.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using engine::Vector3;
using Method = Vector3Path::InterpolationMethod;
namespace IU = Utilities::InterpolationUtils;

namespace {

std::int32_t count(std::span<const Vector3> nodes) {
  return static_cast<std::int32_t>(nodes.size());
}

[[noreturn]] void unknownMethod(Method m) {
  throw Collection::ArgumentOutOfRangeException(
      "method", "Unknown interpolation method: " + std::to_string(static_cast<int>(m)));
}

// The point of a curved segment at local parameter t (not clamped), with tension and bias 0.
Vector3 splinePoint(Method method, bool closed, std::span<const Vector3> nodes, std::int32_t segment,
                    float t) {
  const IU::GetPoint getPt = [nodes](std::int32_t i) { return nodes[static_cast<std::size_t>(i)]; };
  switch (method) {
    case Method::CatmullRom:
      return IU::catmullRomGetPt(getPt, count(nodes), segment, t, closed);
    case Method::Cubic:
      return IU::cubicGetPt(getPt, count(nodes), segment, t, closed);
    case Method::Hermite:
      return IU::hermiteGetPt(getPt, count(nodes), segment, t, closed, 0.0f, 0.0f);
    // Straight segments are interpolated in calculate, so Linear has no spline here and ends in
    // the same exception as an unknown value.
    case Method::Linear:
      break;
  }
  unknownMethod(method);
}

std::vector<Vector3> checkedNodes(std::vector<Vector3> nodes) {
  // With fewer than two nodes there is no segment, and the unsigned size() - 2 in calculate would
  // wrap around.
  if (nodes.size() < 2) {
    throw std::out_of_range("a path needs at least 2 nodes, got " + std::to_string(nodes.size()));
  }
  return nodes;
}

std::vector<Vector3Path::Point> buildPoints(Method method, bool closed, std::int32_t resolution,
                                            const std::vector<Vector3>& nodes) {
  std::span<const Vector3> ns(nodes);
  switch (method) {
    case Method::Linear:
      // A straight segment is as long as the distance between its nodes, so the resolution plays
      // no part.
      return Vector3Path::getSegmentRatios(
          [ns](std::int32_t k) {
            const auto i = static_cast<std::size_t>(k);
            return Vector3::distance(ns[i], ns[i + 1]);
          },
          ns);
    case Method::CatmullRom:
    case Method::Cubic:
    case Method::Hermite:
      return Vector3Path::getSegmentRatios(
          [=](std::int32_t k) {
            // The resolution applies to each segment here, while buildTable spreads the same
            // number of steps over the whole path.
            return Vector3Path::getApproxSegmentLength(
                resolution, [=](float t) { return splinePoint(method, closed, ns, k, t); });
          },
          ns);
  }
  unknownMethod(method);
}

}  // namespace

std::string toString(const Vector3Path::Point& p) {
  return "Point(point: " + Functional::text(p.point) +
         ", percentageOfPathTraveled: " + Functional::text(p.percentageOfPathTraveled) +
         ", realDistanceToThisPoint: " + Functional::text(p.realDistanceToThisPoint) + ")";
}

std::int32_t hashCode(const Vector3Path::Point& p) {
  std::uint32_t h = 0;
  for (float f : {p.point.x, p.point.y, p.point.z, p.percentageOfPathTraveled, p.realDistanceToThisPoint}) {
    // Unsigned, because the product overflows regularly and signed overflow is undefined. The
    // multiplication binds before the xor, so the order of the fields matters.
    h = h * 397u ^ static_cast<std::uint32_t>(Functional::defaultHash(f));
  }
  return static_cast<std::int32_t>(h);
}

std::span<const engine::EnumEntry> enumEntries(Vector3Path::InterpolationMethod) {
  static constexpr std::array<engine::EnumEntry, 4> kEntries{{
      {"Linear", 0},
      {"CatmullRom", 1},
      {"Cubic", 2},
      {"Hermite", 3},
  }};
  return kEntries;
}

// Members are initialised in the order of their declaration, not of this list. The points need the
// checked nodes, buildTable samples through calculate and so needs nodes, method, closed, points
// and resolution, and realLength reads the last point; a reordered declaration would read members
// not yet set.
Vector3Path::Vector3Path(InterpolationMethod method, bool closed, std::vector<Vector3> positions,
                         Functional::Option<engine::Handle<engine::Transform>> relativeTo,
                         std::int32_t pathResolution)
    : nodes_(checkedNodes(std::move(positions))),
      method(method),
      closed(closed),
      points(buildPoints(method, closed, pathResolution, nodes_)),
      relativeTo(std::move(relativeTo)),
      resolution(pathResolution),
      constantSpeedTable(buildTable()),
      realLength(points.back().realDistanceToThisPoint) {}

// Two passes are needed because a share is known only once the total is. Segment lengths of 1 and
// 3 give the nodes the fractions 0, 0.25 and 1 and the distances 0, 1 and 4.
std::vector<Vector3Path::Point> Vector3Path::getSegmentRatios(const GetSegmentLength& getSegmentLength,
                                                              std::span<const Vector3> nodes) {
  const std::size_t n = nodes.size();
  // Leaves before n - 1 can wrap; a single node yields one point at fraction 0.
  if (n == 0) return {};
  std::vector<float> lengths(n - 1);
  float total = 0.0f;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    lengths[k] = getSegmentLength(static_cast<std::int32_t>(k));
    total += lengths[k];
  }
  std::vector<Point> out;
  out.reserve(n);
  out.push_back(Point{nodes[0], 0.0f, 0.0f});
  for (std::size_t k = 1; k < n; ++k) {
    const Point& prev = out.back();
    // A path without length spreads its fractions evenly instead of dividing by zero.
    const float share = total > 0.0f ? lengths[k - 1] / total : 1.0f / static_cast<float>(n - 1);
    out.push_back(Point{nodes[k], prev.percentageOfPathTraveled + share,
                        prev.realDistanceToThisPoint + lengths[k - 1]});
  }
  return out;
}

std::vector<Vector3Path::Point> Vector3Path::getSegmentRatios(std::span<const Vector3> positions,
                                                              const GetSegmentPoint& getSegmentPoint) const {
  const std::int32_t res = resolution;
  return getSegmentRatios(
      [&](std::int32_t k) {
        return getApproxSegmentLength(res, [&](float t) { return getSegmentPoint(k, t); });
      },
      positions);
}

// Adds up straight chords between samples, so a curve comes out no longer than it is, and closer
// with a higher resolution. Resolution 4 samples t at 0, 0.25, 0.5, 0.75 and 1. A resolution of 0
// or less gives length 0.
float Vector3Path::getApproxSegmentLength(std::int32_t resolution, const GetPoint& getPt) {
  float sum = 0.0f;
  if (resolution <= 0) return sum;
  const auto r = static_cast<float>(resolution);
  Vector3 prev = getPt(0.0f);
  for (std::int32_t i = 1; i <= resolution; ++i) {
    const Vector3 q = getPt(static_cast<float>(i) / r);
    sum += Vector3::distance(prev, q);
    prev = q;
  }
  return sum;
}

// Entry i - 1 holds the fraction i / resolution and the distance travelled up to it. The start of
// the path has no entry: with resolution 4 the first one stands at 0.25.
Vector3Path::ConstantSpeedTable Vector3Path::buildTable() const {
  ConstantSpeedTable table;
  if (resolution <= 0) return table;
  table.entries.reserve(static_cast<std::size_t>(resolution));
  const float step = 1.0f / static_cast<float>(resolution);
  float sum = 0.0f;
  Vector3 prev = calculate(0.0f);
  for (std::int32_t i = 1; i <= resolution; ++i) {
    const float p = step * static_cast<float>(i);
    const Vector3 q = calculate(p);
    sum += Vector3::distance(prev, q);
    table.entries.push_back(ConstantSpeedTable::Entry{p, sum});
    prev = q;
  }
  return table;
}

// Searches for the first segment whose end fraction is not below the percentage, or the last
// segment if there is none. With node fractions 0, 0.25 and 1, 0.4 falls in the second segment at
// t = 0.15 / 0.75 = 0.2, and 0.25 itself is the end of the first.
Vector3 Vector3Path::calculate(float percentage) const {
  std::size_t lo = 0;
  std::size_t hi = points.size() - 2;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (percentage > points[mid + 1].percentageOfPathTraveled) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  const Point& a = points[lo];
  const Point& b = points[lo + 1];
  const float span = b.percentageOfPathTraveled - a.percentageOfPathTraveled;
  // A segment without length (two equal nodes) is sampled at its start.
  const float t = span != 0.0f ? (percentage - a.percentageOfPathTraveled) / span : 0.0f;
  // A percentage outside 0 to 1 gives a t outside it too: straight paths stop at the end node,
  // while curves receive t as it is.
  if (method == Method::Linear) {
    return Vector3::lerp(a.point, b.point, std::clamp(t, 0.0f, 1.0f));
  }
  return splinePoint(method, closed, nodes_, static_cast<std::int32_t>(lo), t);
}

float Vector3Path::recalculatePercentage(float percentage) const {
  // Node fractions of a straight path are already shares of its length, so its speed is even
  // without a table. The value comes back unclamped.
  if (method == Method::Linear) return percentage;
  const auto& entries = constantSpeedTable.entries;
  // The lookup needs a pair of entries. The test comes before the range check, so a curve with too
  // low a resolution throws even at 0 or 1.
  if (entries.size() < 2) {
    throw std::out_of_range("a curved path needs a resolution of at least 2, got " +
                            std::to_string(resolution));
  }
  if (percentage > 0.0f && percentage < 1.0f && realLength > 0.0f) {
    const float target = realLength * percentage;
    // Signed, because hi becomes -1 when the entry at index 0 lies beyond the target. hi starts at
    // the last entry but one, so lo + 1 stays a valid index.
    std::int64_t lo = 0;
    std::int64_t hi = static_cast<std::int64_t>(entries.size()) - 2;
    while (lo < hi) {
      const std::int64_t mid = (lo + hi) / 2;
      const float d = entries[static_cast<std::size_t>(mid)].summedDistanceFromPathStart;
      if (d < target) {
        lo = mid + 1;
      } else if (d > target) {
        hi = mid - 1;
      } else {
        break;
      }
    }
    const auto& e0 = entries[static_cast<std::size_t>(lo)];
    const auto& e1 = entries[static_cast<std::size_t>(lo) + 1];
    const float span = e1.summedDistanceFromPathStart - e0.summedDistanceFromPathStart;
    // Reads the line through the two entries at the target. With distances 1, 3, 5, 6 and a real
    // length of 6, a third of the way is target 2: entries 0.25 at 1 and 0.5 at 3 give 0.375. A
    // target outside the pair is extrapolated.
    percentage = span != 0.0f ? e0.percentageOfPath + (e1.percentageOfPath - e0.percentageOfPath) *
                                                          (target - e0.summedDistanceFromPathStart) / span
                              : e0.percentageOfPath;
  }
  // Extrapolation can leave the path a little at either end, so the result is brought back to 0 to
  // 1.
  return std::clamp(percentage, 0.0f, 1.0f);
}

Vector3 Vector3Path::evaluate(float percentage, bool constantSpeed) const {
  if (constantSpeed) percentage = recalculatePercentage(percentage);
  const Vector3 p = calculate(percentage);
  if (relativeTo.isSome()) {
    // Applied on every call, so the path follows its transform as that moves. If the handle yields
    // no transform, the point is returned in the path's own coordinates.
    if (const engine::Transform* t = relativeTo.unsafeGetValue().get()) return t->transformPoint(p);
  }
  return p;
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
