// The particle trigger module: which particles count as inside, outside, entering and leaving a trigger
// area, killing them, and a listener's changes written back.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace engine {
namespace {

using Kind = ParticleSystemTriggerEventType;
using Action = ParticleSystemOverlapAction;

// Records how many particles each kind reported per step; gives entering particles a new velocity.
class Recorder : public Component, public IParticleTriggerListener {
 public:
  std::vector<std::map<Kind, int>> steps;
  void onParticleTrigger(ParticleSystem& ps) override {
    std::map<Kind, int> counts;
    std::vector<Particle> got;
    for (Kind k : {Kind::Inside, Kind::Outside, Kind::Enter, Kind::Exit})
      counts[k] = ps.getTriggerParticles(k, got);
    if (ps.getTriggerParticles(Kind::Enter, got) > 0) {
      for (Particle& p : got) p.velocity = {0, 7, 0};
      ps.setTriggerParticles(Kind::Enter, got);
    }
    steps.push_back(counts);
  }
};

class ParticleTrigger : public ::testing::Test {
 protected:
  ParticleTrigger() {
    engine.scenes().createScene("Test");
    PhysicsScene2D::of(engine);
    auto& area = engine.createObject("Area");
    area.transform().setPosition({5, 0, 0});
    box = &area.addComponent<BoxCollider2D>();
    box->setSize({2, 4});
    box->setIsTrigger(true);
    auto& o = engine.createObject("Sparks");
    ps = &o.addComponent<ParticleSystem>();
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.startSpeed = 0.0f;
    ps->main.startLifetime = 100.0f;
    ps->emission.rateOverTime = 0.0f;
    ps->shape.enabled = false;
    ps->trigger.enabled = true;
    ps->trigger.colliders = {Handle<Collider2D>(box)};
    recorder = &o.addComponent<Recorder>();
  }
  // Two particles at x 1.5 and x 3.5, flying right at 10 units per second; one far above the area, still.
  void place() {
    ps->emit(3);
    std::vector<Particle> parts;
    ps->getParticles(parts);
    parts[0].position = {1.5f, 0, 0};
    parts[0].velocity = {10, 0, 0};
    parts[1].position = {3.5f, 0, 0};
    parts[1].velocity = {10, 0, 0};
    parts[2].position = {5, 10, 0};
    parts[2].velocity = {};
    ps->setParticles(parts);
  }
  Engine engine;
  BoxCollider2D* box = nullptr;
  ParticleSystem* ps = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(ParticleTrigger, ReportsEachKindAndWritesChangesBack) {
  ps->trigger.inside = ps->trigger.outside = ps->trigger.enter = ps->trigger.exit = Action::Callback;
  place();
  // The area spans x 4..6, y -2..2. Step by step (0.1 s = 1 unit):
  //   b: 4.5 (enters; the listener turns it upwards at 7), (4.5, 0.7), (4.5, 1.4), (4.5, 2.1) (exits)
  //   a: 2.5, 3.5, 4.5 (enters and is turned upwards), (4.5, 0.7), (4.5, 1.4), (4.5, 2.1) (exits)
  //   the third never moves and stays out.
  for (int i = 0; i < 6; ++i) ps->advance(0.1f);
  ASSERT_EQ(recorder->steps.size(), 6u);
  struct Row {
    int inside, outside, enter, exit;
  };
  const Row want[] = {{1, 2, 1, 0}, {1, 2, 0, 0}, {2, 1, 1, 0}, {1, 2, 0, 1}, {1, 2, 0, 0}, {0, 3, 0, 1}};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& got = recorder->steps[i];
    EXPECT_EQ(got.at(Kind::Inside), want[i].inside);
    EXPECT_EQ(got.at(Kind::Outside), want[i].outside);
    EXPECT_EQ(got.at(Kind::Enter), want[i].enter);
    EXPECT_EQ(got.at(Kind::Exit), want[i].exit);
  }
  std::vector<Particle> parts;
  ps->getParticles(parts);
  // The written-back velocities were kept.
  EXPECT_NEAR(parts[0].position.y, 2.1f, 1e-3f);
  EXPECT_NEAR(parts[1].position.y, 0.7f * 5, 1e-3f);
}

TEST_F(ParticleTrigger, KillsAndIgnoresWithoutReporting) {
  struct Case {
    const char* name;
    Action inside, enter;
    int alive;    // after two steps
    int reports;  // listener calls
  };
  const Case cases[] = {
      {"inside kills", Action::Kill, Action::Ignore, 2, 0},
      {"enter kills", Action::Ignore, Action::Kill, 2, 0},
      {"all ignored", Action::Ignore, Action::Ignore, 3, 0},
      {"enter reported", Action::Ignore, Action::Callback, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ps->clear();
    recorder->steps.clear();
    ps->trigger.inside = c.inside;
    ps->trigger.enter = c.enter;
    ps->trigger.outside = ps->trigger.exit = Action::Ignore;
    place();
    ps->advance(0.1f);
    ps->advance(0.1f);
    EXPECT_EQ(ps->particleCount(), c.alive);
    EXPECT_EQ(static_cast<int>(recorder->steps.size()), c.reports);
  }
  // Outside a report the accessors hand out nothing.
  std::vector<Particle> got{Particle{}};
  EXPECT_EQ(ps->getTriggerParticles(Kind::Inside, got), 0);
  EXPECT_TRUE(got.empty());
}

TEST_F(ParticleTrigger, LocalParticlesAreTestedAtTheirWorldPosition) {
  ps->main.simulationSpace = ParticleSystemSimulationSpace::Local;
  ps->transform().setPosition({4, 0, 0});
  ps->trigger.inside = Action::Kill;
  ps->emit(2);
  std::vector<Particle> parts;
  ps->getParticles(parts);
  parts[0].position = {1, 0, 0};   // world x 5: inside
  parts[1].position = {-3, 0, 0};  // world x 1: outside
  ps->setParticles(parts);
  ps->advance(0.01f);
  ASSERT_EQ(ps->getParticles(parts), 1);
  EXPECT_NEAR(parts[0].position.x, -3.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
