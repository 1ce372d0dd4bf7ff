/*
 * Scatters copies of randomly picked templates over a parallelogram, switching the global
 * generator between two saved states. One state serves the layout (pick, position, size,
 * mirroring), the other whatever the templates draw while being created. A template that draws
 * more or fewer numbers therefore does not shift the layout.
 */
#include "Assets/Code/Scatter/PutRandomly.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

using engine::Vector3;

void PutRandomly::run() {
  if (prefabs.empty() || !corner || !forward || !side) return;
  engine::Random& r = engine::Random::global();
  engine::Random::State creation = r.state();
  if (useFixedSeed) r.initState(fixedSeed);
  for (std::int32_t i = 0; i < count; ++i) {
    // The upper bound is excluded, so 3 prefabs give an index of 0, 1 or 2.
    const auto index = static_cast<std::size_t>(r.range(0, static_cast<std::int32_t>(prefabs.size())));
    const engine::Random::State placement = r.state();
    r.setState(creation);
    const engine::Template* t = prefabs[index].get();
    engine::SceneObject* o = t != nullptr ? t->instantiate(transform()) : nullptr;
    creation = r.state();
    r.setState(placement);
    const Vector3 c = corner->position();
    const float f = r.value();
    const Vector3 p = c + (forward->position() - c) * f + (side->position() - c) * r.value();
    // f is the same fraction that placed the copy along the forward edge: at f = 0.5 with
    // forwardScaleFactor = 1 the blended size is multiplied by 1.5.
    Vector3 scale = Vector3::lerp(scaleFrom, scaleTo, r.value()) * (f * forwardScaleFactor + 1);
    if (r.value() < 0.5f) scale.x = -scale.x;
    // Skipped only after all the draws, so an empty entry leaves the placement of later copies
    // unchanged.
    if (o == nullptr) continue;
    o->transform().setPosition(p);
    o->transform().setLocalScale(scale);
  }
  r.setState(creation);
}

void PutRandomly::start() {
  run();
}

void PutRandomly::fields(engine::FieldVisitor& v) {
  v.field("useFixedSeed", useFixedSeed);
  v.field("fixedSeed", fixedSeed);
  v.field("prefabs", prefabs);
  v.field("corner", corner);
  v.field("forward", forward);
  v.field("side", side);
  v.field("count", count);
  v.field("scaleFrom", scaleFrom);
  v.field("scaleTo", scaleTo);
  v.field("forwardScaleFactor", forwardScaleFactor);
}

}  // namespace Assets::Code
