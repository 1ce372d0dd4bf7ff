/*
 * Lays coins along a hill source in batches as the main camera moves forward. Each physics step
 * passes the camera's x to follow, which compares it with lastGenerated, the x where the previous
 * batch ended, and places at most one batch. The free function putCoinCopy does the actual copying
 * and is shared with HillGenerator.
 */
#include "Assets/Code/Hills/HillCoins.hpp"

#include <cmath>
#include "engine/core/FieldVisitor.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code {

// Gives nullptr also when there is no current engine or no active scene.
engine::SceneObject* putCoinCopy(const engine::Template* coin, engine::Vector2 pos) {
  engine::Engine* e = engine::Engine::current();
  if (coin == nullptr || e == nullptr || e->scenes().activeScene() == nullptr) return nullptr;
  engine::SceneObject* o = coin->instantiate(*e->scenes().activeScene());
  if (o != nullptr) o->transform().setPosition({pos.x, pos.y, 0});
  return o;
}

void HillCoins::putCoin(engine::Vector2 pos) {
  putCoinCopy(coinPrefab.get(), pos);
  ++placed_;
}

// With the defaults and lastGenerated at 0, a camera past -100 gets coins at x = 110, 120 up to
// 200. lastGenerated becomes 200, so the next batch waits until the camera passes 100.
void HillCoins::follow(float cx) {
  HillGeneratorBase* g = generator.get();
  if (g == nullptr || !(cx > lastGenerated - frameSize)) return;
  // A batch that does not move forward would be dropped again at every step, on the same spot.
  const float advance = interval + (count > 0 ? spacing * std::ceil(count) : 0.0f);
  // The negated test also catches a NaN advance, and an infinite count would never let the loop
  // below finish. The error is logged once per component, not at each physics step.
  if (!(advance > 0) || !std::isfinite(count)) {
    if (!reported_) {
      engine::Log::error("HillCoins: interval and spacing must move each batch forward", &sceneObject());
      reported_ = true;
    }
    return;
  }
  float x = lastGenerated + interval;
  if (count > 0) {
    std::int64_t inBatch = 0;
    // Comparing after each coin rounds a fractional count up: 2.5 gives 3 coins, which matches the
    // ceil used for advance.
    do {
      x += spacing;
      putCoin({x, static_cast<float>(g->hillFunction(x / g->scale.x) * g->scale.y) + coinOffset});
      ++inBatch;
    } while (count > static_cast<float>(inBatch));
  }
  lastGenerated = x;
}

void HillCoins::fixedUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  follow(camera->transform().position().x);
}

void HillCoins::fields(engine::FieldVisitor& v) {
  v.field("generator", generator);
  v.field("interval", interval);
  v.field("spacing", spacing);
  v.field("count", count);
  v.field("coinOffset", coinOffset);
  v.field("coinPrefab", coinPrefab);
}

}  // namespace Assets::Code
