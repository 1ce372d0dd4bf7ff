// One physics step plus one visual update of the demo car with its look and face rig (the car's motor
// step, Box2D, the look following the bodies, the rig animating), against the raw Box2D step of the same
// car's bodies in the same run.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <filesystem>
#include <memory>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SortingLayer.hpp"

namespace {

namespace C = Assets::Code::Cars;
namespace F = com::quillbeam::WrenLib::Functional;
using Part = C::CarSprites::PartToSpawn;

class Driver : public engine::Component {
 public:
  engine::Handle<C::Car> car;
  void fixedUpdate() override {
    if (car) car->updatePhysics(C::BaseCar::DriveMode::AccelerateForward, 0);
  }
};

struct World {
  explicit World(bool withLook) {
    engine::Resources::instance().clear();
    engine::SortingLayer::define({"Default", "Car"});
    C::registerCarTypes();
    engine.addModule<engine::DataModule>(wren::sourcePath("Assets"));
    engine::PhysicsScene2D::of(engine).setGravity({0, -15});
    engine::Scene& scene = engine.scenes().createScene("Level");
    auto& ground = scene.createObject("Ground");
    ground.setLayer(C::CarLayers::Terrain);
    ground.addComponent<engine::ChainCollider2D>().setPoints({{-20, 0}, {100000, 0}});
    auto load = [](const char* p) { return engine::Resources::instance().load<engine::Template>(p); };
    engine::SceneObject* root = load("Cars/DemoJeep")->instantiate(scene);
    car = root->getComponent<C::Car>();
    F::Option<C::BaseCar::CarInitData> data;
    if (withLook) {
      C::BaseCar::CarInitData d;
      d.carSpritesPrefab = load("Cars/Looks/DemoJeepLook");
      Part body{load("Cars/Parts/JeepBody"), Part::Kind::Body,  5, "", true,
                {1, 0.6f, 0.2f, 1},          {0.3f, 0.7f, 1, 1}};
      Part right{load("Cars/Parts/RoundWheel"),
                 Part::Kind::RightWheel,
                 6,
                 "",
                 true,
                 {1, 1, 1, 1},
                 {1, 0.9f, 0.2f, 1}};
      Part left = right;
      left.kind = Part::Kind::LeftWheel;
      d.spawnCarParts = C::CarSprites::loadCarPartsSpawner({body, right, left});
      data = F::Option<C::BaseCar::CarInitData>(std::move(d));
    }
    car->init(true, std::move(data));
    root->addComponent<Driver>().car = car;
    for (int i = 0; i < 50; ++i) engine.tick(0.02f);
  }
  ~World() { engine::Resources::instance().clear(); }
  engine::LogCapture log;
  engine::Engine engine;
  C::Car* car = nullptr;
};

// A frame of exactly one physics step: the car's step, Box2D, contact notices, the rig and the look.
void BM_CarStepAndLook(benchmark::State& state) {
  World w(true);
  for (auto _ : state) w.engine.tick(0.02f);
  benchmark::DoNotOptimize(w.car->body()->position());
}
BENCHMARK(BM_CarStepAndLook);

// The same car's bodies and joints stepped by Box2D alone.
void BM_RawBox2DStepOfTheSameCar(benchmark::State& state) {
  World w(false);
  b2World* world = w.car->body()->box2dBody()->GetWorld();
  for (auto _ : state) world->Step(0.02f, 8, 3);
  benchmark::DoNotOptimize(w.car->body()->box2dBody()->GetPosition());
}
BENCHMARK(BM_RawBox2DStepOfTheSameCar);

}  // namespace
