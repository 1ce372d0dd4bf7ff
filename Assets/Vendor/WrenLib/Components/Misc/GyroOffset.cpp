/*
 * Integrates the gyroscope's rotation rate into one shared offset and moves parallax objects by
 * it. Enabling the instance starts a routine that calls step() every frame, and
 * GyroParallaxed::update only reads the result, creating the instance if it is the first to ask.
 */
#include "Assets/Vendor/WrenLib/Components/Misc/GyroOffset.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
// lo when v < lo, else hi when v > hi: defined for any bounds, unlike std::clamp.
float clampTo(float v, float lo, float hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

// The outer pointer is allocated once and not deleted, so no static destructor runs at process
// exit. The first call also joins the reset registry.
std::unique_ptr<GyroOffset>& slot() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&GyroOffset::resetForTests);
  static auto* s = new std::unique_ptr<GyroOffset>();
  return *s;
}
}  // namespace

GyroOffset& GyroOffset::instance() {
  auto& s = slot();
  if (!s) {
    s.reset(new GyroOffset());
    s->setEnabled(true);
  }
  return *s;
}

void GyroOffset::resetForTests() {
  slot().reset();
}

GyroOffset::~GyroOffset() {
  if (updateCoroutine.isSome()) updateCoroutine.get()->Dispose();
}

void GyroOffset::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    if (engine::Input* input = engine::Input::current()) input->setGyroEnabled(true);
    if (updateCoroutine.isNone())
      updateCoroutine =
          Functional::Option<std::shared_ptr<Concurrent::Coroutine>>(Concurrent::ASync::EveryFrame([] {
            // Looks in the slot instead of capturing the instance or calling instance(), so a tick
            // after a reset neither touches a destroyed object nor makes a new one.
            if (auto& s = slot()) s->step();
            return true;
          }));
  } else {
    offset = {0, 0};
    if (updateCoroutine.isSome()) {
      updateCoroutine.get()->Dispose();
      updateCoroutine = {};
    }
  }
}

void GyroOffset::step() {
  const engine::Input* input = engine::Input::current();
  const engine::Engine* e = engine::Engine::current();
  if (input == nullptr || e == nullptr || !input->gyro().enabled) return;
  const engine::Vector3 r = input->gyro().rotationRateUnbiased;
  offset = offset + engine::Vector2{r.y, -r.x} * e->time().deltaTime();
  offset.x = clampTo(offset.x, -axisLocks.x, axisLocks.x);
  offset.y = clampTo(offset.y, -axisLocks.y, axisLocks.y);
  // Applied after the clamp: with a lock of 1 and a friction of 0.01, an offset held at the limit
  // is stored as 0.99.
  offset = offset + (engine::Vector2{0, 0} - offset) * clampTo(friction, 0.0f, 1.0f);
}

void GyroParallaxed::update() {
  const engine::Vector2 o = GyroOffset::instance().offset * -zValue;
  transform().setLocalPosition({o.x, o.y, 0});
}

ENGINE_COMPONENT(GyroParallaxed);

}  // namespace com::quillbeam::WrenLib::Components
