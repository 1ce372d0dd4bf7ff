// A 2,000-point terrain: building it (curve, fill and edge meshes, chain collider), rebuilding it after a
// colour change and after a moved point, and one physics step with boxes and balls rolling on it; each
// against the raw Box2D chain of the same points in the same run (remaking the chain fixture, and stepping a
// world holding it and the same bodies).
//
// Every build is followed by one step of its world, as in a game: Box2D keeps newly made shapes in a list
// that the step empties, and taking a shape off searches that list, so remaking a chain again and again
// without a step in between would measure that search instead of the build.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace {

constexpr int kPoints = 2000;
constexpr float kDt = 0.02f;
constexpr int kBodies = 20;
constexpr float kGravity = -15.0f;

float groundY(float x) {
  return 2.0f * std::sin(x * 0.05f) + 0.4f * std::sin(x * 0.31f);
}

std::vector<engine::Vector2> groundPoints() {
  std::vector<engine::Vector2> pts;
  for (int i = 0; i < kPoints; ++i) {
    const float x = -10.0f + 0.5f * static_cast<float>(i);
    pts.push_back({x, groundY(x)});
  }
  return pts;
}

std::shared_ptr<engine::TerrainStyle> style() {
  auto s = std::make_shared<engine::TerrainStyle>();
  s->edgeTexture = engine::Texture2D::whiteTexture();
  s->capTexture = engine::Texture2D::whiteTexture();
  return s;
}

struct TerrainWorld {
  engine::Engine engine;
  engine::PhysicsScene2D* phys = nullptr;
  engine::Terrain2D* terrain = nullptr;

  // `segments` pieces per span of the path: 1 keeps the points as they are (the collider then holds
  // exactly the raw chain's points).
  explicit TerrainWorld(int segments, bool bodies = false) {
    using namespace engine;
    phys = &PhysicsScene2D::of(engine);
    phys->setGravity({0.0f, kGravity});
    engine.scenes().createScene("Bench");
    SceneObject& ground = engine.createObject("Terrain");
    terrain = &ground.addComponent<Terrain2D>();
    terrain->setSegmentsPerSpan(segments);
    terrain->setStyle(style());
    terrain->setPoints(groundPoints());
    terrain->rebuild(true);
    if (!bodies) return;
    for (int i = 0; i < kBodies; ++i) {
      const float x = 2.0f * static_cast<float>(i);
      SceneObject& o = engine.createObject("Body");
      o.transform().setPosition({x, groundY(x) + 1.5f, 0.0f});
      o.addComponent<Rigidbody2D>();
      if (i % 2 == 0)
        o.addComponent<BoxCollider2D>();
      else
        o.addComponent<CircleCollider2D>().setRadius(0.5f);
    }
  }
};

struct RawWorld {
  b2World world{b2Vec2(0.0f, kGravity)};
  b2Body* ground = nullptr;
  std::vector<b2Vec2> chainPoints;

  RawWorld() {
    const b2BodyDef staticDef;
    ground = world.CreateBody(&staticDef);
    // Solid side up, as the engine's chain is built.
    const auto pts = groundPoints();
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) chainPoints.push_back({it->x, it->y});
  }

  b2Fixture* makeChain() {
    b2ChainShape chain;
    const auto& p = chainPoints;
    chain.CreateChain(p.data(), static_cast<int32>(p.size()), p.front() + (p.front() - p[1]),
                      p.back() + (p.back() - p[p.size() - 2]));
    b2FixtureDef fd;
    fd.shape = &chain;
    fd.friction = 0.4f;
    return ground->CreateFixture(&fd);
  }

  void addBodies() {
    for (int i = 0; i < kBodies; ++i) {
      const float x = 2.0f * static_cast<float>(i);
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = {x, groundY(x) + 1.5f};
      b2Body* b = world.CreateBody(&bd);
      b2PolygonShape box;
      box.SetAsBox(0.5f, 0.5f);
      b2CircleShape ball;
      ball.m_radius = 0.5f;
      b2FixtureDef fd;
      fd.shape = i % 2 == 0 ? static_cast<b2Shape*>(&box) : static_cast<b2Shape*>(&ball);
      fd.density = 1.0f;
      fd.friction = 0.4f;
      b->CreateFixture(&fd);
    }
  }
};

// --- building
// -----------------------------------------------------------------------------------------------

void BM_TerrainFullBuild(benchmark::State& state) {
  TerrainWorld w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.terrain->rebuild(true);
    w.phys->simulate(kDt);
  }
  state.counters["curve_points"] = static_cast<double>(w.terrain->curve().size());
}

void BM_TerrainRebuildAfterColour(benchmark::State& state) {
  TerrainWorld w(static_cast<int>(state.range(0)));
  float shade = 0;
  for (auto _ : state) {
    shade = shade > 0.9f ? 0.0f : shade + 0.01f;
    w.terrain->setVertexColor(engine::Color{1, shade, 1, 1});
    w.terrain->rebuild();
    w.phys->simulate(kDt);
  }
}

void BM_TerrainRebuildAfterMovedPoint(benchmark::State& state) {
  TerrainWorld w(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    i = (i + 7) % kPoints;
    const engine::Vector2 p = w.terrain->path().points()[static_cast<std::size_t>(i)];
    w.terrain->path().setPoint(i, {p.x, p.y + 0.001f});
    w.terrain->rebuild();
    w.phys->simulate(kDt);
  }
}

void BM_Box2DChainBuild(benchmark::State& state) {
  RawWorld w;
  b2Fixture* f = w.makeChain();
  w.world.Step(kDt, 8, 3);
  for (auto _ : state) {
    w.ground->DestroyFixture(f);
    f = w.makeChain();
    w.world.Step(kDt, 8, 3);
  }
}

// --- stepping
// -----------------------------------------------------------------------------------------------

void BM_TerrainStep(benchmark::State& state) {
  TerrainWorld w(1, true);
  for (auto _ : state) w.phys->simulate(kDt);
}

// The raw world's step alone, the baseline of every build above.
void BM_Box2DEmptyStep(benchmark::State& state) {
  RawWorld w;
  w.makeChain();
  for (auto _ : state) w.world.Step(kDt, 8, 3);
}

void BM_Box2DChainStep(benchmark::State& state) {
  RawWorld w;
  w.makeChain();
  w.addBodies();
  for (auto _ : state) w.world.Step(kDt, 8, 3);
}

}  // namespace

BENCHMARK(BM_Box2DEmptyStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DChainBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerrainFullBuild)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerrainRebuildAfterColour)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerrainRebuildAfterMovedPoint)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DChainStep)
    ->Iterations(2000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerrainStep)
    ->Iterations(2000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
