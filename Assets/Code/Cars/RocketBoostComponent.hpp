#pragma once
// The rocket boost that the HUD's rocket button fires: for a few seconds every body of the car flies along
// the slope of the ground ahead at the rocket speed, with the rocket's colliders, particles and sound. The
// sound follows the car and fades out at the end; the appearance timeline plays forwards as the rocket
// starts and backwards as it ends.

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/Cars/CarContactObserver.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace Assets::Code::Cars {

class BaseCar;

class RocketBoostComponent : public engine::Component {
 public:
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

  float rocketCooldown() const { return _rocketCooldown; }
  bool flying() const { return flying_; }
  float direction() const { return direction_; }

  // The flight, as a routine the HUD nests in its own.
  engine::Steps rocketRoutine();

  // The angle (degrees) of the ground ahead from its surface normal, pointing forwards.
  static float slopeAngle(engine::Vector2 normal);

  engine::Handle<BaseCar> car;
  engine::Handle<Assets::modules::module_sounds::ContinuousSoundPlayer> _rocketSound;
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager> _rocketAppearanceAnimation;
  float _rocketDuration = 2.0f;
  float _rocketSpeed = 20.0f;
  float _rocketCooldown = 10.0f;
  std::vector<engine::Handle<engine::Collider2D>> _regularModeColliders;
  std::vector<engine::Handle<engine::Collider2D>> _rocketModeColliders;
  std::vector<engine::Handle<engine::ParticleSystem>> _rocketParticles;

  // Handlers called once each physics step.
  HandlerList<int> onFixedUpdate;

 private:
  void setMode(bool rocket);
  void flightStep();
  std::vector<engine::Handle<engine::Rigidbody2D>> bodies_;
  float direction_ = 0.0f;
  bool flying_ = false;
};

}  // namespace Assets::Code::Cars
