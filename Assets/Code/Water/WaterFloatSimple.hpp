#pragma once
// WaterFloatSimple: a circular or box-shaped float point (cars, props). Once per physics step while it
// overlaps a trigger on the "Water" layer, it probes the water straight down across its height (2 x radius)
// and pushes its body up by -gravity x buoyancyCoef x depth (depth 0..1, not scaled by mass), brakes it at
// the water line, and on the first water step after at least six dry ones throws a splash and publishes the
// water collider on `splash`.
//
// `radius` is taken at start: a circle's radius, or the smaller of a box's width and height; other
// colliders keep the value set in data. The step bookkeeping runs in the physics step's own hook, before
// that step's overlap notices.

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class Collider2D;
}

namespace Assets::Code {

class WaterFloatSimple : public engine::Component {
 public:
  struct Forces {
    bool found = false;
    float depth = 0.0f;
    engine::Vector2 buoyancy, drag;
    engine::Vector2 waterLine;  // where the drag is applied
    bool splashed = false;
  };

  WaterFloatSimple();

  float buoyancyCoef = 1.0f;
  float dragCoef = 0.5f;
  float radius = 1.0f;
  std::int32_t triggerCount = 0;
  std::int32_t noWaterFrames = 0;

  // The water collider of each splash of this float point.
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>>&
  splash() const {
    return splash_;
  }
  const Forces& lastForces() const { return last_; }

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerStay2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  void overlap(engine::Collider2D& other);
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>> splash_;
  engine::Handle<engine::Collider2D> collider_;
  Forces last_;
};

}  // namespace Assets::Code
