// The controls tutorial's state machine as one table: a sequence of events (a collider on some layer
// entering a trigger, an enemy dying, a weapon switch, time passing) and the state, go and weapon-switch
// permissions it ends in.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Level/TumbleControlsTutorialLevel.hpp"
#include "Assets/Code/Tumble/TumbleEnemy.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace controls_tutorial_test {
namespace {

namespace T = Assets::Code::Tumble;
using State = T::TumbleControlsTutorialLevel::State;
namespace Layers = Assets::Code::Cars::CarLayers;

// Each sequence needs its own scene and its own Init: build() makes them, play() drives them, and
// the test then reads the state from init.
class ControlsTutorial : public wren_test::HeadlessEngineTest {
 protected:
  // build() dereferences the active scene, so the engine has to start with one.
  ControlsTutorial() : HeadlessEngineTest(wren_test::HeadlessOptions().withScene("Tutorial")) {}

  void build() {
    auto& scene = *eng().scenes().activeScene();
    auto& root = scene.createObject("Level");
    level = &root.addComponent<T::TumbleControlsTutorialLevel>();
    auto trigger = [&](const char* name) {
      return engine::Handle<T::TumbleControlsTutorialLevel::TriggerReporter>(
          scene.createObject(name).addComponent<T::TumbleControlsTutorialLevel::TriggerReporter>());
    };
    auto enemy = [&](const char* name) {
      auto& e = scene.createObject(name).addComponent<T::TumbleEnemy>();
      // One hit point, so the single hit(1) of a kill event is enough.
      e.hitPoints = 1;
      return engine::Handle<T::TumbleEnemy>(e);
    };
    level->reachedFirstEnemy = trigger("First Area");
    level->reachedSecondEnemy = trigger("Second Area");
    level->firstEnemy = enemy("First Enemy");
    level->secondEnemy = enemy("Second Enemy");
    // The layer is what tells the colliders apart: body and wheel count as the hero, terrain does
    // not.
    auto collider = [&](const char* name, int layer) {
      auto& o = scene.createObject(name);
      o.setLayer(layer);
      return &o.addComponent<engine::BoxCollider2D>();
    };
    body = collider("Hero Body", Layers::Body);
    wheel = collider("Hero Wheel", Layers::Wheel);
    prop = collider("Prop", Layers::Terrain);
    // Everything is wired up and one frame has passed before Init is made on the level.
    frame();
    // Starts on the first weapon. Init shares this value, so flipping it in play() is how the
    // machine hears of a switch.
    isFirstWeapon = com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(true);
    init = std::make_unique<T::TumbleControlsTutorialLevel::Init>(*level, isFirstWeapon);
  }

  // Events: "1:body", "1:wheel", "1:prop", "2:body" (an entry into the first or second area), "kill1",
  // "kill2", "switch", "wait:0.4" (seconds of game time, in frames of 0.05 s). Every event is followed by
  // one frame of 0.05 s.
  void play(const std::string& events) {
    // Events are separated by spaces. An empty sequence runs no frame at all and leaves the
    // machine as built.
    std::istringstream in(events);
    std::string e;
    while (in >> e) {
      if (e.rfind("wait:", 0) == 0) {
        const float s = std::stof(e.substr(5));
        // For wait:0.3 this runs six frames. The small margin keeps rounding in the summed steps
        // from adding a seventh. With the frame after the switch and the one after the wait, 0.05
        // + 0.3 + 0.05 makes 0.4 s since the switch.
        for (float t = 0; t < s - 1e-4f; t += 0.05f) frame(0.05f);
      } else if (e == "kill1") {
        level->firstEnemy->hit(1);
      } else if (e == "kill2") {
        level->secondEnemy->hit(1);
      } else if (e == "switch") {
        isFirstWeapon->setValue(!isFirstWeapon->value());
      } else {
        // Whatever is not one of the words above is read as area, colon, collider: a first
        // character other than 1 means the second area, and a name other than body or wheel means
        // the prop.
        auto* area = (e[0] == '1' ? level->reachedFirstEnemy : level->reachedSecondEnemy).get();
        engine::Collider2D* who = e.substr(2) == "body" ? body : e.substr(2) == "wheel" ? wheel : prop;
        // The area hides once reached; an entry into a hidden area is still delivered here, and must not
        // count.
        area->onTriggerEnter2D(*who);
      }
      frame(0.05f);
    }
  }

  T::TumbleControlsTutorialLevel* level = nullptr;
  engine::Collider2D *body = nullptr, *wheel = nullptr, *prop = nullptr;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> isFirstWeapon;
  // Declared last, so it is destroyed first, before the weapon value it was given and before the
  // engine that owns the level.
  std::unique_ptr<T::TumbleControlsTutorialLevel::Init> init;
};

TEST_F(ControlsTutorial, EventsToStates) {
  struct Row {
    const char* events;
    State state;
    bool go, weaponSwitch;
  };
  // Go is allowed only in NotStarted and WeaponSwitched, a weapon switch only after either kill.
  // An early kill is remembered, as "kill1 1:body" shows, but an early switch or area entry is
  // not. The first switch takes effect after a delay: not yet at 0.4 s, done by 0.7 s. The second
  // completes the tutorial within one frame.
  const std::vector<Row> rows = {
      {"", State::NotStarted, true, false},
      {"1:prop", State::NotStarted, true, false},
      {"2:body", State::NotStarted, true, false},
      {"switch wait:1", State::NotStarted, true, false},
      {"1:body", State::ReachedFirstEnemy, false, false},
      {"1:wheel", State::ReachedFirstEnemy, false, false},
      {"1:body kill2", State::ReachedFirstEnemy, false, false},
      {"1:body kill1", State::FirstEnemyKilled, false, true},
      {"kill1 1:body", State::FirstEnemyKilled, false, true},  // already dead: on at once
      {"switch 1:body kill1 wait:1", State::FirstEnemyKilled, false, true},
      {"1:body kill1 switch wait:0.3", State::FirstEnemyKilled, false, true},  // 0.4 s after the switch
      {"1:body kill1 switch wait:0.6", State::WeaponSwitched, true, false},
      {"1:body kill1 switch switch wait:0.6", State::WeaponSwitched, true, false},
      {"2:body 1:body kill1 switch wait:0.6", State::WeaponSwitched, true, false},
      {"1:body kill1 switch wait:0.6 2:prop", State::WeaponSwitched, true, false},
      {"1:body kill1 switch wait:0.6 1:body", State::WeaponSwitched, true, false},
      {"1:body kill1 switch wait:0.6 2:wheel", State::ReachedSecondEnemy, false, false},
      {"1:body kill1 switch wait:0.6 2:body switch wait:1", State::ReachedSecondEnemy, false, false},
      {"1:body kill1 switch wait:0.6 2:body kill2", State::SecondEnemyKilled, false, true},
      {"1:body kill1 kill2 switch wait:0.6 2:body", State::SecondEnemyKilled, false, true},
      {"1:body kill1 switch wait:0.6 2:body kill2 switch", State::Complete, false, false},
      {"1:body kill1 switch wait:0.6 2:body kill2 switch switch 1:body", State::Complete, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.events);
    // A fresh engine for each row, so no object or dead enemy of the last row is left over.
    restart();
    build();
    play(r.events);
    EXPECT_EQ(init->state->value(), r.state);
    EXPECT_EQ(init->goEnabled->value(), r.go);
    EXPECT_EQ(init->weaponSwitchEnabled->value(), r.weaponSwitch);
    EXPECT_EQ(init->completed->value(), r.state == State::Complete);
    // Let go before the next restart, while the level it was built on still exists.
    init.reset();
  }
}

TEST_F(ControlsTutorial, DisposedItMovesNoMore) {
  build();
  play("1:body");
  init->Dispose();
  // Without the Dispose this would end in WeaponSwitched, as 1.1 s pass after the switch. The
  // state can still be read afterwards and keeps its last value.
  play("kill1 switch wait:1");
  EXPECT_EQ(init->state->value(), State::ReachedFirstEnemy);
}

}  // namespace
}  // namespace controls_tutorial_test
