// Small level components: named level events, sound on car contact, rotation setter, texture scroller.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Assets/Code/code_events_vox/CarTriggers.hpp"
#include "Assets/MiniScripts/LevelComponents.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Material.hpp"

namespace {

using namespace Assets::MiniScripts;
namespace Sounds = Assets::modules::module_sounds;

// Ends its subscriptions on leaving the scope. The stream of level events is static and outlives
// the test, so a subscription left behind would go on writing to a local vector that is gone.
struct Tracker : com::quillbeam::WrenLib::Functional::DisposableTracker {
  ~Tracker() override { Dispose(); }
};

TEST(LevelComponents, LevelEventsReachTheSharedStreamAndUnknownOnesAreRefused) {
  engine::Engine eng;
  auto& ev = eng.createObject("events").addComponent<SimpleLevelEvents>();
  Tracker tr;
  std::vector<SimpleLevelEvents::Event> got;
  SimpleLevelEvents::onEvent()->subscribe(tr,
                                          [&got](const SimpleLevelEvents::Event& e) { got.push_back(e); });
  engine::LogCapture logs;
  // 1, 3 and 2 are known events and arrive in the order they were sent. -1 and 0 are refused, each
  // with one error and without reaching the subscriber.
  for (int n : {1, 3, -1, 0, 2}) ev.emitEvent(n);
  EXPECT_EQ(got, (std::vector<SimpleLevelEvents::Event>{SimpleLevelEvents::Event::Elevator,
                                                        SimpleLevelEvents::Event::Fire,
                                                        SimpleLevelEvents::Event::BehindTheWalls}));
  EXPECT_EQ(logs.count(engine::LogKind::Error), 2u);
}

TEST(LevelComponents, SoundPlaysWhereACarBodyEntersTheTrigger) {
  struct Case {
    bool onlyOnce;
    std::vector<int> layers;  // of the colliders entering, in order
    std::size_t plays;
  };
  const int body = Assets::modules::code_events_vox::kBodyLayer;
  const Case cases[] = {
      {false, {body, body, body}, 3},
      {true, {body, body}, 1},
      {true, {0, body, body}, 1},  // another layer does not use up the one play
      {false, {0, body + 1}, 0},
  };
  // The hook is shared by all sound players, so the old one is kept and put back at the end.
  auto saved = Sounds::SoundEffectPlayerBase::volumeFromPosition();
  std::vector<engine::Vector3> where;
  // The player asks this hook for the volume at a position when it plays. Recording the calls
  // gives both the number of plays and the place of each, without listening to audio.
  Sounds::SoundEffectPlayerBase::volumeFromPosition() = [&where](const engine::Vector3& p) {
    where.push_back(p);
    return 1.0f;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plays);
    where.clear();
    engine::Engine eng;
    auto& s = eng.createObject("horn").addComponent<SoundEffectOnTrigger>();
    s.onlyOnce = c.onlyOnce;
    auto& car = eng.createObject("car");
    car.transform().setPosition({4, 5, 0});
    auto& col = car.addComponent<engine::BoxCollider2D>();
    for (int l : c.layers) {
      // One collider stands for all the entries. Its object's layer is changed before each call,
      // so the component has to look at the layer at the moment of entry.
      car.setLayer(l);
      s.onTriggerEnter2D(col);
    }
    ASSERT_EQ(where.size(), c.plays);
    if (!where.empty()) {
      // 4 is the car's x. The horn was never moved there, so the sound is placed at the collider
      // that entered and not at the trigger.
      EXPECT_FLOAT_EQ(where[0].x, 4);
    }
  }
  Sounds::SoundEffectPlayerBase::volumeFromPosition() = saved;
}

TEST(LevelComponents, ChangeRotationSetsTheWorldRotation) {
  engine::Engine eng;
  auto& parent = eng.createObject("parent");
  parent.transform().setEulerAngles({0, 0, 30});
  auto& child = eng.createObject("child");
  child.transform().setParent(&parent.transform(), false);
  auto& r = child.addComponent<ChangeRotation>();
  r.z = 90;
  r.ChangeRotationOfThisObject();
  // The parent is turned by 30, so a world angle of 90 needs a local angle of 60. Had the local
  // angle been set to 90, the world angle would be 120.
  EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(child.transform().localEulerAngles().z, 60, 1e-3);
  r.z = 45;
  r.ChangeRotationR();
  // The angle is set, not added: after 90 the result is 45 and not 135.
  EXPECT_NEAR(child.transform().eulerAngles().z, 45, 1e-3);
}

TEST(LevelComponents, LineTextureScrollsAndWraps) {
  struct Case {
    float speed;
    float time;
    float x;
  };
  // 0.5 * 3 = 1.5 wraps to 0.5. A negative speed keeps its sign, -0.25 and not 0.75, because fmod
  // takes the sign of its first argument.
  const Case cases[] = {{0.5f, 1.0f, 0.5f}, {0.5f, 3.0f, 0.5f}, {-0.25f, 1.0f, -0.25f}, {2.0f, 0.25f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    engine::Engine eng;
    auto& o = eng.createObject("rope");
    auto& line = o.addComponent<engine::LineRenderer>();
    auto& anim = o.addComponent<LineRendererOffsetAnimator>();
    anim.lineRenderer = engine::Handle<engine::LineRenderer>(&line);
    anim.speed = c.speed;
    while (eng.time().time() < c.time - 1e-4f) eng.tick(0.05f);
    const engine::Vector2 off = line.material()->mainTextureOffset();
    // Compared with the engine's own time the offset must match closely. The rounded figure of the
    // case gets a wider margin, since the time is a sum of ticks and not exactly c.time.
    EXPECT_NEAR(off.x, std::fmod(c.speed * eng.time().time(), 1.0f), 1e-5);
    EXPECT_NEAR(off.x, c.x, 1e-3);
    EXPECT_FLOAT_EQ(off.y, 1);
  }
}

}  // namespace
