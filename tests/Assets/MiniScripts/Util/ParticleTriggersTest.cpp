// Particle trigger handlers on a small emitter: the particles of their kind (inside the area, outside it,
// entering it) are changed, the others not.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Assets/MiniScripts/Util/ParticleTriggers.hpp"
#include "Assets/MiniScripts/Util/PropsTypes.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/TestOut.hpp"

namespace {

using namespace Assets::MiniScripts::Util;
using engine::Particle;
using engine::Vector3;
using Kind = engine::ParticleSystemTriggerEventType;

using test_support::testOut;

// One handler with the kind of particle it should act on. The test for the change must be false
// for an untouched particle, because it is also used to prove that the other particle was left
// alone.
struct Case {
  std::string name;
  Kind kind;
  // Puts the handler on the emitter's object.
  std::function<void(engine::SceneObject&)> add;
  // Whether a particle (as it is after one step) shows the handler's change.
  std::function<bool(const Particle&)> changed;
};

class ParticleTriggersTest : public wren_test::HeadlessEngineTest {
 protected:
  ParticleTriggersTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withScene("Level")) {
    registerPropsTypes();
    // The trigger area is a physics collider, so the physics scene is set up before one is made.
    engine::PhysicsScene2D::of(eng());
  }
};

TEST_F(ParticleTriggersTest, OnlyParticlesOfTheHandlersKindAreChanged) {
  auto& goal = eng().createObject("Goal");
  goal.transform().setLocalPosition({10, 10, 0});
  const std::vector<Case> cases = {
      {"colour inside", Kind::Inside,
       [](engine::SceneObject& o) {
         // Set as floats from 0 to 1, while the particle stores bytes, so the check looks for 255,
         // 0, 0, 255.
         o.addComponent<OnParticleTriggerChangeColor>().color = {1, 0, 0, 1};
       },
       [](const Particle& p) {
         return p.startColor == engine::Color32{255, 0, 0, 255};
       }},
      {"lifetime outside", Kind::Outside,
       [](engine::SceneObject& o) {
         // Particles start with a lifetime of 10, so 42 can come only from the handler. The exact
         // match also needs the handler to run after the step has aged the particle.
         o.addComponent<OnParticleTriggerChangeLifetime>().remainingLifetime = 42;
       },
       [](const Particle& p) { return p.remainingLifetime == 42; }},
      {"velocity on entering", Kind::Enter,
       [](engine::SceneObject& o) {
         o.addComponent<OnParticleTriggerSetVelocity>().velocity = {0, 9, 0};
       },
       [](const Particle& p) {
         return p.velocity == Vector3{0, 9, 0};
       }},
      {"moved towards a point inside", Kind::Inside,
       [&goal](engine::SceneObject& o) {
         auto& m = o.addComponent<OnParticleTriggerMoveTo>();
         // The goal at (10, 10) lies above both particles. With a start speed of 0 their y would
         // stay 0, so a rise in y shows the move.
         m.moveTo = engine::Handle<engine::Transform>(&goal.transform());
         m.speed = 1;
       },
       [](const Particle& p) { return p.position.y > 0.001f; }},
  };
  auto& area = eng().createObject("Area");
  area.transform().setPosition({5, 0, 0});
  auto& box = area.addComponent<engine::BoxCollider2D>();
  // Centred on (5, 0), the area reaches from 4 to 6 in x and from -1 to 1 in y.
  box.setSize({2, 2});
  box.setIsTrigger(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& o = eng().createObject("Emitter");
    auto& ps = o.addComponent<engine::ParticleSystem>();
    // In world space the positions written below can be compared directly with the area, wherever
    // the emitter stands.
    ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps.main.startSpeed = 0.0f;
    ps.main.startLifetime = 10.0f;
    // No particles come by themselves, so the two from emit() are the only ones.
    ps.emission.rateOverTime = 0.0f;
    ps.shape.enabled = false;
    ps.trigger.enabled = true;
    ps.trigger.colliders = {engine::Handle<engine::Collider2D>(&box)};
    // Callbacks are on for all three kinds in each case, so it is the handler's eventType that
    // must pick the right particles.
    ps.trigger.inside = ps.trigger.outside = ps.trigger.enter = engine::ParticleSystemOverlapAction::Callback;
    c.add(o);
    // Found through the common base, so the kind is set the same way for each handler.
    o.getComponent<OnParticleTriggerBase>()->eventType = c.kind;
    ps.emit(2);
    std::vector<Particle> parts;
    ps.getParticles(parts);
    parts[0].position = {5, 0, 0};  // inside the area, entering it in the first step
    parts[1].position = {0, 0, 0};  // outside
    // getParticles() filled a separate list, so the new positions take effect only once they are
    // written back.
    ps.setParticles(parts);
    frame(0.02f);
    ASSERT_EQ(ps.getParticles(parts), 2);
    // The outside case swaps the roles: the particle at the origin changes and the one in the area
    // does not.
    const bool insideChanged = c.kind != Kind::Outside;
    EXPECT_EQ(c.changed(parts[0]), insideChanged);
    EXPECT_EQ(c.changed(parts[1]), !insideChanged);
    // Removed at once, so an emitter does not live on into the next case.
    o.destroyImmediate();
  }
}

TEST_F(ParticleTriggersTest, ALifetimeOfZeroEndsTheParticles) {
  auto& area = eng().createObject("Area");
  auto& box = area.addComponent<engine::BoxCollider2D>();
  // Area and emitter both stand at the origin. With no shape and no speed the particles stay
  // there, well within the 4 by 4 box.
  box.setSize({4, 4});
  box.setIsTrigger(true);
  auto& o = eng().createObject("Emitter");
  auto& ps = o.addComponent<engine::ParticleSystem>();
  ps.main.startSpeed = 0.0f;
  ps.emission.rateOverTime = 0.0f;
  ps.shape.enabled = false;
  ps.trigger.enabled = true;
  ps.trigger.colliders = {engine::Handle<engine::Collider2D>(&box)};
  ps.trigger.inside = engine::ParticleSystemOverlapAction::Callback;
  auto& h = o.addComponent<OnParticleTriggerChangeLifetime>();
  h.eventType = Kind::Inside;
  h.remainingLifetime = 0;
  ps.emit(3);
  frame(0.02f);
  // The particles are gone after the same frame that set their lifetime to 0.
  EXPECT_EQ(ps.particleCount(), 0);
}

class ParticleTriggerPicture : public wren_test::HeadlessEngineTest {
 protected:
  ParticleTriggerPicture()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withRender().screen(400, 200).withScene("Level")) {
    registerPropsTypes();
    engine::PhysicsScene2D::of(eng());
  }
  // Gives the pixel drawn at a world point, using the main camera, so that camera must exist
  // first. Screen y counts from the bottom and the buffer's rows from the top, hence the flip.
  // With 200 pixels for 5 units, a unit is 40 pixels: (2, 0) is at x 280, y 100, which is row 99.
  engine::Color32 pixelAt(const engine::PixelBuffer& p, engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    const std::uint8_t* q =
        p.at(static_cast<int>(s.x), render->device().height() - 1 - static_cast<int>(s.y));
    return engine::Color32{q[0], q[1], q[2], q[3]};
  }
};

TEST_F(ParticleTriggerPicture, ParticlesInsideTheAreaTurnRed) {
  auto& camO = eng().createObject("Main Camera");
  // The tag is what lets Camera::main() in pixelAt() find this camera.
  camO.setTag("MainCamera");
  camO.transform().setPosition({0, 0, -10});
  auto& cam = camO.addComponent<engine::Camera>();
  // Half the height of the view, so 5 units high and, at 400 by 200, 10 units wide: x from -5 to 5
  // is visible.
  cam.orthographicSize = 2.5f;
  cam.backgroundColor = {0.62f, 0.85f, 1.0f, 1};
  auto& area = eng().createObject("Area");
  area.transform().setPosition({2, 0, 0});
  auto& box = area.addComponent<engine::BoxCollider2D>();
  // Centred on x 2, the area reaches from 0.5 to 3.5, so it holds the particles at 1, 2 and 3.
  box.setSize({3, 2});
  box.setIsTrigger(true);
  auto& o = eng().createObject("Sparks");
  auto& ps = o.addComponent<engine::ParticleSystem>();
  ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 0.5f;
  ps.main.startLifetime = 10.0f;
  ps.emission.rateOverTime = 0.0f;
  ps.shape.enabled = false;
  ps.trigger.enabled = true;
  ps.trigger.colliders = {engine::Handle<engine::Collider2D>(&box)};
  ps.trigger.inside = engine::ParticleSystemOverlapAction::Callback;
  auto& h = o.addComponent<OnParticleTriggerChangeColor>();
  h.eventType = Kind::Inside;
  h.color = {0.9f, 0.1f, 0.1f, 1};
  ps.emit(9);
  std::vector<Particle> parts;
  ps.getParticles(parts);
  // Nine particles from x -4 to 4, one unit apart and 0.5 wide, so they do not touch. The two
  // points read below are the centres of particles.
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i].position = {-4 + static_cast<float>(i), 0, 0};
  ps.setParticles(parts);
  frame(0.02f);
  const engine::PixelBuffer shot = render->readScreen();
  // The picture is only written out for a person to look at; the checks read the buffer in memory.
  shot.savePng(testOut() + "/particle-trigger-colour.png");
  const auto inside = pixelAt(shot, {2, 0});
  // The handler's red of 0.9 is about 230 and its green of 0.1 about 26, so both limits leave room
  // for blending.
  EXPECT_GT(inside.r, 180);
  EXPECT_LT(inside.g, 90);
  const auto outside = pixelAt(shot, {-2, 0});
  // The background has a red of about 158 and a green of about 217. Values above 220 therefore
  // show that a particle is drawn here and has kept its light colour.
  EXPECT_GT(outside.r, 220);
  EXPECT_GT(outside.g, 220);
}

}  // namespace
