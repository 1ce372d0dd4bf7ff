#pragma once
// WaterSplash: the process-wide particle pools for splashes and smoke. Two default pools are made once at
// start-up (`init`); each level run installs its world theme's splash kinds (`initWorld`), whose pools are
// kept for reuse across levels. A splash picks the pool of the last theme entry whose tag the water collider
// carries (the default pool, ten particles per unit of strength, otherwise).
//
// Pool objects are copies of their templates that survive scene loads; a borrowed object emits on the first
// particle system of its hierarchy and goes back to its pool 5 seconds of game time later.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"

namespace engine {
class Collider2D;
}

namespace Assets::Code {

// One splash kind of a world theme: water colliders tagged `tag` splash with `particle`, emitting
// `emitCountMultiplier` particles per unit of strength.
struct SplashParticleData {
  std::string tag;
  engine::Handle<engine::Template> particle;
  float emitCountMultiplier = 1.0f;

  void fields(engine::FieldVisitor& v) {
    v.field("tag", tag);
    v.field("particle", particle);
    v.field("emitCountMultiplier", emitCountMultiplier);
  }
};

class WaterSplash {
 public:
  using Pool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<engine::SceneObject>>;

  // Makes the default splash pool ("Simple splash pool") and the smoke pool ("Smoke pool").
  static void init(engine::Handle<engine::Template> splash, engine::Handle<engine::Template> smoke);
  // Replaces the theme's splash kinds, in the list's order; a template seen before reuses its pool.
  static void initWorld(const std::vector<SplashParticleData>& splashParticles);

  // Emits multiplier x strength particles (rounded half to even) when that is more than 4.
  static void splash(const engine::Collider2D& collider, engine::Vector3 position, float strength);
  // Emits 5 smoke particles at the position.
  static void smoke(engine::Vector3 position);

  // The particle count a splash of `strength` on `collider` gives, and the pool it uses (nullptr before
  // init); what `splash` emits when the count is above 4.
  struct Choice {
    std::shared_ptr<Pool> pool;
    std::int32_t count = 0;
  };
  static Choice choose(const engine::Collider2D& collider, float strength);

  static std::shared_ptr<Pool> simpleSplashPool();
  static std::shared_ptr<Pool> smokePool();
  // Emissions so far (for tools and tests).
  static std::uint64_t emitted();

  // Back to the state before init (the pools' objects are left to their scenes).
  static void reset();
};

}  // namespace Assets::Code
