#pragma once
// The gate between values from outside (editor data, setters, transforms) and Box2D.
//
// Box2D asserts, and so aborts the process, on values it cannot simulate: negative damping, a pose that is
// not finite, a polygon without area, a body whose rotational inertia rounds to zero or below in float.
// Every such value passes through here on its way in. A bad one is reported (to the data reader's report
// while a file is read, else as an error naming the component) and replaced by the nearest value Box2D
// takes, or refused.
//
// Masses are computed here too, in double and about each body's centre of mass, and handed to Box2D so
// that its own float subtraction of the parallel-axis term cannot come out zero or negative.

#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

class b2Body;
class b2Shape;

namespace engine {

class FieldVisitor;
class Object;

namespace physics {

// Bounds of what is simulated. A float keeps about 7 digits: 100 km from the origin a position resolves to
// about a centimetre, the coarsest grid contacts still work on.
inline constexpr float kMaxCoordinate = 1.0e5f;    // |x|, |y| of positions, offsets and shape points, m
inline constexpr float kMaxExtent = 1.0e4f;        // sizes and radii, m
inline constexpr float kMinMass = 1.0e-4f;         // kg
inline constexpr float kMaxMass = 1.0e9f;          // kg
inline constexpr float kMaxInertia = 1.0e18f;      // kg m^2
inline constexpr float kMaxDensity = 1.0e6f;       // kg/m^2
inline constexpr float kMaxDamping = 1.0e6f;       // 1/s
inline constexpr float kMaxGravityScale = 1.0e4f;  // times the world's gravity
inline constexpr float kMaxFriction = 1.0e3f;      // coefficient
inline constexpr float kMaxBounciness = 1.0e3f;    // restitution
inline constexpr float kMaxSpeed = 1.0e5f;         // m/s
inline constexpr float kMaxAngularSpeed = 1.0e7f;  // degrees/s
inline constexpr float kMaxAngle = 1.0e7f;         // degrees
inline constexpr float kMaxForce = 1.0e12f;        // N (or N s for impulses, N m for torques)

// Where a bad value is reported.
class ValueReport {
 public:
  // While `visitor` reads data: its report names the file, the object and the field.
  ValueReport(FieldVisitor& visitor, const Object& owner);
  // From a setter or the engine: an error naming the component (or asset) and its type.
  explicit ValueReport(const Object& owner);

  void operator()(const std::string& field, const std::string& message) const;

 private:
  FieldVisitor* visitor_ = nullptr;
  const Object* owner_;
};

// `v` clamped into [lo, hi]; a value that is not finite becomes `fallback` (itself clamped). Reports and
// answers false when `v` changed.
bool checkRange(float& v, float lo, float hi, float fallback, const ValueReport& report,
                const std::string& field);
// Each coordinate within ±kMaxCoordinate; a coordinate that is not finite becomes that of `fallback`.
bool checkPoint(Vector2& p, Vector2 fallback, const ValueReport& report, const std::string& field);
// A setter's value: false (reported, nothing to change) when it is not finite, else clamped into [lo, hi].
bool acceptRange(float& v, float lo, float hi, const ValueReport& report, const char* field);
bool acceptPoint(Vector2& p, const ValueReport& report, const char* field);
// Every point of a path or outline, as checkPoint (field "points[i]") and acceptPoint (all or none).
void checkPoints(std::vector<Vector2>& points, const ValueReport& report, const std::string& field);
bool acceptPoints(std::vector<Vector2>& points, const ValueReport& report, const char* field);
// A vector whose length is at most `maxLength`; false when it is not finite.
bool acceptVector(Vector2& v, float maxLength, const ValueReport& report, const char* field);

// A joint's motor (speed and the most force or torque it may use) and limits (ordered, within ±bound).
void checkMotor(float& speed, float& maxForce, float maxSpeed, const ValueReport& report,
                const std::string& field);
void checkLimits(float& lo, float& hi, float bound, const ValueReport& report, const std::string& field);

// A world pose for a body: coordinates clamped into range (reported), angle finite.
b2Vec2 bodyPosition(Vector3 p, const ValueReport& report);
float bodyAngle(float radians, const ValueReport& report);

// A convex polygon of 3..8 points, or nullptr when the points are not finite or out of range, or when their
// hull has fewer than 3 corners, edges Box2D would weld, or no area. Built here rather than by
// b2PolygonShape::Set, which asserts on such input. `radius` rounds the corners (on top of Box2D's skin).
std::unique_ptr<b2PolygonShape> convexPolygon(std::span<const b2Vec2> pts, float radius);
// True when every point is finite and within range.
bool pointsInRange(std::span<const b2Vec2> pts);

// Mass of a set of shapes (circles and polygons; edges and chains have none), worked in double.
class MassSum {
 public:
  void add(const b2Shape& shape, double density);
  double mass = 0.0;
  // Centre of mass, body frame; the origin when there is no mass.
  b2Vec2 center() const;
  // Rotational inertia about the centre of mass.
  double centralInertia() const;

 private:
  struct Part {
    double mass = 0.0, cx = 0.0, cy = 0.0, inertia = 0.0;  // inertia about the part's own centre
  };
  std::vector<Part> parts_;
};

// Gives the body its mass, centre (body frame) and inertia about that centre. Box2D subtracts mass times
// the centre's squared distance from what it is given, in float; the inertia handed over is raised by the
// least amount that keeps the result positive, and a body without one (or with fixed rotation) gets none.
// Answers the inertia about the centre that Box2D now holds (0 for none).
float setMassData(b2Body& body, float mass, b2Vec2 center, double centralInertia);

}  // namespace physics
}  // namespace engine
