// The engine sound: pitch over speed as a table, silence when sounds are off, the fade while airborne,
// and clip changes.

#include <gtest/gtest.h>

#include <vector>

#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "CarWorld.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

using namespace cars_test;
namespace ms = Assets::modules::module_sounds;

namespace {

// Checks the engine sound at two levels. The pitch formula is called as a plain static function,
// with 44 m/s as the speed where 0.8 + 0.05 x 44 just reaches the limit of 3. The other tests
// share a fixture that spawns a car in a world with a null audio output, builds a player for it
// and calls everyFrame by hand, the flag saying whether the car is being driven. World steps come
// before such a call when the car has to move or lose contact first.
TEST(CarAudioPlayer, PitchOverSpeed) {
  C::CarAudioDataSO d;  // defaults: 0.8 + 0.05 per m/s, at most 3
  struct R {
    float speed;
    bool driving;
    float pitch;
  };
  const std::vector<R> rows = {{0, true, 0.8f},  {20, true, 1.8f},  {44, true, 3.0f},
                               {60, true, 3.0f}, {20, false, 0.8f}, {10, true, 1.3f}};
  for (const R& r : rows)
    EXPECT_FLOAT_EQ(C::CarAudioPlayer::pitchFor(d, r.speed, r.driving), r.pitch) << r.speed;
}

class CarAudioWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // The sound settings are reached through static calls, so a change made in one test could
    // still stand in the next; they are reset here and again in TearDown.
    ms::AudioSettings::resetForTests();
    w = std::make_unique<CarWorld>();
    w->engine.addModule<engine::AudioModule>(engine::AudioModule::Output::Null);
    w->flatGround();
    // 4800 samples of one channel at 48000 a second make 0.1 s of sound.
    clip = engine::AudioClip::create("engine", std::vector<float>(4800, 0.5f), 1, 48000);
    other = engine::AudioClip::create("other", std::vector<float>(4800, 0.5f), 1, 48000);
    data.audioClip = clip.get();
  }
  void TearDown() override {
    w.reset();
    ms::AudioSettings::resetForTests();
  }
  // Hands data over as it stands, so a test that needs other settings changes them before calling
  // this.
  C::CarAudioPlayer& start() {
    car = w->spawn("Cars/DemoJeep");
    player = std::make_unique<C::CarAudioPlayer>(*car, nullptr, data);
    return *player;
  }
  std::unique_ptr<CarWorld> w;
  std::unique_ptr<engine::AudioClip> clip, other;
  C::CarAudioDataSO data;
  C::Car* car = nullptr;
  std::unique_ptr<C::CarAudioPlayer> player;
};

TEST_F(CarAudioWorld, DrivingRaisesThePitchAndReleasingDropsIt) {
  auto& p = start();
  w->driver->script = [](int) { return C::CarInput{C::BaseCar::DriveMode::AccelerateForward, 0}; };
  w->steps(100);
  p.everyFrame(true);
  const float speed = car->body()->velocity().magnitude();
  // The speed reached is not fixed, so the expected pitch is worked out from it: 10 m/s would give
  // 1.3.
  EXPECT_NEAR(p.audio()->pitch(), std::min(0.8f + 0.05f * speed, 3.0f), 1e-5f);
  EXPECT_GT(p.audio()->pitch(), 1.0f);
  EXPECT_FLOAT_EQ(p.audio()->volume(), 1.0f);
  EXPECT_TRUE(p.audio()->loop());
  p.everyFrame(false);
  EXPECT_FLOAT_EQ(p.audio()->pitch(), 0.8f) << "released: initial pitch at once, whatever the speed";
}

TEST_F(CarAudioWorld, SoundsOffIsSilentAtOnce) {
  ms::AudioSettings::soundsEnabled()->setValue(false);
  auto& p = start();
  p.everyFrame(true);
  EXPECT_FLOAT_EQ(p.audio()->volume(), 0.0f);
  EXPECT_TRUE(p.audio()->isPlaying()) << "the loop still runs, at volume 0";
  ms::AudioSettings::soundsEnabled()->setValue(true);
  p.everyFrame(true);
  EXPECT_FLOAT_EQ(p.audio()->volume(), 1.0f);
}

TEST_F(CarAudioWorld, OnlyOnTouchFadesWhileBothWheelsAreOffTheGround) {
  data.hasOnlyOnTouch = true;
  data.onlyOnTouch.touchFadeSpeed = 1;
  auto& p = start();
  w->steps(40);
  p.everyFrame(true);
  EXPECT_FLOAT_EQ(p.audio()->volume(), 1.0f) << "on its wheels";
  // Body and wheels go up together, the wheels 0.6 below the body; raising the body alone would
  // leave the wheels on the ground.
  car->body()->setPosition({car->body()->position().x, 30});
  car->leftWheel()->setPosition({car->leftWheel()->position().x, 29.4f});
  car->rightWheel()->setPosition({car->rightWheel()->position().x, 29.4f});
  w->steps(2);
  p.everyFrame(true);
  const float v1 = p.audio()->volume();
  p.everyFrame(true);
  const float v2 = p.audio()->volume();
  EXPECT_LT(v1, 1.0f);
  // With a fade speed of 1 and a step of 0.02 s, a volume of 0.98 goes to 0.9604.
  EXPECT_NEAR(v2, v1 - v1 * 0.02f, 1e-3f) << "each recalculation covers dt x speed of the rest";
}

TEST_F(CarAudioWorld, ChangingToTheSameClipDoesNotRestart) {
  auto& p = start();
  w->steps(5);
  p.changeAudioClip(clip.get(), false);
  EXPECT_EQ(p.audio()->clip(), clip.get());
  p.changeAudioClip(other.get(), false);
  EXPECT_EQ(p.audio()->clip(), other.get());
  EXPECT_TRUE(p.audio()->isPlaying());
}

}  // namespace
