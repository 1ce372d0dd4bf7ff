#pragma once
// CarParticles: particle effects on the car itself for HUD actions that change how it moves (a jump, a
// turbo). A car's look or body may carry its own; otherwise the HUD's fallback template is attached at the
// look's body placement spot. `PollenCarParticles` only holds a brand car's effects.

#include <vector>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Screens {

class CarParticles : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::vector<engine::Handle<engine::ParticleSystem>> particles;

  // Starts every particle system, in order.
  void play();
  void fields(engine::FieldVisitor& v) override { v.field("particles", particles); }

  // The T under the car's look, else under the car, else a clone of `fallback` (a template with a T on its
  // root) under the look's body placement spot at `fallbackOffset`. Null when none can be made.
  template <class T>
  static T* getCarParticles(Cars::Car& car, const Cars::BaseCar::PlayerCar& playerCar,
                            engine::Handle<engine::Template> fallback, engine::Vector2 fallbackOffset) {
    if (auto* sprites = playerCar.sprites.get())
      if (auto* t = sprites->sceneObject().template getComponentInChildren<T>(true)) return t;
    if (auto* t = car.sceneObject().template getComponentInChildren<T>(true)) return t;
    return static_cast<T*>(attachFallback(playerCar, fallback, fallbackOffset, [](engine::SceneObject& o) {
      return static_cast<CarParticles*>(o.getComponent<T>());
    }));
  }

 private:
  static CarParticles* attachFallback(const Cars::BaseCar::PlayerCar& playerCar,
                                      engine::Handle<engine::Template> fallback, engine::Vector2 offset,
                                      CarParticles* (*find)(engine::SceneObject&));
};

class JumpParticles : public CarParticles {};

// Switched on only while a turbo lasts; the systems may keep playing, only their emission changes.
class RCTurboParticles : public CarParticles {
 public:
  void awake() override { setEmission(false); }
  void setEmission(bool enabled);
};

class PollenCarParticles : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::vector<engine::Handle<engine::ParticleSystem>> rocketParticles, boostParticles, jumpParticles,
      breakParticles;
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager> rocketAnim;
  void fields(engine::FieldVisitor& v) override {
    v.field("rocketParticles", rocketParticles);
    v.field("boostParticles", boostParticles);
    v.field("jumpParticles", jumpParticles);
    v.field("breakParticles", breakParticles);
    v.field("rocketAnim", rocketAnim);
  }
};

}  // namespace Assets::Code::Screens
