#pragma once
// WaterFloatBoat: a box-shaped float point of a boat. Once per physics step while its box overlaps a
// trigger, it probes the "Water" layer straight down across the box and, where it finds water, pushes its
// body up by -gravity x buoyancyCoef x depth (depth 0..1, not scaled by mass), brakes it against the water
// (drag, optionally scaled by how much the motion crosses the float point's right axis), adds a lift across
// the motion, and throws a splash on the first water step after more than five dry ones.
//
// Any trigger overlap counts as a step in water (so a step whose probe finds nothing is not a dry step).
// The step bookkeeping runs in the physics step's own hook, before that step's overlap notices.

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class BoxCollider2D;
}

namespace Assets::Code {

class WaterFloatBoat : public engine::Component {
 public:
  // The forces of one handled overlap (for tests and tools).
  struct Forces {
    bool found = false;
    float depth = 0.0f;
    engine::Vector2 buoyancy, drag, lift;
    bool splashed = false;
  };

  WaterFloatBoat();

  float buoyancyCoef = 1.0f;
  float dragCoef = 0.5f;
  float liftCoef = 0.2f;
  bool useAdvancedDrag = true;

  // Whether the float point found water in the current step.
  const com::quillbeam::WrenLib::Reactive::IRxVal<bool>& inWater() const { return *inWater_; }

  std::int32_t triggerCount = 0;
  std::int32_t noWaterFrames = 0;
  const Forces& lastForces() const { return last_; }

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerStay2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  void overlap();
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> inWater_;
  engine::Handle<engine::BoxCollider2D> collider_;
  Forces last_;
};

}  // namespace Assets::Code
