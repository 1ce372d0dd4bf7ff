// Endless hills: one 2,000-point hill piece regenerated from the sinus height source (sampling, the
// terrain's rebuild with its chain collider, one physics step), and a physics step with bodies rolling on
// it; each against the raw Box2D chain of the same points in the same run (remaking the chain fixture from
// points already sampled, and stepping a world holding it and the same bodies).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "Assets/Code/Hills/HillGeneratorSinus.hpp"
#include "Assets/Code/Hills/HillTerrain.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace {

constexpr float kDt = 0.02f;
constexpr float kSize = 1997.0f;  // with spacing 1: 1997 + 3 = 2,000 points
constexpr int kBodies = 20;
constexpr float kGravity = -15.0f;

void waves(Assets::Code::HillGeneratorSinus& g) {
  Assets::Code::SinusData a;
  a.sinScale = 0.05f;
  a.sinMult = 0.8f;
  a.perlinScale = 0.02f;
  a.perlinMult = 0.6f;
  a.totalMult = 3;
  Assets::Code::SinusData b = a;
  b.sinScale = 0.31f;
  b.totalMult = 0.4f;
  b.perlinY = 3;
  g.vars = {a, b};
}

struct HillWorld {
  engine::Engine engine;
  engine::PhysicsScene2D* phys = nullptr;
  Assets::Code::HillGeneratorSinus* generator = nullptr;
  Assets::Code::HillTerrain* hills = nullptr;
  engine::Terrain2D* piece = nullptr;

  explicit HillWorld(bool bodies = false) {
    using namespace engine;
    phys = &PhysicsScene2D::of(engine);
    phys->setGravity({0.0f, kGravity});
    engine.scenes().createScene("Bench");
    generator = &engine.createObject("Hills").addComponent<Assets::Code::HillGeneratorSinus>();
    waves(*generator);
    hills = &engine.createObject("Endless").addComponent<Assets::Code::HillTerrain>();
    hills->size = kSize;
    hills->spacing = 1;
    hills->generator = Handle<Assets::Code::HillGeneratorBase>(generator);
    piece = &engine.createObject("Piece").addComponent<Terrain2D>();
    piece->setSegmentsPerSpan(1);
    hills->generate(*piece, 0);
    if (!bodies) return;
    for (int i = 0; i < kBodies; ++i) {
      const float x = 5.0f + 2.0f * static_cast<float>(i);
      SceneObject& o = engine.createObject("Body");
      o.transform().setPosition({x, static_cast<float>(generator->hillFunction(x)) + 1.5f, 0.0f});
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

  explicit RawWorld(const std::vector<engine::Vector2>& pts) {
    const b2BodyDef staticDef;
    ground = world.CreateBody(&staticDef);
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
  void addBodies(Assets::Code::HillGeneratorSinus& g) {
    for (int i = 0; i < kBodies; ++i) {
      const float x = 5.0f + 2.0f * static_cast<float>(i);
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = {x, static_cast<float>(g.hillFunction(x)) + 1.5f};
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

// A new piece ahead, as the endless hills do when the camera passes the middle of the right piece.
void BM_HillPieceRegenerate(benchmark::State& state) {
  HillWorld w;
  // Leap-frogging between two places keeps the points within the physics' coordinate range.
  float offset = 0;
  for (auto _ : state) {
    offset = offset == 0 ? kSize : 0;
    w.hills->generate(*w.piece, offset);
    w.phys->simulate(kDt);
  }
  state.counters["points"] = static_cast<double>(w.piece->points().size());
}

void BM_Box2DChainRemake(benchmark::State& state) {
  HillWorld h;
  RawWorld w(h.piece->points());
  b2Fixture* f = w.makeChain();
  w.world.Step(kDt, 8, 3);
  for (auto _ : state) {
    w.ground->DestroyFixture(f);
    f = w.makeChain();
    w.world.Step(kDt, 8, 3);
  }
}

void BM_HillStep(benchmark::State& state) {
  HillWorld w(true);
  for (auto _ : state) w.phys->simulate(kDt);
}

void BM_Box2DHillStep(benchmark::State& state) {
  HillWorld h;
  RawWorld w(h.piece->points());
  w.makeChain();
  w.addBodies(*h.generator);
  for (auto _ : state) w.world.Step(kDt, 8, 3);
}

}  // namespace

BENCHMARK(BM_HillPieceRegenerate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DChainRemake)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HillStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DHillStep)->Unit(benchmark::kMicrosecond);
