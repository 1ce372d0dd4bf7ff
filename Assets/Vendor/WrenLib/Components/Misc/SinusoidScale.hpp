// SinusoidScale: a looping scale between `from` and `to`:
//   local scale = lerp(from, to, (sin(time * speed + timeShift) + 1) / 2)
// with time the engine's unscaled time with `useUnscaledTime`, else its scaled time. Applied each frame
// while enabled, at once when enabled and when the phase is set. Without a chosen phase the object draws
// one at random when it starts, so that many of them do not bob in step.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Components {

class SinusoidScale : public engine::Component {
 public:
  engine::Vector3 from{1, 1, 1};
  engine::Vector3 to{1, 1, 1};
  float speed = 1;
  bool useUnscaledTime = false;
  // Phase in radians.
  float timeShift = 0;
  bool timeShiftSet = false;

  // Phase = t x 2 pi; marks the phase as chosen and applies the scale at once.
  void setTimeShift(float t);

  void onEnable() override { apply(); }
  void start() override;
  void update() override { apply(); }
  void fields(engine::FieldVisitor& v) override;

 private:
  void apply();
};

}  // namespace com::quillbeam::WrenLib::Components
