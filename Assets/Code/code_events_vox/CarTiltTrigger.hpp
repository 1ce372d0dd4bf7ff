#pragma once
// A zone that runs its events when the player's car, inside it, leans on a tilt pedal: the pedal held that
// way for `holdSeconds`, or the body turned nose up (tilt back) or nose down (tilt forward) by at least
// `minAngle` degrees from level. A puzzle for the tilt pedals, as the red button is for the reverse pedal:
// driving on alone does neither on the level ground where the zone stands.
//   {"type": "StageEventOnCarTilt", "direction": "back", "minAngle": 12, "holdSeconds": 0.4,
//    "onlyOnce": true, "codeEvents": [...]}

#include <cstdint>
#include <string>

#include "Assets/Code/code_events_vox/CarTriggers.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"

namespace Assets::modules::code_events_vox {

class StageEventOnCarTilt final : public code_events::Triggers::LayerStyleTrigger {
 public:
  std::int32_t layer = kBodyLayer;
  std::string direction = "back";  // "back": nose up; "forward": nose down
  float minAngle = 12.0f;          // degrees
  float holdSeconds = 0.4f;        // of physics time with the pedal held inside

  // The lean of a body turned `zDegrees` (counter-clockwise), in (-180, 180]: positive is nose up for a car
  // driving to the right.
  static float lean(float zDegrees);
  bool leansEnough(float zDegrees) const;

  void onTriggerStay2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  float heldSeconds_ = 0.0f;
};

}  // namespace Assets::modules::code_events_vox
