// The bubble car's rocket as its shipped template builds it: the flight carries the car forwards, the flame
// grows as the flight starts and shrinks away after it, and the rocket's loop plays for the car, then fades
// to silence once the flight ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Cars/RocketBoostComponent.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundHelper.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "CarWorld.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/AudioSource.hpp"

using namespace cars_test;

namespace {

TEST(BubbleRocket, FliesTheCarWithTheFlameGrownAndItsSoundFollowingThenFading) {
  CarWorld w;
  w.engine.addModule<engine::AudioModule>(engine::AudioModule::Output::Null);
  w.flatGround();
  auto* car = w.spawn("Cars/DemoBubble", {0, 0.6f});
  ASSERT_NE(car, nullptr);
  auto* rocket = car->maybeRocketBoostComponent();
  ASSERT_NE(rocket, nullptr) << "the bubble car's template names its rocket";
  auto* flameAt = w.root->transform().find("Chassis/Rocket Flame");
  ASSERT_NE(flameAt, nullptr);
  auto* flame = &flameAt->sceneObject();
  ASSERT_NE(flame, nullptr);
  auto* player = rocket->_rocketSound.get();
  ASSERT_NE(player, nullptr);
  w.steps(10);
  EXPECT_FLOAT_EQ(flame->transform().localScale().x, 0) << "no flame before the flight";
  EXPECT_EQ(player->helper(), nullptr);

  std::vector<std::string> started;
  engine::AudioSource::setPlayListener(
      [&](const engine::AudioClip& clip) { started.push_back(clip.name()); });
  struct Forget {
    ~Forget() { engine::AudioSource::setPlayListener({}); }
  } forget;
  const float startX = car->body()->position().x;
  rocket->startRoutine(rocket->rocketRoutine());
  w.steps(20);  // past the flame's growth
  EXPECT_TRUE(rocket->flying());
  EXPECT_NEAR(flame->transform().localScale().x, 1, 1e-3);
  auto* helper = player->helper();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->target.get(), &w.root->transform()) << "the sound is the car's, wherever it goes";
  ASSERT_NE(helper->audio.get(), nullptr);
  ASSERT_NE(helper->audio->clip(), nullptr);
  EXPECT_EQ(helper->audio->clip()->name(), "rocket_loop");
  EXPECT_EQ(started, std::vector<std::string>{"rocket_loop"});
  EXPECT_TRUE(helper->audio->isPlaying());
  EXPECT_FLOAT_EQ(helper->volumeMultiplier, 1);
  const engine::Handle<Assets::modules::module_sounds::ContinuousSoundHelper> running(*helper);

  int flown = 20;
  for (; rocket->flying() && flown < 200; ++flown) w.steps(1);
  EXPECT_NEAR(flown * 0.02f, 1.5f, 0.05f) << "the flight's length";
  w.steps(20);  // the fade and the flame's shrinking
  EXPECT_GT(car->body()->position().x - startX, 15) << "carried at the rocket speed";
  EXPECT_EQ(player->helper(), nullptr) << "the player lets go of the sound as it fades";
  ASSERT_TRUE(running);
  EXPECT_FLOAT_EQ(running->volumeMultiplier, 0) << "faded out";
  EXPECT_NEAR(flame->transform().localScale().x, 0, 1e-3) << "the flame shrank away";
}

}  // namespace
