/*
 * Shows splashes and smoke by lending out pooled copies of particle templates. `init` fills the
 * two default pools and `initWorld` the tagged ones. `splash` asks `choose` for a pool and a
 * count, `smoke` uses a fixed count, and both end in `emitParticles`, which moves a borrowed
 * object, emits from it and schedules its return. The methods share one State, so before `init` a
 * default splash or smoke finds a null pool and shows nothing.
 */
#include "Assets/Code/Water/WaterSplash.hpp"

#include <cmath>
#include <map>
#include <utility>
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code {

namespace W = com::quillbeam::WrenLib;
using Pool = WaterSplash::Pool;

namespace {

// Holds its own copy of the entry, so the list given to `initWorld` need not outlive the call.
struct TagPool {
  SplashParticleData data;
  std::shared_ptr<Pool> pool;
};

struct State {
  std::shared_ptr<Pool> simple;
  std::shared_ptr<Pool> smoke;
  std::vector<TagPool> tagSplashPools;
  std::map<int, std::shared_ptr<Pool>> poolCache;  // by the template's instance id
  std::uint64_t emitted = 0;
};

State& state() {
  static State s;
  // Built on first use; that same first call registers `reset`, once for the process.
  static const bool joined = engine::ResetRegistry::join(&WaterSplash::reset);
  (void)joined;
  return s;
}

std::shared_ptr<Pool> makePool(std::string name, engine::Handle<engine::Template> tmpl) {
  return Pool::a(
      Pool::Init::withReparenting(std::move(name), [tmpl]() -> engine::Handle<engine::SceneObject> {
        // The handle is resolved again at each call, because the template may have gone since the
        // pool was made. Throwing keeps an empty object out of the pool.
        const engine::Template* t = tmpl.get();
        engine::Engine* e = engine::Engine::current();
        if (t == nullptr || e == nullptr)
          throw std::runtime_error("WaterSplash: the particle template is gone");
        engine::Scene* scene = e->scenes().activeScene();
        if (scene == nullptr) scene = &e->scenes().createScene("Splashes");
        engine::SceneObject* o = t->instantiate(*scene);
        if (o == nullptr) throw std::runtime_error("WaterSplash: the particle template did not instantiate");
        // The pools are kept across levels, so their objects must outlast a scene change too.
        o->surviveSceneLoads();
        return engine::Handle<engine::SceneObject>(o);
      }));
}

void emitParticles(const std::shared_ptr<Pool>& pool, engine::Vector3 position, std::int32_t count) {
  if (!pool) return;
  auto loan = pool->BorrowDisposable();
  engine::SceneObject* o = loan->value().get();
  if (o == nullptr) return;
  o->transform().setPosition(position);
  if (auto* ps = o->getComponentInChildren<engine::ParticleSystem>()) ps->emit(count);
  ++state().emitted;
  // The callback shares ownership of the loan, which keeps the object borrowed until the delay
  // ends.
  W::Concurrent::ASync::WithDelay(5.0f, [loan] { loan->Dispose(); });
}

}  // namespace

void WaterSplash::init(engine::Handle<engine::Template> splash, engine::Handle<engine::Template> smoke) {
  // A kind without a template shows nothing rather than failing at the first splash.
  state().simple = splash ? makePool("Simple splash pool", splash) : nullptr;
  state().smoke = smoke ? makePool("Smoke pool", smoke) : nullptr;
}

void WaterSplash::initWorld(const std::vector<SplashParticleData>& splashParticles) {
  State& s = state();
  std::vector<TagPool> pairs;
  for (const auto& d : splashParticles) {
    const engine::Template* t = d.particle.get();
    if (t == nullptr) continue;  // a theme entry without a template has nothing to show
    // A new id inserts a null pointer, filled on the next line. Two entries with the same template
    // share one pool but keep their own tag and multiplier.
    auto& cached = s.poolCache[t->instanceId()];
    if (!cached) cached = makePool("Splash pool", d.particle);
    pairs.push_back({d, cached});
  }
  // The list is built aside and moved in last, so an exception from `makePool` leaves the previous
  // list in place.
  s.tagSplashPools = std::move(pairs);
}

WaterSplash::Choice WaterSplash::choose(const engine::Collider2D& collider, float strength) {
  const State& s = state();
  Choice c{s.simple, 0};
  float multiplier = 10.0f;
  // There is no break: a later match overwrites both pool and multiplier, so the order of the
  // theme's list matters.
  for (const auto& p : s.tagSplashPools) {
    if (collider.sceneObject().compareTag(p.data.tag)) {
      c.pool = p.pool;
      multiplier = p.data.emitCountMultiplier;
    }
  }
  // Rounded half to even (the default rounding mode); a value beyond int's range is clamped first.
  const double v = std::nearbyint(static_cast<double>(multiplier * strength));
  // NaN and infinity give 0 and so no splash; a finite 1e10 becomes 2147483647.
  c.count = std::isfinite(v) ? static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)) : 0;
  return c;
}

void WaterSplash::splash(const engine::Collider2D& collider, engine::Vector3 position, float strength) {
  const Choice c = choose(collider, strength);
  // With the default ten per unit, strength 0.4 gives 4 and shows nothing, while 0.5 gives 5 and
  // emits.
  if (c.count > 4) emitParticles(c.pool, position, c.count);
}

void WaterSplash::smoke(engine::Vector3 position) {
  emitParticles(state().smoke, position, 5);
}

std::shared_ptr<Pool> WaterSplash::simpleSplashPool() {
  return state().simple;
}
std::shared_ptr<Pool> WaterSplash::smokePool() {
  return state().smoke;
}
std::uint64_t WaterSplash::emitted() {
  return state().emitted;
}

void WaterSplash::reset() {
  // Also empties the template cache and zeroes the emission count. A loan still waiting for its
  // delay stays held by its callback.
  state() = State{};
}

}  // namespace Assets::Code
