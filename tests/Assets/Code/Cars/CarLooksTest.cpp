// The demo cars assembled: body, wheels and parts in two colours and the face rig, attached to the physics
// car, drawn on the "Car" sorting layer in part order; a screenshot of all of them for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarRigBinding.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "CarWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "tests/support/PictureCamera.hpp"
#include "tests/support/TestOut.hpp"

using namespace cars_test;
using Part = C::CarSprites::PartToSpawn;

namespace {

using test_support::testOut;

struct DemoCar {
  const char* physics;
  const char* look;
  const char* body;
  engine::Color primary, secondary, hub;
};

const std::vector<DemoCar> kDemoCars = {
    {"Cars/DemoJeep",
     "Cars/Looks/DemoJeepLook",
     "Cars/Parts/JeepBody",
     {1.0f, 0.62f, 0.18f, 1},
     {0.35f, 0.75f, 1.0f, 1},
     {1.0f, 0.85f, 0.2f, 1}},
    {"Cars/DemoBubble",
     "Cars/Looks/DemoBubbleLook",
     "Cars/Parts/BubbleBody",
     {1.0f, 0.45f, 0.7f, 1},
     {1.0f, 0.92f, 0.3f, 1},
     {0.5f, 0.9f, 0.45f, 1}},
};

engine::Template* load(const char* path) {
  return engine::Resources::instance().load<engine::Template>(path);
}

C::BaseCar::CarInitData initData(const DemoCar& d) {
  C::BaseCar::CarInitData data;
  data.carSpritesPrefab = load(d.look);
  std::vector<Part> parts;
  Part body{load(d.body), Part::Kind::Body, 5, "", true, d.primary, d.secondary};
  Part right{load("Cars/Parts/RoundWheel"), Part::Kind::RightWheel, 6, "", true, {0.9f, 0.9f, 1, 1}, d.hub};
  Part left = right;
  left.kind = Part::Kind::LeftWheel;
  data.spawnCarParts = C::CarSprites::loadCarPartsSpawner({body, right, left});
  return data;
}

class CarLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    C::registerCarPartDataTypes();  // the looks name their default parts
    engine::SortingLayer::define({"Default", "Car"});
    render = &test_support::addPictureCamera(w.engine, 640, 320, {3.2f, 1.2f, -10}, 3.2f,
                                             engine::Color{0.62f, 0.86f, 1.0f, 1});
    w.flatGround(-20, 400);
  }
  CarWorld w;
  engine::RenderModule* render = nullptr;
};

TEST_F(CarLooks, EveryDemoCarAssembledAndDrawn) {
  std::vector<C::Car*> cars;
  float x = 0;
  for (const DemoCar& d : kDemoCars) {
    C::Car* car = w.spawn(d.physics, {x, 0}, 0, true,
                          com::quillbeam::WrenLib::Functional::Option<C::BaseCar::CarInitData>(initData(d)));
    ASSERT_NE(car, nullptr) << d.physics;
    ASSERT_TRUE(car->maybePlayerCar().isSome());
    cars.push_back(car);
    x += 6.4f;
  }
  for (int i = 0; i < 40; ++i) w.engine.tick(1.0f / 50);

  const int carLayer = engine::SortingLayer::nameToID("Car");
  for (C::Car* car : cars) {
    const auto& player = car->maybePlayerCar().get();
    ASSERT_TRUE(player.sprites);
    const auto& parts = player.sprites->currentlySpawnedParts();
    ASSERT_EQ(parts.size(), 3u) << "body and two wheels";
    // Drawing order: the body (5), then the wheels on top (5.5); each part's orders follow the last's.
    int next = 0;
    for (const auto& p : parts) {
      for (auto* r : p->getComponentsInChildren<engine::Renderer>()) {
        EXPECT_EQ(r->sortingLayerID(), carLayer);
        EXPECT_GE(r->sortingOrder(), next);
      }
      int hi = next;
      for (auto* r : p->getComponentsInChildren<engine::Renderer>()) hi = std::max(hi, r->sortingOrder());
      next = hi + 1;
    }
    EXPECT_EQ(parts[0]->name().rfind("JeepBody", 0) == 0 || parts[0]->name().rfind("BubbleBody", 0) == 0,
              true);
    // Two colours: the primary and secondary fragments carry their multiply colours.
    auto* primary =
        parts[0]->transform().find("PrimaryBody")->sceneObject().getComponent<engine::SpriteRenderer>();
    ASSERT_NE(primary->sharedMaterial(), nullptr);
    EXPECT_TRUE(primary->sharedMaterial()->hasProperty("_Color2"));
    // The face rig: one character binding, playing its default animation.
    ASSERT_EQ(player.animationBindings.size(), 1u);
    auto* face = parts[0]->getComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->state()->current(0)->animationName(), "idle");
    // The look follows the chassis; the wheel visuals follow the wheels.
    EXPECT_NEAR(player.sprites->transform().position().x, car->body()->position().x, 1e-4f);
    ASSERT_NE(player.sprites->leftWheelSprite(), nullptr);
  }
  render->screenshot(testOut() + "/cars-demo.png");

  // A level script asks the first character of the first car to laugh twice: it returns to idle after.
  auto& binding = *cars[0]->maybePlayerCar().get().animationBindings[0];
  EXPECT_FALSE(binding.tryApplyAnimation(C::CarAnimationType::Laugh, C::CarRigObjectType::Character2, 1, 2));
  EXPECT_TRUE(binding.tryApplyAnimation(C::CarAnimationType::Laugh, C::CarRigObjectType::Character1, 1, 2));
  auto* face = binding.backing->_skeleton.get();
  EXPECT_EQ(face->state()->current(0)->animationName(), "laugh");
  for (int i = 0; i < 45; ++i) w.engine.tick(1.0f / 50);  // 0.9 s: two cycles of 0.5 s not yet done
  EXPECT_EQ(face->state()->current(0)->animationName(), "laugh");
  for (int i = 0; i < 10; ++i) w.engine.tick(1.0f / 50);
  EXPECT_EQ(face->state()->current(0)->animationName(), "idle");
}

}  // namespace
