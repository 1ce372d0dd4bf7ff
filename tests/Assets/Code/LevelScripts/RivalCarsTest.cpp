// The race's rival cars drive through the player's car while their pass-through is on, and the layers
// collide again once it is gone (a later level's cars on those layers must not drive through the player).
#include <gtest/gtest.h>

#include "Assets/Code/LevelScripts/RivalCars.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/Assets/Code/LevelScripts/LevelScriptsFixture.hpp"

namespace {

using Assets::Code::LevelScripts::RivalCarsPassThrough;
using level_scripts_test::LevelScriptsFixture;

class RivalCarsTest : public LevelScriptsFixture {
 protected:
  ~RivalCarsTest() override {
    for (int a : {9, 16, 17})
      for (int b : {8, 9, 16, 17}) engine::Physics2D::ignoreLayerCollision(a, b, false);
  }
  // A box on `layer` sliding right from `at` into a fixed one on layer 9 at the origin; its x after a second.
  float slideInto(int layer, float at = -3) {
    auto& wall = object("Player Car");
    wall.setLayer(9);
    wall.addComponent<engine::BoxCollider2D>().setSize({1, 1});
    auto& rival = object("Rival");
    rival.setLayer(layer);
    rival.transform().setPosition({at, 0, 0});
    auto& body = rival.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    rival.addComponent<engine::BoxCollider2D>().setSize({1, 1});
    body.setVelocity({6, 0});
    steps(50);
    const float x = body.position().x;
    rival.destroyImmediate();
    wall.destroyImmediate();
    return x;
  }
};

TEST_F(RivalCarsTest, RivalsDriveThroughThePlayersLayersAndEachOtherUntilThePassThroughGoes) {
  auto& holder = object("Rival Cars");
  holder.setActive(false);
  auto& pass = holder.addComponent<RivalCarsPassThrough>();
  pass.rivalLayers = {16, 17};
  pass.passThrough = {8, 9};
  engine::Physics2D::ignoreLayerCollision(17, 9, true);  // already apart before the race: stays so
  holder.setActive(true);
  for (int a : {16, 17})
    for (int b : {8, 9, 16, 17})
      EXPECT_TRUE(engine::Physics2D::getIgnoreLayerCollision(a, b)) << a << "-" << b;
  EXPECT_FALSE(engine::Physics2D::getIgnoreLayerCollision(8, 9)) << "the player's own layers are left alone";
  EXPECT_GT(slideInto(16), 1) << "through the player's car";

  holder.destroyImmediate();
  EXPECT_FALSE(engine::Physics2D::getIgnoreLayerCollision(16, 9));
  EXPECT_FALSE(engine::Physics2D::getIgnoreLayerCollision(16, 16));
  EXPECT_TRUE(engine::Physics2D::getIgnoreLayerCollision(17, 9)) << "as it was before";
  EXPECT_LT(slideInto(16), -0.5f) << "stopped by the player's car";
}

}  // namespace
