// Opponent cars driven by the computer, their speed bands by distance to the player, and the HUD's race
// place display, with the demo jeep on flat ground; and a picture of the place display over the Meadow.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

#include "Assets/Code/Cars/CarSpeedParameters.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/LevelEffects/CarAutoPlay.hpp"
#include "Assets/Code/LevelEffects/EnemySpeedByDistance.hpp"
#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"
#include "Assets/Code/LevelEffects/LevelEffectsTypes.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SortingLayer.hpp"
#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"
#include "tests/support/FakeLevelRun.hpp"

namespace {

using namespace hud_test;
namespace LE = Assets::Code::LevelEffects;
using PlayState = S::PlayScreen::PlayState;

// Keeps a computer car's look on its bodies, as the run does for the player's car.
class RivalLook : public engine::Component {
 public:
  // Both handles are filled in after the component has been added, so lateUpdate tests them and
  // does nothing while either is empty.
  engine::Handle<C::BaseCar> car;
  engine::Handle<C::CarSprites> sprites;
  void lateUpdate() override {
    if (car && sprites) sprites->lateUpdate(false, nullptr, car->lastDriveMode(), 0, true);
  }
};

// Adds computer-driven cars and finish lines to the HUD fixture, which already provides the
// player's car, the canvas and stepping. The play screen instance is global, so the destructor
// clears it to keep a run installed by one test out of the next.
class OpponentsTest : public HudFixture {
 protected:
  OpponentsTest() { LE::registerLevelEffectsTypes(); }
  ~OpponentsTest() override { S::PlayScreen::setInstance(nullptr); }

  // A demo jeep at `at` that the computer drives; not yet initialised (its CarAutoPlay does that).
  C::Car* opponent(engine::Vector2 at, LE::CarAutoPlay** autoPlay = nullptr) {
    auto* tmpl = engine::Resources::instance().load<engine::Template>("Cars/DemoJeep");
    EXPECT_NE(tmpl, nullptr);
    // The holder is positioned before the jeep is created beneath it, so the car and its bodies
    // start out at the requested place.
    engine::SceneObject& holder = eng.createObject("Opponent");
    holder.transform().setPosition({at.x, at.y, 0});
    engine::SceneObject* root = tmpl->instantiate(holder.transform());
    auto* c = root->getComponent<C::Car>();
    auto& a = root->addComponent<LE::CarAutoPlay>();
    // The handle is set before the caller runs any step, so the component already knows its car
    // when it first initialises it.
    a.car = engine::Handle<C::BaseCar>(c);
    if (autoPlay) *autoPlay = &a;
    return c;
  }
  // The box is 6 high and centred at y = 2, so it spans y from -1 to 5 and a jeep on the ground
  // cannot miss it. Being a trigger, it reports the contact without stopping the car.
  void finishLine(float x) {
    engine::SceneObject& o = eng.createObject("Finish");
    o.setTag("finish");
    o.transform().setPosition({x, 2, 0});
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.setSize({0.5f, 6});
    box.setIsTrigger(true);
  }
};

TEST_F(OpponentsTest, AnOpponentWaitsForGoThenDrivesAndFinishesOnce) {
  spawnCar({-30, 0.6f});  // the player's car, and the ground
  LE::CarAutoPlay* a = nullptr;
  C::Car* c = opponent({0, 0.6f}, &a);
  // Two lines four units apart: crossing the second must not announce another finish.
  finishLine(8);
  finishLine(12);
  // Subscribing delivers the current value at once, which accounts for the leading false. The
  // single true after it comes from the first line.
  std::vector<bool> seen;
  a->finished()->subscribe(tracker, [&seen](const bool& f) { seen.push_back(f); });
  steps(60);
  EXPECT_FALSE(c->realPlayer());
  EXPECT_NEAR(c->body()->position().x, 0, 0.3f) << "no throttle: it stands";
  EXPECT_EQ(c->lastDriveMode(), C::BaseCar::DriveMode::Nothing);
  a->setGo(true);
  // The step limit turns a stuck car into a failed check instead of an endless loop. The target of
  // 16 lies well past the second line, whose box ends at 12.25.
  for (int i = 0; i < 600 && c->body()->position().x < 16; ++i) steps(1);
  EXPECT_GT(c->body()->position().x, 16) << "it drives on through both finish lines";
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(a->finished()->value());
}

TEST_F(OpponentsTest, ACustomOpponentWithoutWheelSpritesSaysSoForEachWheelAndStillDrives) {
  spawnCar({-30, 0.6f});
  auto* tmpl = engine::Resources::instance().load<engine::Template>("Cars/DemoJeep");
  engine::SceneObject* root = tmpl->instantiate(eng.createObject("Opponent").transform());
  auto* c = root->getComponent<C::Car>();
  auto& a = root->addComponent<LE::CarAutoPlayWithCustomCar>();
  // The two empty arguments leave both wheels without a sprite, which gives the two errors counted
  // below.
  a.setValues_editor(engine::Handle<C::BaseCar>(static_cast<C::BaseCar&>(*c)), {}, {});
  a.go = true;
  // Capturing starts before the first step so that errors logged during initialisation are
  // included. The exact count also shows that they do not repeat over the 50 steps.
  engine::LogCapture capture;
  steps(50);
  EXPECT_EQ(capture.count(engine::LogKind::Error), 2u);
  EXPECT_TRUE(capture.contains(engine::LogKind::Error, "Rigidibody is present, but wheel sprite is none."));
  EXPECT_GT(c->body()->position().x, 1);
}

// Bands [-100, 0) slow and [0, 100) fast, the opponent's distance ahead of the player.
TEST_F(OpponentsTest, TheOpponentTakesTheSpeedOfTheBandItsDistanceIsIn) {
  spawnCar({0, 0.6f});
  C::Car* c = opponent({0, 0.6f});
  LE::EnemySpeedByDistance::SpeedConfigElement slow, fast;
  slow.minDist = -100;
  slow.maxDist = 0;
  // Both bands start from the car's own parameters and differ in maxSpeed alone, so that one value
  // tells which band is in force.
  slow.parameters = C::CarSpeedParameters::from(*c);
  slow.parameters.maxSpeed = 4;
  fast = slow;
  fast.minDist = 0;
  fast.maxDist = 100;
  fast.parameters.maxSpeed = 9;
  // As from data: the bands are in place when the component is created.
  c->sceneObject().setActive(false);
  // Added to an active object, the component could start with no bands, and without bands it
  // destroys itself, as the next test shows.
  auto* esd = &c->sceneObject().addComponent<LE::EnemySpeedByDistance>();
  esd->configs = {slow, fast};
  c->sceneObject().setActive(true);
  ASSERT_TRUE(esd->currentElement);
  EXPECT_EQ(c->maxSpeed(), 4) << "the first band applies at once";

  // The installed run tells the component which car is the player's. The first band was applied
  // before this, without any player to measure against.
  levelrun_test::FakeLevelRun view;
  view.carPtr = car;
  view.install();
  int changes = 0;
  // Subscribing without the initial value keeps the band already in force out of the count.
  esd->currentElement->subscribeWithoutEmit(tracker, [&changes](const auto&) { ++changes; });
  // No physics step runs in the loop, so the opponent stays put and moving the player alone sets
  // the distance.
  const float opponentX = c->body()->position().x;
  const struct {
    float ahead;  // opponent x minus player x
    float maxSpeed;
  } cases[] = {{5, 9}, {-5, 4}, {0, 9}, {-0.01f, 4}, {-150, 4}, {150, 4}, {99, 9}, {250, 9}};
  // Starting from slow, the distances 5, -5, 0, -0.01 and 99 each switch the band, which makes the
  // five changes. Zero belongs to the fast band because the lower bound is inclusive. Outside both
  // bands the last one stays: 150 keeps 4 because slow was in force, while 250 keeps 9 after 99
  // had selected fast.
  for (const auto& k : cases) {
    car->body()->setPosition({opponentX - k.ahead, car->body()->position().y});
    esd->fixedUpdate();
    EXPECT_EQ(c->maxSpeed(), k.maxSpeed) << "ahead by " << k.ahead;
  }
  EXPECT_EQ(changes, 5) << "only a change of band notifies";
}

TEST_F(OpponentsTest, WithoutBandsTheSpeedRuleRemovesItselfWithAWarning) {
  engine::LogCapture capture;
  engine::SceneObject& o = eng.createObject("Rival");
  auto& esd = o.addComponent<LE::EnemySpeedByDistance>();
  // The handle can still be asked whether the component lives after it has been destroyed, which
  // the plain reference cannot.
  engine::Handle<LE::EnemySpeedByDistance> h(esd);
  frame();
  EXPECT_FALSE(h.alive());
  EXPECT_TRUE(capture.contains(
      engine::LogKind::Warning,
      "EnemySpeedByDistance for scene object 'Rival' has 0 configurations, destroying self!"));
}

TEST_F(OpponentsTest, ThePlaceDisplayShowsTheDigitOfThePlaceOrNothing) {
  auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/FinishPlaceCounter");
  ASSERT_NE(tmpl, nullptr);
  // Places count from 1 and sprites from 0, so place 3 shows index 2, and place 4 is the first
  // without a digit. Zero and the largest unsigned value test the ends of the range, where
  // subtracting one from 0 would wrap around.
  const struct {
    std::uint32_t place;
    int sprite;  // index into numbers, -1 for hidden
  } cases[] = {{1, 0}, {3, 2}, {4, -1}, {0, -1}, {0xFFFFFFFFu, -1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.place);
    engine::SceneObject* o = tmpl->instantiate(canvasRect->transform());
    auto* counter = o->getComponent<LE::FinishPlaceCounter>();
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->numbers.size(), 3u);
    // A new subject for each case, so no result pushed earlier can reach the new counter.
    auto finish = W::Reactive::Subject<Assets::Code::Models::FinishData>::a();
    // Switched on first, so that the check after init proves that init itself hides the image.
    counter->image->sceneObject().setActive(true);
    counter->init(finish);
    EXPECT_FALSE(counter->image->sceneObject().activeSelf()) << "hidden until the finish";
    finish->push({k.place, k.place == 1});
    EXPECT_EQ(counter->image->sceneObject().activeSelf(), k.sprite >= 0);
    if (k.sprite >= 0) {
      EXPECT_EQ(counter->image->sprite(), counter->numbers[static_cast<std::size_t>(k.sprite)]);
    }
    // Removed at once so that counters do not pile up on the shared canvas.
    o->destroyImmediate();
  }
}

// The player's car behind a computer-driven rival on the Meadow, the HUD with the race place shown.
TEST_F(OpponentsTest, PictureOfTheRacePlaceOverTheMeadow) {
  Assets::Code::registerLevelsTypes();
  // Level keeps state outside the fixture, so it is reset before the scene loads and again at the
  // end of the test.
  Assets::Code::Level::resetForTests();
  eng.scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Additive);
  engine::SortingLayer::define({"Default", "Car"});
  spawnCar({-9, 0.5f}, false, true);
  LE::CarAutoPlay* a = nullptr;
  C::Car* rival = opponent({-4, 0.5f}, &a);
  buildHud();
  {
    // The rival in purple and green.
    using Part = C::CarSprites::PartToSpawn;
    auto load = [](const char* path) { return engine::Resources::instance().load<engine::Template>(path); };
    Part body{load("Cars/Parts/JeepBody"), Part::Kind::Body,      5, "", true,
              {0.62f, 0.36f, 0.95f, 1},    {0.45f, 0.9f, 0.4f, 1}};
    Part right{load("Cars/Parts/RoundWheel"), Part::Kind::RightWheel, 6, "", true, {0.9f, 0.9f, 1, 1},
               {0.45f, 0.9f, 0.4f, 1}};
    // The left wheel repeats the right one's template and colours, and only its kind differs.
    Part left = right;
    left.kind = Part::Kind::LeftWheel;
    engine::SceneObject* look = load("Cars/Looks/DemoJeepLook")->instantiate(rival->transform());
    auto* sprites = look->getComponent<C::CarSprites>();
    ASSERT_NE(sprites, nullptr);
    sprites->applySpawnCarParts(C::CarSprites::loadCarPartsSpawner({body, right, left}));
    sprites->init(*rival);
    // The spawned car has nothing else in this test to refresh its look, so this component does it
    // after the parts are applied and the sprites are initialised.
    auto& keep = rival->sceneObject().addComponent<RivalLook>();
    keep.car = engine::Handle<C::BaseCar>(static_cast<C::BaseCar&>(*rival));
    keep.sprites = engine::Handle<C::CarSprites>(*sprites);
  }
  a->setGo(true);
  steps(40);
  // The rival started at x = -4, so it has to gain more than half a unit in the 40 steps.
  EXPECT_GT(rival->body()->position().x, -3.5f) << "the rival drove off";

  auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/FinishPlaceCounter");
  ASSERT_NE(tmpl, nullptr);
  auto* counter = tmpl->instantiate(hudObject->transform())->getComponent<LE::FinishPlaceCounter>();
  // A template root placed under a live parent takes its authored anchoring on its first read.
  (void)dynamic_cast<engine::RectTransform&>(counter->transform()).anchoredPosition();
  auto finish = W::Reactive::Subject<Assets::Code::Models::FinishData>::a();
  // The counter has to be initialised before the push, since init hides the image and the result
  // shows it again.
  counter->init(finish);
  finish->push({2, false});
  ASSERT_TRUE(counter->image->sceneObject().activeInHierarchy());
  auto* cam = eng.scenes().findObject("Main Camera");
  ASSERT_NE(cam, nullptr);
  const auto p = car->body()->position();
  // The camera sits 4 units ahead of the player's car so that the rival, which started 5 units in
  // front, is in view too.
  cam->transform().setPosition({p.x + 4, p.y + 1.0f, -10});
  frame();
  // The picture is written for viewing and not compared with a reference, so the checks above
  // decide the result.
  render->readScreen().savePng(fmt::format("{0}/race-place-second.png", testOut()));
  Assets::Code::Level::resetForTests();
}

}  // namespace
