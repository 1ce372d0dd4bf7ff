#pragma once
// A headless engine with the car types, the data tree of Assets/ and a Box2D world at the game's gravity;
// ground made of chain segments; a car template instantiated and driven once per physics step by a
// scripted input.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarInput.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace cars_test {

namespace C = Assets::Code::Cars;

// Calls the car once per physics step with the input the script gives for that step.
class ScriptedDriver : public engine::Component {
 public:
  engine::Handle<C::BaseCar> car;
  std::function<C::CarInput(int step)> script;
  int step = 0;
  void fixedUpdate() override {
    if (!car) return;
    const C::CarInput in = script ? script(step) : C::CarInput{};
    ++step;
    car->updatePhysics(in.driveMode, in.tilt);
  }
};

inline std::filesystem::path assetsDir() {
  return wren::sourcePath("Assets");
}

class CarWorld {
 public:
  CarWorld() {
    engine::Resources::instance().clear();
    C::registerCarTypes();
    engine.addModule<engine::DataModule>(assetsDir());
    engine::PhysicsScene2D::of(engine).setGravity({0.0f, -15.0f});
    scene = &engine.scenes().createScene("Level");
  }
  ~CarWorld() { engine::Resources::instance().clear(); }

  // A ground line through the points (world), on the layer "Terrain".
  void ground(std::vector<engine::Vector2> points) {
    engine::SceneObject& g = scene->createObject("Ground");
    g.setLayer(C::CarLayers::Terrain);
    g.addComponent<engine::ChainCollider2D>().setPoints(points);
  }
  void flatGround(float from = -20, float to = 400) { ground({{from, 0}, {to, 0}}); }

  // Instantiates a car template at `position`, turned by `angle` degrees, initialised as the real player.
  C::Car* spawn(const char* path, engine::Vector2 position = {0, 0}, float angle = 0, bool realPlayer = true,
                com::quillbeam::WrenLib::Functional::Option<C::BaseCar::CarInitData> data = {}) {
    auto* tmpl = engine::Resources::instance().load<engine::Template>(path);
    if (tmpl == nullptr) return nullptr;
    // Placed before its bodies and joints are made, so that the joints join the wheels where they are.
    engine::SceneObject& holder = scene->createObject("Spawn");
    holder.transform().setPosition({position.x, position.y, 0});
    holder.transform().setEulerAngles({0, 0, angle});
    root = tmpl->instantiate(holder.transform());
    if (root == nullptr) return nullptr;
    car = root->getComponent<C::Car>();
    if (car == nullptr) return nullptr;
    car->init(realPlayer, std::move(data));
    driver = &root->addComponent<ScriptedDriver>();
    driver->car = car;
    return car;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.tick(0.02f);
  }

  engine::Engine engine;
  engine::Scene* scene = nullptr;
  engine::SceneObject* root = nullptr;
  C::Car* car = nullptr;
  ScriptedDriver* driver = nullptr;
};

}  // namespace cars_test
