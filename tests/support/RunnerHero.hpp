#pragma once
// The runner hero as the level run builds it: an upright body with a foot trigger that sees the terrain
// layer, standing at (x, 1). Callers set the hero's tuning before the first step.

#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace test_support {

// Steps the hero as the run does when no control is pressed.
class RunnerHeroDriver : public engine::Component {
 public:
  engine::Handle<Assets::Code::Tumble::TumbleHeroCar> hero;
  void fixedUpdate() override {
    if (hero) hero->updatePhysics(Assets::Code::Cars::BaseCar::DriveMode::Nothing, 0);
  }
};

// A flat terrain strip at y = 0 the hero can run along.
inline void addRunnerGround(engine::Engine& eng) {
  auto& ground = eng.createObject("Ground");
  ground.setLayer(Assets::Code::Cars::CarLayers::Terrain);
  ground.addComponent<engine::ChainCollider2D>().setPoints({{-20, 0}, {2000, 0}});
}

inline Assets::Code::Tumble::TumbleHeroCar& buildRunnerHero(engine::Engine& eng, float x = 0,
                                                            float heroSpeed = 6) {
  namespace C = Assets::Code::Cars;
  auto& obj = eng.createObject("Hero");
  obj.setLayer(C::CarLayers::Body);
  obj.transform().setPosition({x, 1, 0});
  auto& body = obj.addComponent<engine::Rigidbody2D>();
  body.setFreezeRotation(true);
  obj.addComponent<engine::BoxCollider2D>().setSize({0.8f, 1.6f});
  auto& feet = eng.createObject("Feet");
  feet.transform().setParent(&obj.transform(), false);
  feet.transform().setLocalPosition({0, -0.8f, 0});
  auto& fc = feet.addComponent<engine::BoxCollider2D>();
  fc.setSize({0.6f, 0.2f});
  fc.setIsTrigger(true);
  auto& stay = feet.addComponent<C::CarTriggerStay>();
  stay.layerMask = C::CarLayers::bit(C::CarLayers::Terrain);
  auto& hero = obj.addComponent<Assets::Code::Tumble::TumbleHeroCar>();
  hero._body = &body;
  hero.centerOfMass = &obj.transform();
  hero.groundTrigger = &stay;
  hero.heroSpeed = heroSpeed;
  hero.initHero();
  return hero;
}

}  // namespace test_support
