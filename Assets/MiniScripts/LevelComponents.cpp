/*
 * Implements level components that work independently of each other, each driven by an engine
 * callback or a direct call. Level events go from a number through a range check into one shared
 * stream, while the sound, rotation and texture components act on their own object or handle. The
 * fields methods pass settings to a visitor by name, and the function at the end enters the
 * classes in the type registry.
 */
#include "Assets/MiniScripts/LevelComponents.hpp"

#include <cmath>
#include <string>

#include "Assets/Code/code_events_vox/CarTriggers.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Material.hpp"

namespace Assets::MiniScripts {

const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<SimpleLevelEvents::Event>>&
SimpleLevelEvents::onEvent() {
  static const auto stream = com::quillbeam::WrenLib::Reactive::Subject<Event>::a();
  return stream;
}

void SimpleLevelEvents::emitEvent(std::int32_t evt) {
  // The upper bound is the last enumerator, so one added after BehindTheWalls must take its place
  // here. As it stands 2 is pushed, while -1 and 3 are logged and dropped.
  if (evt < 0 || evt > static_cast<std::int32_t>(Event::BehindTheWalls)) {
    engine::Log::error("Unknown level event " + std::to_string(evt) + " on " + sceneObject().name(), this);
    return;
  }
  onEvent()->push(static_cast<Event>(evt));
}

void SoundEffectOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  // Tested before triggered is set, so a wheel entering first doesn't use up the only play.
  if (other.sceneObject().layer() != modules::code_events_vox::kBodyLayer) return;
  if (onlyOnce && triggered) return;
  triggered = true;
  playAtPosition(other.transform().position());
}

void SoundEffectOnTrigger::fields(engine::FieldVisitor& v) {
  // The base settings are visited first; without this call they would be left out.
  SoundEffectPlayer::fields(v);
  v.field("onlyOnce", onlyOnce);
  v.field("triggered", triggered);
}

void BackButton::fields(engine::FieldVisitor& v) {
  v.field("button", button);
  v.field("_buttonPressed", _buttonPressed);
  v.field("_buttonReleased", _buttonReleased);
}

void ChangeRotation::ChangeRotationOfThisObject() {
  transform().setEulerAngles({x, y, z});
}

void ChangeRotation::fields(engine::FieldVisitor& v) {
  v.field("x", x);
  v.field("y", y);
  v.field("z", z);
}

void LineRendererOffsetAnimator::update() {
  if (!lineRenderer) return;
  const float t = engine().time().time();
  // The remainder keeps the offset within one texture width, so it doesn't grow with the clock:
  // speed 0.5 at 5 seconds gives 2.5, which becomes 0.5. A negative speed gives a negative
  // remainder.
  lineRenderer->material()->setMainTextureOffset({std::fmod(speed * t, 1.0f), 1.0f});
}

void LineRendererOffsetAnimator::fields(engine::FieldVisitor& v) {
  v.field("lineRenderer", lineRenderer);
  v.field("speed", speed);
}

void registerLevelComponentsTypes() {
  // The initialiser of a local static runs once, so calling this function again registers nothing
  // twice.
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<SimpleLevelEvents>("SimpleLevelEvents");
    registerComponentType<SoundEffectOnTrigger>("SoundEffectOnTrigger");
    registerComponentType<BackButton>("BackButton");
    registerComponentType<ChangeRotation>("ChangeRotation");
    registerComponentType<LineRendererOffsetAnimator>("LineRendererOffsetAnimator");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::MiniScripts
