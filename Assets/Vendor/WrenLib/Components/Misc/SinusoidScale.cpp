/*
 * Turns the engine's time into a blend between two scales and writes it to the transform. The
 * phase comes from setTimeShift or, if that was not called before start, from a random draw.
 */
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

void SinusoidScale::setTimeShift(float t) {
  timeShift = t * kTwoPi;
  timeShiftSet = true;
  apply();
}

void SinusoidScale::start() {
  if (!timeShiftSet) timeShift = engine::Random::global().value() * kTwoPi;
}

void SinusoidScale::apply() {
  const engine::Time& time = engine().time();
  const float t = useUnscaledTime ? time.unscaledTime() : time.time();
  // Moves the sine from -1..1 to 0..1: a sine of 0 gives 0.5, halfway between the two scales. At
  // speed 1 a full cycle takes about 6.28 seconds.
  const float k = (std::sin(t * speed + timeShift) + 1.0f) / 2.0f;
  transform().setLocalScale(from + (to - from) * k);
}

void SinusoidScale::fields(engine::FieldVisitor& v) {
  v.field("from", from);
  v.field("to", to);
  v.field("speed", speed);
  v.field("useUnscaledTime", useUnscaledTime);
}

ENGINE_COMPONENT(SinusoidScale);

}  // namespace com::quillbeam::WrenLib::Components
