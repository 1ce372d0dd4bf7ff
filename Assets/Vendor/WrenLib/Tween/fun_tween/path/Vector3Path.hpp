// Vector3Path: a curve through a list of nodes, sampled by the fraction of the path travelled (0 at the
// first node, 1 at the last). Straight segments or one of three splines, open or closed, optionally in the
// local space of a transform. All measuring happens once, in the constructor: the node fractions follow
// the segment lengths, and a table of summed chord lengths remaps a fraction of the curve parameter to a
// fraction of the length, so that sampling by `evaluate(p, true)` moves at constant speed.
//
// Nodes that all coincide (a path of length 0) get evenly spread fractions and every sample is that point.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Vector3Path {
  // The node positions, first so that the public fields can be built from them.
  const std::vector<engine::Vector3> nodes_;

 public:
  enum class InterpolationMethod : std::uint8_t { Linear = 0, CatmullRom = 1, Cubic = 2, Hermite = 3 };

  struct Point {
    engine::Vector3 point;
    float percentageOfPathTraveled;
    float realDistanceToThisPoint;

    // Record members by hand: the engine's vector has no hash code of its own (its hash here combines
    // the exact coordinates).
    friend bool operator==(const Point& a, const Point& b) {
      return a.point == b.point && a.percentageOfPathTraveled == b.percentageOfPathTraveled &&
             a.realDistanceToThisPoint == b.realDistanceToThisPoint;
    }
    friend std::string toString(const Point& p);
    friend std::int32_t hashCode(const Point& p);
    friend std::ostream& operator<<(std::ostream& o, const Point& p) { return o << toString(p); }
  };

  struct ConstantSpeedTable {
    struct Entry {
      float percentageOfPath;             // a sampled fraction of the curve parameter
      float summedDistanceFromPathStart;  // chord length from the start up to that sample, in path units
      WREN_RECORD(Entry, percentageOfPath, summedDistanceFromPathStart)
    };
    std::vector<Entry> entries;
    WREN_RECORD(ConstantSpeedTable, entries)
  };

  using GetSegmentLength = Fn<std::int32_t, float>;
  using GetSegmentPoint = Fn<std::int32_t, float, engine::Vector3>;
  using GetPoint = Fn<float, engine::Vector3>;

  // Throws std::out_of_range for fewer than 2 nodes.
  Vector3Path(InterpolationMethod method, bool closed, std::vector<engine::Vector3> positions,
              Functional::Option<engine::Handle<engine::Transform>> relativeTo, std::int32_t pathResolution);

  const InterpolationMethod method;
  const bool closed;
  const std::vector<Point> points;
  const Functional::Option<engine::Handle<engine::Transform>> relativeTo;
  const std::int32_t resolution;
  const ConstantSpeedTable constantSpeedTable;
  const float realLength;

  // The point at a fraction of the curve parameter, in the path's own coordinates.
  engine::Vector3 calculate(float percentage) const;
  // The curve-parameter fraction at which the path has covered `percentage` of its length. Straight paths
  // return it unchanged; curved ones clamp to [0, 1]. A curved path needs a resolution of at least 2
  // (std::out_of_range otherwise).
  float recalculatePercentage(float percentage) const;
  // The point at `percentage`, remapped first when `constantSpeed`, in world space when the path is
  // relative to a transform (a destroyed transform leaves the point in path coordinates).
  engine::Vector3 evaluate(float percentage, bool constantSpeed) const;

  static std::vector<Point> getSegmentRatios(const GetSegmentLength& getSegmentLength,
                                             std::span<const engine::Vector3> nodes);
  std::vector<Point> getSegmentRatios(std::span<const engine::Vector3> positions,
                                      const GetSegmentPoint& getSegmentPoint) const;
  // The summed length of `resolution` chords of getPt over [0, 1].
  static float getApproxSegmentLength(std::int32_t resolution, const GetPoint& getPt);

 private:
  ConstantSpeedTable buildTable() const;
};

std::span<const engine::EnumEntry> enumEntries(Vector3Path::InterpolationMethod);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
