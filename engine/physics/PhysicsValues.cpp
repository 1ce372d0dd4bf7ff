/*
 * Brings outside numbers into the ranges Box2D can simulate, and builds polygons and mass data
 * that meet its assertions. The check functions repair a value in place, while the accept
 * functions refuse one that is not finite and bring the rest into bounds. Both describe the change
 * to a ValueReport, which passes it to the reading visitor or else to the log. convexPolygon
 * reports nothing and answers nullptr instead. MassSum collects shapes one at a time and yields a
 * centre and central inertia in the form setMassData takes.
 */
#include "engine/physics/PhysicsValues.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/log/Log.hpp"

namespace engine::physics {

namespace {

// The plain format gives the shortest text that reads back as the same float, so 0.1f prints as
// 0.1.
std::string number(float v) {
  return fmt::format("{}", v);
}

bool inRange(float v) {
  return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}

struct DVec {
  double x, y;
};

// Twice the signed area of triangle o, a, b: positive when the path turns left at a, zero when the
// three are collinear.
double cross(DVec o, DVec a, DVec b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

// A visitor that is not reading is dropped here, so those reports go to the log. Both pointers are
// kept, so visitor and owner must outlive the report.
ValueReport::ValueReport(FieldVisitor& visitor, const Object& owner)
    : visitor_(visitor.reading() ? &visitor : nullptr), owner_(&owner) {}

ValueReport::ValueReport(const Object& owner) : owner_(&owner) {}

// A visitor that takes the message ends the matter; when refuse answers false the log still gets
// it. An owner that is not a Component is called an asset.
void ValueReport::operator()(const std::string& field, const std::string& message) const {
  if (visitor_ != nullptr && visitor_->refuse(field.c_str(), message)) return;
  std::string type = "asset";
  if (const auto* c = dynamic_cast<const Component*>(owner_)) type = TypeRegistry::instance().nameOf(*c);
  Log::error(fmt::format("{} '{}': field '{}': {}", type, owner_->name(), field, message), owner_);
}

// With the range [0, 10], 12 becomes 10 and the answer is false. NaN has no nearest bound, so it
// takes the fallback, which is clamped as well: a fallback of 0 in [1, 5] gives 1. lo must not
// exceed hi, as std::clamp requires.
bool checkRange(float& v, float lo, float hi, float fallback, const ValueReport& report,
                const std::string& field) {
  if (std::isfinite(v) && v >= lo && v <= hi) return true;
  const float was = v;
  if (!std::isfinite(v)) {
    v = std::clamp(std::isfinite(fallback) ? fallback : 0.0f, lo, hi);
    report(field, fmt::format("expected a finite number, found {}; {} is used", number(was), number(v)));
  } else {
    v = std::clamp(v, lo, hi);
    report(field, fmt::format("{} is out of the range [{}, {}]; {} is used", number(was), number(lo),
                              number(hi), number(v)));
  }
  return false;
}

bool checkPoint(Vector2& p, Vector2 fallback, const ValueReport& report, const std::string& field) {
  // Both coordinates are checked before the results are combined; joining the calls with && would
  // leave y unrepaired whenever x was bad.
  const bool x = checkRange(p.x, -kMaxCoordinate, kMaxCoordinate, fallback.x, report, field + ".x");
  const bool y = checkRange(p.y, -kMaxCoordinate, kMaxCoordinate, fallback.y, report, field + ".y");
  return x && y;
}

// True means the caller may store v, even if it was clamped; false leaves v untouched, so the old
// setting can stay.
bool acceptRange(float& v, float lo, float hi, const ValueReport& report, const char* field) {
  if (!std::isfinite(v)) {
    report(field, fmt::format("expected a finite number, found {}; the value is refused", number(v)));
    return false;
  }
  checkRange(v, lo, hi, v, report, field);
  return true;
}

bool acceptPoint(Vector2& p, const ValueReport& report, const char* field) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
    report(field, fmt::format("expected finite coordinates, found ({}, {}); the value is refused",
                              number(p.x), number(p.y)));
    return false;
  }
  // Both coordinates are finite by now, so the fallback argument is never used and only clamping
  // can happen.
  checkPoint(p, p, report, field);
  return true;
}

// A bad point is repaired where it stands and never removed, so the count and the indices of the
// others hold. The index goes into the name, as in points[2].x.
void checkPoints(std::vector<Vector2>& points, const ValueReport& report, const std::string& field) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    checkPoint(points[i], Vector2{}, report, field + "[" + std::to_string(i) + "]");
  }
}

bool acceptPoints(std::vector<Vector2>& points, const ValueReport& report, const char* field) {
  // Finiteness is tested for the whole list before anything is clamped, so a refused list comes
  // back unchanged. Only the first bad point is reported.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
      report(field, fmt::format("point {} is not finite; the points are refused", i));
      return false;
    }
  }
  checkPoints(points, report, field);
  return true;
}

bool acceptVector(Vector2& v, float maxLength, const ValueReport& report, const char* field) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
    report(field, fmt::format("expected finite coordinates, found ({}, {}); the value is refused",
                              number(v.x), number(v.y)));
    return false;
  }
  // Worked in double because the length of two large finite floats can overflow float. Scaling
  // both coordinates keeps the direction: (6, 8) with a maximum of 5 has length 10, so s is 0.5
  // and the result is (3, 4).
  const double length = std::hypot(static_cast<double>(v.x), static_cast<double>(v.y));
  if (length > maxLength) {
    const auto s = static_cast<float>(maxLength / length);
    report(field,
           fmt::format("length {} is above {}; the vector is shortened to it", length, number(maxLength)));
    v = {v.x * s, v.y * s};
  }
  return true;
}

// A speed or force that is not finite falls back to 0, which leaves the motor without drive rather
// than at a bound.
void checkMotor(float& speed, float& maxForce, float maxSpeed, const ValueReport& report,
                const std::string& field) {
  checkRange(speed, -maxSpeed, maxSpeed, 0.0f, report, field + ".motorSpeed");
  checkRange(maxForce, 0.0f, kMaxForce, 0.0f, report, field + ".maxMotorTorque");
}

void checkLimits(float& lo, float& hi, float bound, const ValueReport& report, const std::string& field) {
  checkRange(lo, -bound, bound, 0.0f, report, field + ".min");
  checkRange(hi, -bound, bound, 0.0f, report, field + ".max");
}

// z is dropped, since bodies live in the xy plane. A coordinate that is not finite becomes 0 by
// itself; the other one is kept.
b2Vec2 bodyPosition(Vector3 p, const ValueReport& report) {
  Vector2 xy{p.x, p.y};
  checkPoint(xy, Vector2{}, report, "position");
  return {xy.x, xy.y};
}

float bodyAngle(float radians, const ValueReport& report) {
  // kMaxAngle is in degrees and the argument in radians, so the bound is converted first, to about
  // 174533 radians.
  const float limit = kMaxAngle * std::numbers::pi_v<float> / 180.0f;
  checkRange(radians, -limit, limit, 0.0f, report, "rotation");
  return radians;
}

// A silent test that changes nothing; an empty span passes.
bool pointsInRange(std::span<const b2Vec2> pts) {
  return std::all_of(pts.begin(), pts.end(), [](const b2Vec2& p) { return inRange(p.x) && inRange(p.y); });
}

std::unique_ptr<b2PolygonShape> convexPolygon(std::span<const b2Vec2> pts, float radius) {
  // The count is tested first, which also keeps the pairwise loop below short: 8 points make 28
  // pairs.
  if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || !pointsInRange(pts)) return nullptr;
  if (!std::isfinite(radius) || radius < 0.0f || radius > kMaxExtent) return nullptr;
  // Box2D welds points closer than half a linear slop; refuse input that would lose corners that way.
  const float weldSq = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    for (std::size_t j = i + 1; j < pts.size(); ++j) {
      if (b2DistanceSquared(pts[i], pts[j]) <= weldSq) return nullptr;
    }
  }
  // Convex hull (monotone chain, counter-clockwise, collinear points dropped), in double.
  std::vector<DVec> p;
  for (const b2Vec2& v : pts) p.push_back({v.x, v.y});
  // The chain needs the points ordered by x, then y; without the tie rule, points on one vertical
  // line would come in any order and spoil the turns.
  std::sort(p.begin(), p.end(), [](DVec a, DVec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<DVec> hull(2 * p.size());
  std::size_t k = 0;
  // Lower side, left to right: the last point is popped while it makes a right turn or no turn, so
  // only left turns remain.
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0) --k;
    hull[k++] = p[i];
  }
  // Upper side, right to left. t keeps the end of the lower side from being popped. The walk ends
  // on the first point again, hence the resize to k - 1: a unit square reaches k = 5 and keeps 4
  // corners.
  for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0) --k;
    hull[k++] = p[i];
  }
  hull.resize(k - 1);
  // Collinear input ends here, since its hull is only the two end points.
  if (hull.size() < 3) return nullptr;

  auto shape = std::make_unique<b2PolygonShape>();
  const auto n = static_cast<int32>(hull.size());
  shape->m_count = n;
  for (int32 i = 0; i < n; ++i) {
    shape->m_vertices[i].Set(static_cast<float>(hull[static_cast<std::size_t>(i)].x),
                             static_cast<float>(hull[static_cast<std::size_t>(i)].y));
  }
  // Area and centroid, about the first corner to keep the products small.
  const DVec s = hull[0];
  double area = 0.0, cx = 0.0, cy = 0.0;
  for (int32 i = 0; i < n; ++i) {
    const b2Vec2 e = shape->m_vertices[(i + 1) % n] - shape->m_vertices[i];
    if (e.LengthSquared() <= weldSq) return nullptr;
    // Crossing with 1 turns the edge clockwise, which points outward because the hull runs
    // counter-clockwise: edge (1, 0) gives (0, -1).
    shape->m_normals[i] = b2Cross(e, 1.0f);
    shape->m_normals[i].Normalize();
    const DVec a{hull[static_cast<std::size_t>(i)].x - s.x, hull[static_cast<std::size_t>(i)].y - s.y};
    const DVec b{hull[static_cast<std::size_t>((i + 1) % n)].x - s.x,
                 hull[static_cast<std::size_t>((i + 1) % n)].y - s.y};
    // Fan of triangles from the first corner. d is twice a triangle's area, and its centroid is (a
    // + b) / 3, hence the division by 6. A unit square adds two triangles with d = 1, giving area
    // 1 and centre (0.5, 0.5).
    const double d = a.x * b.y - a.y * b.x;
    area += 0.5 * d;
    cx += d * (a.x + b.x) / 6.0;
    cy += d * (a.y + b.y) / 6.0;
  }
  // Written as a negated comparison so that NaN is refused too; the centroid below divides by
  // area.
  if (!(area > 4.0 * b2_epsilon)) return nullptr;
  shape->m_centroid.Set(static_cast<float>(s.x + cx / area), static_cast<float>(s.y + cy / area));
  shape->m_radius = b2_polygonRadius + radius;
  return shape;
}

// Shapes with zero, negative or NaN density add nothing, so the body's mass comes from the others
// alone.
void MassSum::add(const b2Shape& shape, double density) {
  if (!(density > 0.0)) return;
  Part part;
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& c = static_cast<const b2CircleShape&>(shape);
    const double r = c.m_radius;
    part.mass = density * std::numbers::pi * r * r;
    part.cx = c.m_p.x;
    part.cy = c.m_p.y;
    part.inertia = 0.5 * part.mass * r * r;
  } else if (shape.GetType() == b2Shape::e_polygon) {
    const auto& poly = static_cast<const b2PolygonShape&>(shape);
    const int32 n = poly.m_count;
    // Centroid first, about the first corner; then the second moment about the centroid.
    const double sx = poly.m_vertices[0].x, sy = poly.m_vertices[0].y;
    double area = 0.0, cx = 0.0, cy = 0.0;
    for (int32 i = 0; i < n; ++i) {
      const double ax = poly.m_vertices[i].x - sx, ay = poly.m_vertices[i].y - sy;
      const double bx = poly.m_vertices[(i + 1) % n].x - sx, by = poly.m_vertices[(i + 1) % n].y - sy;
      const double d = ax * by - ay * bx;
      area += 0.5 * d;
      cx += d * (ax + bx) / 6.0;
      cy += d * (ay + by) / 6.0;
    }
    if (!(area > 0.0)) return;
    cx /= area;
    cy /= area;
    // Same fan, now with its apex at the centroid, so the result needs no shift afterwards. A unit
    // square gives four terms of 1/24, together 1/6.
    double second = 0.0;
    for (int32 i = 0; i < n; ++i) {
      const double ax = poly.m_vertices[i].x - sx - cx, ay = poly.m_vertices[i].y - sy - cy;
      const double bx = poly.m_vertices[(i + 1) % n].x - sx - cx,
                   by = poly.m_vertices[(i + 1) % n].y - sy - cy;
      const double d = ax * by - ay * bx;
      second += d * (ax * ax + ax * bx + bx * bx + ay * ay + ay * by + by * by) / 12.0;
    }
    part.mass = density * area;
    part.cx = sx + cx;
    part.cy = sy + cy;
    part.inertia = density * second;
  } else {
    return;  // edges and chains have no area
  }
  // One infinite or NaN part would spoil the total and every average taken from it, so it is left
  // out.
  if (!std::isfinite(part.mass) || !(part.mass > 0.0)) return;
  parts_.push_back(part);
  mass += part.mass;
}

// Mean of the part centres weighted by mass: 1 kg at x = 0 and 3 kg at x = 4 balance at x = 3.
b2Vec2 MassSum::center() const {
  if (!(mass > 0.0)) return {0.0f, 0.0f};
  double x = 0.0, y = 0.0;
  for (const Part& p : parts_) {
    x += p.mass * p.cx;
    y += p.mass * p.cy;
  }
  return {static_cast<float>(x / mass), static_cast<float>(y / mass)};
}

// Parallel-axis sum: each part adds its own inertia plus mass times squared distance to the common
// centre. For the 1 kg and 3 kg parts above, the distances 3 and 1 add 9 + 3 = 12.
double MassSum::centralInertia() const {
  if (!(mass > 0.0)) return 0.0;
  double x = 0.0, y = 0.0;
  for (const Part& p : parts_) {
    x += p.mass * p.cx;
    y += p.mass * p.cy;
  }
  x /= mass;
  y /= mass;
  double i = 0.0;
  for (const Part& p : parts_) {
    const double dx = p.cx - x, dy = p.cy - y;
    i += p.inertia + p.mass * (dx * dx + dy * dy);
  }
  return i;
}

float setMassData(b2Body& body, float mass, b2Vec2 center, double centralInertia) {
  b2MassData md;
  // Zero or tiny masses rise to kMinMass; a mass that is not finite becomes 1 kg.
  md.mass = std::clamp(std::isfinite(mass) ? mass : 1.0f, kMinMass, kMaxMass);
  md.center.Set(std::clamp(std::isfinite(center.x) ? center.x : 0.0f, -kMaxCoordinate, kMaxCoordinate),
                std::clamp(std::isfinite(center.y) ? center.y : 0.0f, -kMaxCoordinate, kMaxCoordinate));
  md.I = 0.0f;
  // The flag is read now, and changing it later makes Box2D recompute the mass from the fixtures,
  // so this call must then be repeated.
  if (!body.IsFixedRotation() && std::isfinite(centralInertia) && centralInertia > 0.0) {
    // The parallel-axis term exactly as Box2D forms it, so that its subtraction is known to stay positive.
    const float shift = md.mass * b2Dot(md.center, md.center);
    const double wanted = std::min(centralInertia, static_cast<double>(kMaxInertia));
    float total = static_cast<float>(static_cast<double>(shift) + wanted);
    // Far from the origin the wanted inertia can vanish in rounding. With 1 kg at 10000 m, shift
    // is 1e8, where floats are 8 apart: adding 1 rounds back to 1e8, and one step up leaves 8.
    for (int i = 0; i < 64 && std::isfinite(total) && !(total - shift > 0.0f); ++i) {
      total = std::nextafter(total, std::numeric_limits<float>::infinity());
    }
    if (std::isfinite(total) && total - shift > 0.0f) md.I = total;
  }
  body.SetMassData(&md);
  // Repeats Box2D's own subtraction, so callers see the rounded inertia, such as the 8 above, and
  // not the one they asked for.
  return md.I > 0.0f ? md.I - md.mass * b2Dot(md.center, md.center) : 0.0f;
}

}  // namespace engine::physics
