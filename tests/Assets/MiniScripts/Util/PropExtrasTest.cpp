// Props that turn towards the camera, a target or the car; random picks made when created; the shared
// terrain look; the dragon car prototype's shooting and steering.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Decorations/WindySprite.hpp"
#include "Assets/MiniScripts/Util/PropExtras.hpp"
#include "Assets/MiniScripts/Util/PropsTypes.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/terrain/TerrainStyle.hpp"
#include "tests/support/FakeLevelRun.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace Assets::MiniScripts::Util;
namespace F = com::quillbeam::WrenLib::Functional;
using engine::Vector3;

// Fifty frames make one second, so 25 steps are half a second. The frame counts below rest on
// this.
constexpr float kStep = 0.02f;

// Gravity is zero, so a body's speed comes only from what the test or a behaviour gives it.
// PlayScreen is reset in the destructor because its state lies outside the fixture and would
// otherwise carry over into the next test.
class PropExtrasTest : public wren_test::HeadlessEngineTest {
 protected:
  PropExtrasTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().withScene("Level")) {
    registerPropsTypes();
    engine::PhysicsScene2D::of(eng()).setGravity({0, 0});
  }
  ~PropExtrasTest() override { Assets::Code::Screens::PlayScreen::resetForTests(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) frame(kStep);
  }
  // Where `t`'s +z points, in world space.
  static Vector3 forward(engine::Transform& t) { return t.transformDirection({0, 0, 1}); }
  static void expectDirection(Vector3 got, Vector3 want) {
    // Callers may pass a plain difference of two positions, since its length is removed here. It
    // must not be zero, and the other argument must already have length 1.
    want = want.normalized();
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
  }
};

TEST_F(PropExtrasTest, LookAtTurnsTowardsItsTargetInWorldSpaceWhileTheRunHasACar) {
  struct Case {
    const char* name;
    TransformLookAt::TargetType type;
    bool car;
    bool turns;
  };
  // The last row has a run without a car. It uses the Transform type on purpose: even a target
  // that does not depend on the car is not followed until the run has one.
  const Case cases[] = {
      {"transform target", TransformLookAt::TargetType::Transform, true, true},
      {"the player's car", TransformLookAt::TargetType::Player, true, true},
      {"no car yet", TransformLookAt::TargetType::Transform, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = std::make_unique<levelrun_test::FakeLevelRun>();
    auto& carObject = eng().createObject("Car");
    carObject.transform().setPosition({-6, 3, 0});
    auto& car = carObject.addComponent<Assets::Code::Cars::Car>();
    car._body = &carObject.addComponent<engine::Rigidbody2D>();
    if (c.car) run->carPtr = &car;
    run->install();

    // The turning object sits under a moved, turned and scaled parent: the target is a world point.
    auto& parent = eng().createObject("Parent");
    parent.transform().setPosition({10, -2, 1});
    parent.transform().setEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 1, 1});
    auto& head = eng().createObject("Head");
    head.transform().setParent(&parent.transform(), false);
    // In the world this is (9, 0, 1): scaling gives (2, 1, 0), the quarter turn (-1, 2, 0), and
    // the parent's position is added. The aim is then (-5, 5, -4) for the target and (-15, 3, -1)
    // for the car. Mixing up local and world space would give another direction.
    head.transform().setLocalPosition({1, 1, 0});
    auto& target = eng().createObject("Target");
    target.transform().setPosition({4, 5, -3});

    auto& look = eng().createObject("Look").addComponent<TransformLookAt>();
    look.targetType = c.type;
    look.lookingObject = engine::Handle<engine::Transform>(&head.transform());
    look.ChangeTarget(&target);  // a scene object names its transform
    // Taken after the whole set-up and before the frame, as the value that the row without a car
    // must still show.
    const Vector3 before = forward(head.transform());
    steps(1);
    const Vector3 aim = (c.type == TransformLookAt::TargetType::Player ? carObject.transform().position()
                                                                       : target.transform().position()) -
                        head.transform().position();
    expectDirection(forward(head.transform()), c.turns ? aim : before);
    // The objects of one row must be gone before the next row builds its own, or an old look-at
    // would go on running under the new run. Head needs no entry of its own, as it hangs under
    // Parent.
    for (auto* o : {&carObject, &parent, &target, &look.sceneObject()}) o->destroyImmediate();
  }
}

TEST_F(PropExtrasTest, BillboardFacesTheMainCameraOnceARunStartsKeepingItsLockedAngles) {
  // No run yet: the billboard waits for one.
  auto& camObject = eng().createObject("Camera");
  // The sign gets no handle to this camera. The tag is what makes it the main one.
  camObject.setTag("MainCamera");
  camObject.addComponent<engine::Camera>();
  camObject.transform().setPosition({0, 0, -10});
  auto& sign = eng().createObject("Sign");
  sign.transform().setPosition({3, 2, 0});
  auto& b = sign.addComponent<Billboard>();
  // Only the z lock is switched on, so of lockRotation only the 30 counts. The zeros for x and y
  // must not hold the sign back from turning to the camera.
  b.lockZ = true;
  b.lockRotation = {0, 0, 30};
  steps(2);
  expectDirection(forward(sign.transform()), {0, 0, 1});  // no run yet: untouched

  levelrun_test::FakeLevelRun run;
  run.install();
  steps(1);
  // The roll about its own forward axis is the locked one; the forward axis still points at the camera.
  expectDirection(forward(sign.transform()), Vector3{0, 0, -10} - Vector3{3, 2, 0});
  EXPECT_NEAR(sign.transform().localEulerAngles().z, 30, 1e-2f);
  // The direction is now (3, 12, 0) - (3, 2, 0) = (0, 10, 0), parallel to the world's up axis. A
  // look rotation has no natural roll there, and a NaN would fail each of the near checks.
  camObject.transform().setPosition({3, 12, 0});  // straight above: followed, and no NaN
  steps(1);
  const Vector3 f = forward(sign.transform());
  expectDirection(f, {0, 1, 0});
}

TEST_F(PropExtrasTest, RandomPicksAreMadeWhenCreatedAndEmptyListsChangeNothing) {
  engine::Random::global().initState(7);
  auto makeSprite = [] {
    auto tex = std::make_shared<engine::Texture2D>(4, 8);
    return std::make_shared<engine::Sprite>(tex, engine::Rect{0, 0, 4, 8}, engine::Vector2{0.5f, 0});
  };
  std::vector<std::shared_ptr<engine::Sprite>> sprites{makeSprite(), makeSprite(), makeSprite()};
  int picked[3] = {0, 0, 0};
  for (int i = 0; i < 30; ++i) {
    auto& o = eng().createObject("Grass");
    // The pick is made on switching on, so the list has to be filled while the object is off. No
    // frame is run before the result is read.
    o.setActive(false);
    auto& w = o.addComponent<Assets::Code::WindySprite>();
    o.addComponent<RandomWindySprite>().sprites = sprites;
    o.setActive(true);
    // Each comparison adds 0 or 1. A sum of 30 means each object took a sprite from the list, and
    // the counts above zero show that no entry is out of reach, the first and last included.
    for (int k = 0; k < 3; ++k) picked[k] += w.sprite == sprites[static_cast<std::size_t>(k)];
    EXPECT_TRUE(w.mf);  // its wind mesh was built for the picked sprite
    o.destroyImmediate();
  }
  EXPECT_EQ(picked[0] + picked[1] + picked[2], 30);
  for (int k : picked) EXPECT_GT(k, 0);
  // Durations: each animation its own draw inside the range, also for one already playing.
  auto& host = eng().createObject("Tweens");
  auto& a = eng().createObject("A").addComponent<Assets::Code::LevelEffects::GlideAnimation>();
  auto& b2 = eng().createObject("B").addComponent<Assets::Code::LevelEffects::GlideAnimation>();
  // Only the host is off while list and range are filled in. The two animations sit on active
  // objects, and their durations still have to change.
  host.setActive(false);
  auto& r = host.addComponent<RandomGlideDuration>();
  r.animations = {engine::Handle<Assets::Code::LevelEffects::GlideAnimation>(&a),
                  engine::Handle<Assets::Code::LevelEffects::GlideAnimation>(&b2)};
  r.from = 2;
  r.to = 3;
  host.setActive(true);
  for (auto* g : {&a, &b2}) {
    EXPECT_GE(g->duration, 2);
    EXPECT_LE(g->duration, 3);
  }
  // One draw shared by both animations would make these equal.
  EXPECT_NE(a.duration, b2.duration);
  // Nothing to pick from: the wind sprite keeps its sprite.
  auto& keep = eng().createObject("Keep");
  keep.setActive(false);
  auto& w = keep.addComponent<Assets::Code::WindySprite>();
  w.sprite = sprites[0];
  // The list stays empty here. Picking from it must neither fail nor clear the sprite that was set
  // before.
  keep.addComponent<RandomWindySprite>();
  keep.setActive(true);
  EXPECT_EQ(w.sprite, sprites[0]);
}

TEST_F(PropExtrasTest, OtherTerrainsTakeTheLookOfItsOwnTerrain) {
  auto look = std::make_shared<engine::TerrainStyle>();
  auto& source = eng().createObject("Source");
  source.addComponent<engine::Terrain2D>().setStyle(look);
  auto& other = eng().createObject("Other").addComponent<engine::Terrain2D>();
  auto& change = source.addComponent<ChangeOtherTerraMaterials>();
  // The empty second handle must be skipped without harm to the first.
  change.terrains = {engine::Handle<engine::Terrain2D>(&other), engine::Handle<engine::Terrain2D>()};
  EXPECT_EQ(other.style(), nullptr);
  // The look is handed over during the first frame and not when the component is added, as the
  // null check before it shows.
  steps(1);
  // The addresses are compared, so both terrains must share one style object. An equal copy would
  // not do.
  EXPECT_EQ(other.style(), look.get());
}

TEST_F(PropExtrasTest, DragonCarShootsTheCurrentBulletAndSteersWithTheArrowKeys) {
  engine::Template small("Small", "test", nlohmann::json{{"name", "Small shot"}});
  engine::Template big("Big", "test", nlohmann::json{{"name", "Big shot"}});
  auto& car = eng().createObject("Dragon");
  auto& body = car.addComponent<engine::Rigidbody2D>();
  auto& point = eng().createObject("Muzzle");
  point.transform().setParent(&car.transform(), false);
  // The muzzle is a child of the car, so it moves along with it and the height of a shot depends
  // on when it was fired.
  point.transform().setLocalPosition({2, 1, 0});
  point.addComponent<DragonCarPrototypeBindings>();
  auto& d = car.addComponent<DragonCarPrototype>();
  d.carBody = engine::Handle<engine::Rigidbody2D>(&body);
  d.forceRight = 4;
  d.forceVertical = 3;
  d.bullets = {engine::Handle<engine::Template>(&small), engine::Handle<engine::Template>(&big)};
  d.bulletShootDelay = 0.5f;

  auto named = [&](const char* name) {
    std::vector<engine::SceneObject*> found;
    // Only root objects are searched, so a shot has to be spawned at the top level of the scene to
    // be counted. Its name comes from the template's JSON.
    for (auto* o : eng().scenes().activeScene()->rootObjects())
      if (o->name() == name) found.push_back(o);
    return found;
  };
  auto shots = [&](const char* name) { return static_cast<int>(named(name).size()); };
  steps(1);  // the first shot on the first frame
  EXPECT_EQ(shots("Small shot"), 1);
  // Thirty frames are 0.6 s, enough to pass the 0.5 s delay once with some room, and still well
  // short of a third shot.
  steps(30);  // 0.5 s later: the second
  EXPECT_EQ(shots("Small shot"), 2);

  struct Upgrade {
    int amount;
    int current;
  };
  // With two bullets the valid indexes are 0 and 1. Adding 2 to 0 is refused outright and not cut
  // down to 1, -1 is refused too, 1 is accepted, and the last step from 1 to 2 leaves 1.
  for (const Upgrade u : {Upgrade{2, 0}, Upgrade{-1, 0}, Upgrade{1, 1}, Upgrade{1, 1}}) {
    d.AddBulletUpgrade(u.amount);
    EXPECT_EQ(d.currentBullet, u.current) << u.amount;
  }
  // Another 0.5 s brings the third shot at about 1 s, now with the second bullet. The fourth would
  // come at about 1.5 s.
  steps(25);
  EXPECT_EQ(shots("Big shot"), 1);

  auto& keys = eng().module<engine::InputModule>()->simulated();
  struct Steer {
    bool up, down;
    float vy;
  };
  // The third row holds both keys, and down wins. The speeds are set anew rather than added up: x
  // stays 4 over all the frames, and y goes straight from 3 to -3.
  for (const Steer s :
       {Steer{false, false, 0}, Steer{true, false, 3}, Steer{true, true, -3}, Steer{false, true, -3}}) {
    // Both keys are pressed or released in each row, so none stays held from the row before.
    s.up ? keys.keyDown(engine::KeyCode::UpArrow) : keys.keyUp(engine::KeyCode::UpArrow);
    s.down ? keys.keyDown(engine::KeyCode::DownArrow) : keys.keyUp(engine::KeyCode::DownArrow);
    steps(1);
    EXPECT_FLOAT_EQ(body.velocity().x, 4);
    EXPECT_FLOAT_EQ(body.velocity().y, s.vy) << s.up << s.down;
  }
  // The shots start at the shooting point.
  for (auto* shot : named("Big shot")) {
    // The car has moved since the shot: 0.06 up, then twice 0.06 down, which leaves the muzzle
    // about 0.06 lower. The tolerance covers that. Only y is compared, as the car also drives on
    // to the right.
    EXPECT_NEAR(shot->transform().position().y, point.transform().position().y, 0.2f);
  }
}

}  // namespace
