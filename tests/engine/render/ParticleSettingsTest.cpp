// Particle settings over lifetime, bursts, emission by distance and inherited velocity.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace engine {
namespace {

class ParticleSettings : public ::testing::Test {
 protected:
  ParticleSettings() {
    engine.scenes().createScene("Test");
    ps = &engine.createObject("Dust").addComponent<ParticleSystem>();
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 2.0f;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 0.0f;
    ps->shape.enabled = false;
  }
  Engine engine;
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSettings, ColourAndSizeFollowEachParticlesAge) {
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient({{Color::white(), 0}, {Color::red(), 1}}, {{1, 0}, {0, 1}});
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size.mode = MinMaxCurve::Mode::Curve;
  ps->sizeOverLifetime.size.curve = {{0, 1}, {1, 0}};
  ps->main.startColor = Color{1, 1, 0.6f, 1};  // kept at 8 bits: 153 / 255
  ps->emit(1);
  struct Row {
    float step;
    Color color;
    float size;
  };
  const Row rows[] = {
      {0.0f, {1, 1, 0.6f, 1}, 2.0f},
      {0.25f, {1, 0.75f, 0.45f, 0.75f}, 1.5f},
      {0.25f, {1, 0.5f, 0.3f, 0.5f}, 1.0f},
      {0.375f, {1, 0.125f, 0.075f, 0.125f}, 0.25f},
  };
  std::vector<Particle> live;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    ps->advance(r.step);
    ASSERT_EQ(ps->getParticles(live), 1);
    EXPECT_EQ(ps->currentColor(live[0]), r.color);
    EXPECT_NEAR(ps->currentSize(live[0]), r.size, 1e-4f);
  }
  ps->colorOverLifetime.enabled = ps->sizeOverLifetime.enabled = false;  // off: the start values
  EXPECT_EQ(ps->currentColor(live[0]), (Color{1, 1, 0.6f, 1}));
  EXPECT_FLOAT_EQ(ps->currentSize(live[0]), 2.0f);
}

TEST_F(ParticleSettings, BurstsFireAtTheirTimesEachCycle) {
  ps->main.duration = 1.0f;
  ps->main.startLifetime = 100.0f;
  ParticleBurst start;
  start.time = 0.0f;
  start.count = 5.0f;
  ParticleBurst twice;
  twice.time = 0.5f;
  twice.count = 3.0f;
  twice.cycleCount = 2;
  twice.repeatInterval = 0.125f;
  ps->emission.bursts = {start, twice};
  struct Row {
    float step;
    int total;
  };
  const Row rows[] = {
      {0.25f, 5},                 // the burst at 0, once
      {0.25f, 8},                 // 0.5
      {0.125f, 11},               // its repeat at 0.625
      {0.25f, 11},  {0.25f, 16},  // the next cycle's 0 (1.0 wraps)
      {0.25f, 16},  {0.5f, 22},   // 1.5 and 1.625 in one step
  };
  for (const Row& r : rows) {
    ps->advance(r.step);
    EXPECT_EQ(ps->particleCount(), r.total) << "t=" << ps->time();
  }
  // Not while emission is off.
  ps->emission.enabled = false;
  ps->advance(1.0f);
  EXPECT_EQ(ps->particleCount(), 22);
}

TEST_F(ParticleSettings, EmissionByDistanceAndInheritedVelocity) {
  ps->main.startLifetime = 100.0f;
  ps->emission.rateOverDistance = 3.0f;
  ps->inheritVelocity.enabled = true;
  ps->inheritVelocity.curve = 0.5f;
  Transform& t = ps->transform();
  ps->advance(0.5f);  // the first step only records where the emitter is
  EXPECT_EQ(ps->particleCount(), 0);
  t.setPosition({2, 0, 0});
  ps->advance(0.5f);  // 2 units at 4 units per second
  EXPECT_EQ(ps->particleCount(), 6);
  EXPECT_EQ(ps->emitterVelocity(), (Vector3{4, 0, 0}));
  std::vector<Particle> live;
  ps->getParticles(live);
  EXPECT_EQ(live[0].velocity, (Vector3{2, 0, 0}));  // half the emitter's
  ps->advance(0.5f);                                // standing still: nothing more
  EXPECT_EQ(ps->particleCount(), 6);

  // Current: live particles keep being carried along with the moving emitter.
  ps->inheritVelocity.mode = ParticleSystemInheritVelocityMode::Current;
  ps->emission.rateOverDistance = 0.0f;
  ps->getParticles(live);
  const Vector3 before = live[0].position;
  t.setPosition({3, 0, 0});
  ps->advance(0.5f);  // emitter at 2 units per second, half of it inherited, plus the particle's own 2
  ps->getParticles(live);
  EXPECT_EQ(live[0].position, (before + Vector3{1.5f, 0, 0}));
}

}  // namespace
}  // namespace engine
