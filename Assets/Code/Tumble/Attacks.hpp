#pragma once

// The attacks on weapon templates: a plain one that only runs events, the cannon (a burst of physical
// projectiles with recoil) and the homing shot (one projectile that flies to a target, or along a
// direction when there is none), with the movers of their projectiles. Delays run on the scaled game clock,
// so a paused game pauses them too.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Assets/Code/LevelRun/RunStates.hpp"
#include "Assets/Code/Weapons/Target.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/ContactEnter2DForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Cars {
class BaseCar;
class IDash;
}  // namespace Assets::Code::Cars

namespace Assets::Code::Weapons {

using ButtonState = LevelRun::ButtonState;
// The level run's switch of the movement controls.
using MovementControls = Act<ButtonState>;

// Turns `picture` so that its x axis points along `direction` (in the plane of the screen).
void pointAlong(engine::Transform& picture, engine::Vector3 direction);

// A dash the attack would give the car. Only checked: the attack never moves the car.
struct PlayerMovementData {
  com::quillbeam::WrenLib::stage_serialization::StageOptionFloat xSpeed, ySpeed;
  com::quillbeam::WrenLib::Data::Duration delay{0}, duration{0};
  void fields(engine::FieldVisitor& v);
  friend bool operator==(const PlayerMovementData&, const PlayerMovementData&) = default;
};
// "PlayerMovementData(xSpeed: Some(4), ySpeed: None, delay: 0s, duration: 1s)"
std::string toString(const PlayerMovementData& d);

// The optional dash of an attack as the editor stores it ({"_isSome": ..., "_value": {...}}).
class StageOptionPlayerMovementData final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<PlayerMovementData> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<PlayerMovementData>;

 public:
  using Base::Base;
};

class BasicAttack;
class CarSeekingProjectileBinding;

class AttackBaseBinding : public engine::Component {
 public:
  modules::code_events::Events::CodeEvents onAttack;
  com::quillbeam::WrenLib::Data::StageOptionDuration disableMovementWhileAttacking;
  StageOptionPlayerMovementData movePlayerWithAttack;
  bool movementDisabledByAttack = false;

  using SubType = std::variant<BasicAttack*, CarSeekingProjectileBinding*>;
  virtual SubType asSubType() = 0;
  virtual float attackCooldown() const = 0;

  // "Dash is set on {0}, but car doesn't support it!" when a dash is set and the car has none.
  std::optional<std::string> validateDash(const Cars::IDash* dash) const;
  // The start of every attack: its events and the movement lock.
  void attackBase(const MovementControls& controls, const Cars::IDash* dash);

  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Steps unlockAfter(float seconds, MovementControls controls);
};

class BasicAttack : public AttackBaseBinding {
 public:
  engine::Handle<modules::module_sounds::SoundInfo> shootingSound;
  float fireCooldown = 1;

  SubType asSubType() override { return this; }
  float attackCooldown() const override { return fireCooldown; }
  virtual void attack(Cars::BaseCar& car, const MovementControls& controls, const Cars::IDash* dash);
  // Plays the shooting sound, when there is one and sounds are on.
  void tryPlaySound();

  void fields(engine::FieldVisitor& v) override;
};

// Projectiles of the cannon: their picture follows their flight.
class ProjectileMovement final : public engine::Component {
 public:
  engine::Handle<engine::Transform> projectileImage;
  engine::Handle<engine::Rigidbody2D> body;
  void changeImageRotation(engine::Quaternion rotation);
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

class CarProjectileBinding final : public BasicAttack {
 public:
  // Its root carries a ProjectileMovement.
  engine::Handle<engine::Template> projectilePrefab;
  float pushBackForce = 10;
  float fireForce = 30;
  float projectileShootingRate = 0.4f;
  std::int32_t projectileCount = 1;
  bool inheritCarVelocity = false;
  engine::Handle<engine::Transform> shotPosition;
  com::quillbeam::WrenLib::Data::Duration delay{0};
  // Muzzle particles: cloned under the muzzle on the first burst, restarted for each one.
  engine::Handle<engine::Template> particlesPrefab;

  void attack(Cars::BaseCar& car, const MovementControls& controls, const Cars::IDash* dash) override;
  engine::ParticleSystem* muzzleParticles() const { return muzzleParticles_.get(); }
  // One shot from the muzzle, pushing `carBody` back. Returns the projectile.
  ProjectileMovement* shoot(engine::Rigidbody2D& carBody);

  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Steps burst(engine::Handle<engine::Rigidbody2D> carBody);
  engine::Handle<engine::ParticleSystem> muzzleParticles_;
};

// A homing projectile; its flight is an Init.
class SeekingProjectileMovement final : public engine::Component {
 public:
  engine::Handle<engine::Transform> projectileImage;
  std::int32_t speed = 0;  // units per second
  float selfDestroyDelay = 1;
  modules::code_events::Events::CodeEvents onHitCodeEvent;
  com::quillbeam::WrenLib::Components::ui::MulticastEvent<float> onUpdate;  // the frame's seconds

  void update() override;
  void fields(engine::FieldVisitor& v) override;

  // What a homing shot flies to: a target, or a direction.
  using Aim = std::variant<engine::Handle<Target>, engine::Vector3>;
  class Init;
};

class SeekingProjectileMovement::Init final {
 public:
  Init(SeekingProjectileMovement& backing, Aim target, engine::Vector3 startPosition);
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;
  ~Init() { Dispose(); }

  // Raised once per report: on arrival (damage 1 when the target is still there) or at the self-destroy.
  com::quillbeam::WrenLib::Components::ui::MulticastEvent<com::quillbeam::WrenLib::Functional::Unit> onHit;
  void Dispose();

 private:
  void step(float dt);
  void reportHit();
  static engine::Steps selfDestroy(Init* self, float seconds);

  engine::Handle<SeekingProjectileMovement> backing;
  Aim target;
  engine::Vector3 lastFramePos{0, 0, 0};
  std::uint64_t updateToken_ = 0;
  std::shared_ptr<engine::Routine> selfDestroyRoutine_;
};

class CarSeekingProjectileBinding final : public AttackBaseBinding {
 public:
  engine::Handle<modules::module_sounds::SoundInfo> shootingSound;
  engine::Handle<engine::Transform> shotPosition;
  // Its root carries a SeekingProjectileMovement.
  engine::Handle<engine::Template> projectilePrefab;
  float cooldown = 0;
  com::quillbeam::WrenLib::Data::Duration delay{0};
  // Muzzle particles: cloned under the muzzle on the first launch, restarted for each one.
  engine::Handle<engine::Template> particlesPrefab;

  SubType asSubType() override { return this; }
  float attackCooldown() const override { return cooldown; }
  void fire(SeekingProjectileMovement::Aim target, const MovementControls& controls, const Cars::IDash* dash);

  void fields(engine::FieldVisitor& v) override;

  // Flights under way, ended with this component.
  std::size_t flightsInAir() const {
    std::size_t n = 0;
    for (const auto& f : flights_) n += f != nullptr;
    return n;
  }

 private:
  engine::Steps launchLater(float seconds, SeekingProjectileMovement::Aim target);
  void launch(SeekingProjectileMovement::Aim target);
  std::vector<std::unique_ptr<SeekingProjectileMovement::Init>> flights_;
  // Ended flights, kept until the next launch: a flight ends from inside its own report.
  std::vector<std::unique_ptr<SeekingProjectileMovement::Init>> retired_;
  engine::Handle<engine::ParticleSystem> muzzleParticles_;
};

// The car part of homing shots, read by the HUD.
class SeekingProjectileModule final : public engine::Component {
 public:
  engine::Handle<engine::Transform> shootingDirection;
  engine::Handle<engine::Rigidbody2D> colliderTargetArea;
  void fields(engine::FieldVisitor& v) override {
    v.field("shootingDirection", shootingDirection);
    v.field("colliderTargetArea", colliderTargetArea);
  }
};

void registerWeaponAttackTypes();

}  // namespace Assets::Code::Weapons
