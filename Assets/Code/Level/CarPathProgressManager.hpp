#pragma once
// CarPathProgressManager: a level's revive path (a polyline along the drivable ground) and the two questions
// the run asks of it: which segment lies nearest to a point, and which vertex a car that died there is put
// back at. Immutable; one per run.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "engine/core/Vector2.hpp"

namespace Assets::Code {

class CarPathProgressManager final {
 public:
  static constexpr float EPS = 1e-5f;

  // Points known to hold at least two vertices.
  class ValidatedInput final {
   public:
    static com::quillbeam::WrenLib::Functional::Either<std::string, ValidatedInput> create(
        std::vector<engine::Vector2> points);
    const std::vector<engine::Vector2>& pathVertices() const { return pathVertices_; }

   private:
    explicit ValidatedInput(std::vector<engine::Vector2> p) : pathVertices_(std::move(p)) {}
    std::vector<engine::Vector2> pathVertices_;
  };

  struct PositionOnPath {
    std::int32_t segmentIndex = 0;
    // The projection parameter on the segment, or 1 + an angle in degrees past a segment's end.
    float positionOnSegment = 0;

    // NaN positions equal each other and sort before every number.
    friend bool operator==(const PositionOnPath& a, const PositionOnPath& b);
    friend std::strong_ordering operator<=>(const PositionOnPath& a, const PositionOnPath& b);
    friend std::int32_t hashCode(const PositionOnPath& p);
    friend std::string toString(const PositionOnPath& p);
    friend std::ostream& operator<<(std::ostream& os, const PositionOnPath& p) { return os << toString(p); }
  };

  struct SegmentDistance {
    float distance;
    float t;
  };

  explicit CarPathProgressManager(const ValidatedInput& input) : pathVertices_(input.pathVertices()) {}

  static SegmentDistance pointSegmentDistance(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 pos);
  PositionOnPath getClosestSegmentIdx(engine::Vector2 pos) const;
  // The revive point for a car at `pos`: the nearest segment's start when reviving in the previous segment,
  // else its end.
  engine::Vector2 getClosestSegmentEnd(engine::Vector2 pos, bool reviveInPreviousSegment) const;
  const std::vector<engine::Vector2>& pathVertices() const { return pathVertices_; }

 private:
  std::vector<engine::Vector2> pathVertices_;
};

}  // namespace Assets::Code
