#pragma once

// Target: a damageable object of the weapon modes. It starts with `hitPoints` of health; each hit takes
// its damage, runs `onHit` and gives the health records the new health. `dead` completes the first time
// health falls to EPS or below, and `onDestroy` runs then, once; a dead target never revives.
//
// With `callOnHitEvenIfDead` (the default) `onHit` runs before the subtraction as well, so a living target
// runs it twice per hit: levels are built with that.

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "engine/core/Component.hpp"

namespace Assets::Code::Weapons {

class Target : public engine::Component {
 public:
  static constexpr float EPS = 1e-5f;

  std::int32_t hitPoints = 1;
  bool callOnHitEvenIfDead = true;
  modules::code_events::Events::CodeEvents onHit;
  modules::code_events::Events::CodeEvents onDestroy;
  std::vector<modules::code_events::Triggers::HealthEvent> healthEvents;

  Target();

  float currentHealth = 0;
  const com::quillbeam::WrenLib::Concurrent::Future<com::quillbeam::WrenLib::Functional::Unit>& dead() const {
    return dead_;
  }
  bool isDead() const { return dead_.isCompleted(); }

  void hit(float damage);
  void hit() { hit(1.0f); }

  // Without a 2D rigid body contacts may not reach the object; `error` says so in the editor check.
  bool withoutRigidbody() const;
  static constexpr const char* error =
      "Rigidbody2D is missing on this game object, this might cause unexpected behaviour, adding a kinematic "
      "one is advised";

  void start() override;
  void fields(engine::FieldVisitor& v) override;

  static void registerType();

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<com::quillbeam::WrenLib::Functional::Unit>>
      deadPromise_;
  com::quillbeam::WrenLib::Concurrent::Future<com::quillbeam::WrenLib::Functional::Unit> dead_;
};

}  // namespace Assets::Code::Weapons
