// Every car of the demo edition assembled as a level assembles it (its physics template, its look, its
// parts in their colour pairs and its face rig), settled on flat ground and drawn side by side; the
// picture is saved for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Init/CarCustomizationPart.hpp"
#include "Assets/Code/Level/Registration/GroundTypes.hpp"
#include "CarWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "tests/support/PictureCamera.hpp"
#include "tests/support/TestOut.hpp"

using namespace cars_test;

namespace {

using test_support::testOut;

TEST(EveryDemoCar, AssembledAndDrawnSideBySide) {
  // Each car with the number of parts its look names: body, two wheels, an accessory.
  const std::vector<std::pair<std::string, std::size_t>> cars = {
      {"DemoJeep", 3},  {"DemoBubble", 3}, {"DemoTruck", 4}, {"DemoRacer", 3},
      {"DemoBuggy", 4}, {"DemoBoat", 1},   {"RunnerHero", 1}};
  CarWorld w;
  Assets::Code::registerGroundTypes();  // the boat's float points
  C::registerCarPartDataTypes();        // the colour pairs
  engine::SortingLayer::define({"Default", "Car"});
  auto& render = test_support::addPictureCamera(w.engine, 1400, 240, {17.9f, 1.2f, -10}, 3.0f,
                                                engine::Color{0.62f, 0.86f, 1.0f, 1});
  w.flatGround(-20, 400);

  std::vector<std::pair<std::string, engine::SceneObject*>> spawned;
  float x = 2.0f;
  for (const auto& [id, count] : cars) {
    SCOPED_TRACE(id);
    const auto* def = Assets::Code::Init::CarCustomization::definitionById(id);
    ASSERT_NE(def, nullptr);
    auto look = Assets::Code::Init::CarCustomization::lookById(id);
    ASSERT_TRUE(look.isSome());
    // Placed by hand: the rows below read the look, not the driving.
    auto* tmpl = def->carPrefabOverride();
    ASSERT_NE(tmpl, nullptr);
    auto& holder = w.scene->createObject("Spawn " + id);
    holder.transform().setPosition({x, 0.2f, 0});
    auto* root = tmpl->instantiate(holder.transform());
    ASSERT_NE(root, nullptr);
    auto* car = root->getComponent<C::BaseCar>();
    ASSERT_NE(car, nullptr);
    car->init(true, look);
    spawned.emplace_back(id, root);
    x += 5.3f;
  }
  for (int i = 0; i < 40; ++i) w.engine.tick(1.0f / 50);

  for (std::size_t i = 0; i < spawned.size(); ++i) {
    const auto& [id, root] = spawned[i];
    SCOPED_TRACE(id);
    auto* car = root->getComponent<C::BaseCar>();
    ASSERT_TRUE(car->maybePlayerCar().isSome());
    const auto& player = car->maybePlayerCar().get();
    ASSERT_TRUE(player.sprites);
    const auto& parts = player.sprites->currentlySpawnedParts();
    ASSERT_GE(parts.size(), 1u);
    // The body's colour fragments are drawn in its colour pair (the runner's body art has none: it keeps
    // its own colours).
    auto* body = parts[0]->getComponent<C::CarPartSprites>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->_primaryColorFragments.empty(), id == "RunnerHero");
    for (const auto& set : {body->_primaryColorFragments, body->_secondaryColorFragments})
      for (const auto& f : set) {
        ASSERT_NE(f.get(), nullptr);
        ASSERT_NE(f->sharedMaterial(), nullptr);
        EXPECT_TRUE(f->sharedMaterial()->hasProperty("_Color2"));
      }
    EXPECT_EQ(parts.size(), cars[i].second) << "body, wheels, accessory";
    // Each renderer of the look is on the car layer.
    for (auto* r : player.sprites->sceneObject().getComponentsInChildren<engine::Renderer>())
      EXPECT_EQ(r->sortingLayerID(), engine::SortingLayer::nameToID("Car"));
  }
  render.screenshot(testOut() + "/cars-every-demo-car.png");
}

}  // namespace
