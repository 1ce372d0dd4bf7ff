/*
 * Runs the shared life cycle of the scatterers: on enabling, old copies are removed, the hook is
 * called, the setup is checked and the derived run is started. Around that run the global
 * generator is seeded or left as it is, then restored. The field prevState links runBase and
 * instantiate: it carries the stream used for creating objects, apart from the one used for
 * placing them.
 */
#include "Assets/Code/Scatter/PutRandomlyBase.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Platform.hpp"

namespace Assets::Code {

// Draws points in the square from -1 to 1 until one falls in the circle, which keeps the spread
// even. (0.9, 0.9) has squared length 1.62 and is drawn again; about 79% of the points pass.
engine::Vector2 insideUnitCircle() {
  engine::Random& r = engine::Random::global();
  for (;;) {
    const engine::Vector2 p(r.value() * 2 - 1, r.value() * 2 - 1);
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

bool PutRandomlyBase::editing() {
  const engine::Engine* e = engine::Engine::current();
  return engine::Platform::isEditor() && (e == nullptr || !e->isPlaying());
}

void PutRandomlyBase::onEnable() {
  onEnabled();
}

void PutRandomlyBase::onEnabled() {
  // Removing the earlier copies first keeps repeated enabling from piling them up.
  clean();
  if (!editing() || generateInEditMode) {
    // The hook comes before isValid, so what it sets up counts in the check.
    onEnableHook();
    if (isValid()) runBase();
  }
}

void PutRandomlyBase::clean() {
  for (auto& o : goList) {
    if (engine::SceneObject* obj = o.get()) {
      // While editing nothing runs the end of the frame, so the copies go at once.
      if (editing())
        obj->destroyImmediate();
      else
        obj->destroy();
    }
  }
  goList.clear();
}

void PutRandomlyBase::runBase() {
  engine::Random& r = engine::Random::global();
  prevState = r.state();
  // While editing, the fixed seed is used even when useFixedSeed is off, so each regeneration
  // repeats the same placement draws.
  if (useFixedSeed || editing()) r.initState(fixedSeed);
  run();
  r.setState(prevState);
}

// Meant to be called from run, between the save and the restore in runBase. An empty prefab list
// returns before drawing any number.
engine::SceneObject* PutRandomlyBase::instantiate() {
  if (prefabs.empty()) return nullptr;
  engine::Random& r = engine::Random::global();
  const auto index = static_cast<std::size_t>(r.range(0, static_cast<std::int32_t>(prefabs.size())));
  const engine::Template* t = prefabs[index].get();
  const engine::Random::State placement = r.state();
  r.setState(prevState);
  engine::SceneObject* o = t != nullptr ? t->instantiate(transform()) : nullptr;
  // The creation stream goes on from here for the next copy, and runBase finally leaves the global
  // generator at this state.
  prevState = r.state();
  r.setState(placement);
  if (o != nullptr) goList.emplace_back(o);
  return o;
}

void PutRandomlyBase::baseFields(engine::FieldVisitor& v) {
  v.field("generateInEditMode", generateInEditMode);
  v.field("useFixedSeed", useFixedSeed);
  v.field("fixedSeed", fixedSeed);
  v.field("prefabs", prefabs);
  v.field("count", count);
}

void PutRandomlyBase::fields(engine::FieldVisitor& v) {
  baseFields(v);
}

}  // namespace Assets::Code
