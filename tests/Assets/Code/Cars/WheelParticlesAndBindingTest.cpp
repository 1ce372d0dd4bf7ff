// Wheel particles in a world (rate from the wheel's spin, placement by direction, off the step after the
// last contact), and the car definition's editor checks and asset loading.

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/WheelParticles.hpp"
#include "CarWorld.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"

using namespace cars_test;

namespace {

// The hinge holds the wheel in place while the motor turns it on the ground, so contact and spin
// stay steady. The checks compare the output with the joint's own speed, not with a fixed number.
TEST(WheelParticles, EmitWhileTheWheelTouchesMatchingGround) {
  CarWorld w;
  w.flatGround();
  auto& wheel = w.scene->createObject("wheel");
  wheel.setLayer(C::CarLayers::Wheel);
  // The height of the centre equals the radius, so the lowest point of the wheel sits at y = 0,
  // where the contact is expected below.
  wheel.transform().setPosition({0, 0.5f, 0});
  wheel.addComponent<engine::Rigidbody2D>();
  wheel.addComponent<engine::CircleCollider2D>().setRadius(0.5f);
  auto& hinge = wheel.addComponent<engine::HingeJoint2D>();  // held to the world at its centre
  hinge.setUseMotor(true);
  hinge.setMotor({300, 1000});
  auto& psObj = w.scene->createObject("dust");
  auto& ps = psObj.addComponent<engine::ParticleSystem>();
  auto& parent = w.scene->createObject("parent");
  auto& wp = w.scene->createObject("car").addComponent<C::WheelParticles>();
  wp.wheelJoint = &hinge;
  wp.layerMask = C::CarLayers::bit(C::CarLayers::Terrain);
  wp.wheelParticles = &ps;
  wp.particlesInner = &psObj.transform();
  wp.particlesParent = &parent.transform();
  wp.emmisionRate = 2;
  wp.posForward = {1, 0, 0};
  wp.posBack = {-1, 0, 0};
  w.steps(30);
  EXPECT_TRUE(ps.emission.enabled);
  const float js = hinge.jointSpeed();
  EXPECT_NEAR(std::fabs(js), 300, 5);
  // At the motor's 300 and an emmisionRate of 2 this comes to about 600; the absolute value keeps
  // the rate positive when the wheel turns the other way.
  EXPECT_NEAR(ps.emission.rateOverTime.constant(), std::fabs(js) * 2, 1e-3f);
  EXPECT_EQ(psObj.transform().localPosition().x, js > 0 ? 1.0f : -1.0f);
  EXPECT_NEAR(parent.transform().position().y, 0, 0.05f) << "at the contact point";
  // Lifted off the ground: the next step stops the emission.
  wheel.getComponent<engine::Rigidbody2D>()->setPosition({0, 5});
  // The anchor has to move along with the body: left at the old centre, the hinge would pull the
  // wheel back down to the ground.
  hinge.setConnectedAnchor({0, 5});
  w.steps(3);
  EXPECT_FALSE(ps.emission.enabled);
}

TEST(WheelParticles, WithoutParticlesTheComponentDisablesItself) {
  CarWorld w;
  engine::LogCapture log;
  auto& wp = w.scene->createObject("car").addComponent<C::WheelParticlesFromComponent>();
  w.steps(1);
  EXPECT_FALSE(wp.enabled());
  EXPECT_EQ(log.count(engine::LogKind::Error), 1u);
}

TEST(CarBinding, EditorChecksAndAssetLoading) {
  struct R {
    std::string title, id;
    std::vector<std::string> errors;
  };
  const std::vector<R> rows = {
      {"Jeep", "demo-jeep", {}},
      {"", "demo-jeep", {"_title is null or empty"}},
      {" Jeep", "", {"_title ( Jeep) needs trimming!", "_uniqueIdentifier is null or empty"}},
      {"Jeep", "demo-jeep ", {"_uniqueIdentifier (demo-jeep ) needs trimming!"}},
  };
  // The whole error list is compared, so order counts: title messages come before identifier
  // messages. An empty string yields the empty message alone, without a second one about trimming.
  for (const R& r : rows) {
    C::CarBinding b;
    b._title = r.title;
    b._uniqueIdentifier = r.id;
    EXPECT_EQ(b.onObjectValidate(), r.errors) << r.title << "/" << r.id;
  }
  CarWorld w;
  C::CarBinding jeep;
  jeep._uniqueIdentifier = "DemoJeep";
  C::CarAssetsSO* assets = jeep.assetLoader();
  ASSERT_NE(assets, nullptr);
  EXPECT_TRUE(assets->maybeCustomCarAudio) << "the jeep brings its own engine profile";
  engine::LogCapture log;
  C::CarBinding escape;
  // The last part of this path is the identifier that loaded above, so the null result comes from
  // the extra path parts and not from a missing asset.
  escape._uniqueIdentifier = "../Cars/DemoJeep";
  EXPECT_EQ(escape.assetLoader(), nullptr) << "an identifier that is not a plain name loads nothing";
}

}  // namespace
