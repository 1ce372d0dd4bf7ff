/*
 * Maps a template's instance id to its pool, which is made on the first request and reused until
 * reset empties the map. Borrowing looks up that pool and takes a loan from it. A new pool object
 * is made by a callback that copies the template into a scene.
 */
#include "Assets/Code/Particles/ParticlePool.hpp"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

namespace Assets::Code {

namespace {
std::map<int, std::shared_ptr<ParticlePool::Pool>>& pools() {
  static std::map<int, std::shared_ptr<ParticlePool::Pool>> all;
  // A static initialiser runs once, so reset is registered once, on the first access to the map.
  static const bool joined = engine::ResetRegistry::join(&ParticlePool::reset);
  (void)joined;
  return all;
}
}  // namespace

std::shared_ptr<ParticlePool::Pool> ParticlePool::poolOf(const engine::Template& t) {
  auto& pool = pools()[t.instanceId()];
  if (!pool) {
    // The callback keeps a handle rather than a reference, so a template destroyed after the pool
    // was made leads to an exception instead of a dangling access.
    engine::Handle<engine::Template> tmpl(const_cast<engine::Template*>(&t));
    pool = Pool::a(Pool::Init::withReparenting(
        fmt::format("{0} - {1}", "PooledParticles", t.name()),
        [tmpl]() -> engine::Handle<engine::SceneObject> {
          engine::Engine* e = engine::Engine::current();
          const engine::Template* source = tmpl.get();
          if (e == nullptr || source == nullptr)
            throw std::runtime_error("ParticlePool: the template is gone");
          engine::Scene* scene = e->scenes().activeScene();
          if (scene == nullptr) scene = &e->scenes().createScene("Particles");
          engine::SceneObject* o = source->instantiate(*scene);
          if (o == nullptr) throw std::runtime_error("ParticlePool: the template did not instantiate");
          o->surviveSceneLoads();
          return engine::Handle<engine::SceneObject>(o);
        }));
  }
  return pool;
}

ParticlePool::Loan ParticlePool::borrow(const engine::Template& t) {
  return poolOf(t)->BorrowDisposable();
}

void ParticlePool::reset() {
  pools().clear();
}

}  // namespace Assets::Code
