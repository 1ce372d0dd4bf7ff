/*
 * Drives skeletal animations from events, from motion and from tweens. Events set an animation
 * name or rebuild the skeleton with a randomly drawn skin, and both skin events share one helper
 * for that. A per-frame component turns the object's speed into a time scale and keeps the
 * previous position between updates. The two tweeners hand their base a getter and a setter that
 * reach the animation through its handle.
 */
#include "Assets/Plugins/modules/code-events/Events/RigEvents.hpp"

#include <algorithm>

#include "Assets/Plugins/modules/code-events/Events/EventFields.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace Assets::modules::code_events::Events {

namespace {
namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
using RigH = engine::Handle<engine::SkeletonAnimation>;

// Resets before fetching the skeleton, so the skin goes on the new one and not on the one being
// replaced. A missing skeleton or an unknown skin is logged, but by then the reset has already
// happened.
void freshSkeletonWithSkin(engine::SkeletonAnimation& a, const std::string& skin,
                           const engine::Object* context) {
  a.resetSkeleton();
  engine::Skeleton* s = a.skeleton();
  if (s == nullptr) {
    engine::Log::error(
        a.sceneObject().name() + ": the skeletal animation has no rig to put skin [" + skin + "] on",
        context);
    return;
  }
  if (!s->setSkin(skin))
    engine::Log::error("Skin [" + skin + "] not found on " + a.sceneObject().name(), context);
}

// Needs a count above zero: both callers return early on an empty list and use the result directly
// as an index.
std::size_t randomIndex(std::size_t count) {
  return static_cast<std::size_t>(engine::Random::global().range(0, static_cast<std::int32_t>(count)));
}
}  // namespace

void CodeEventRigAnimationName::onEvent() {
  if (rigAnimation) rigAnimation->setAnimationName(animationName);
}
void CodeEventRigAnimationName::fields(engine::FieldVisitor& v) {
  v.field("rigAnimation", rigAnimation);
  v.field("animationName", animationName);
}

void CodeEventRigAnimationRandomSkin::onEvent() {
  if (!rigAnimation || skins.empty()) return;
  freshSkeletonWithSkin(*rigAnimation, skins[randomIndex(skins.size())].name, this);
}
void CodeEventRigAnimationRandomSkin::fields(engine::FieldVisitor& v) {
  v.field("rigAnimation", rigAnimation);
  v.field("skins", skins);
}

void RigCustomRandomSkin::onEvent() {
  if (!skeletonAnimation || skinNames.empty()) return;
  freshSkeletonWithSkin(*skeletonAnimation, skinNames[randomIndex(skinNames.size())].name, this);
}
void RigCustomRandomSkin::fields(engine::FieldVisitor& v) {
  v.field("skeletonAnimation", skeletonAnimation);
  v.field("skinNames", skinNames);
}

void RigTimeScaleBasedOnTransformSpeed::update() {
  const engine::Vector3 now = transform().position();
  const float dt = engine().time().deltaTime();
  // A frame with no elapsed time would divide by zero, so the scale is left as it was. With the
  // default range and multiplier, moving 0.3 units in 0.2 seconds gives 1.5, while standing still
  // gives 0, which is raised to 0.5.
  if (!engine::Mathf::approximately(dt, 0) && previousPosition.isSome() && skeletonAnimation) {
    const float speed = engine::Vector3::distance(previousPosition.get(), now) / dt * timeScaleMultiplier;
    // std::clamp requires that the lower extremum does not exceed the upper one.
    skeletonAnimation->setTimeScale(std::clamp(speed, timeScaleExtremums.from(), timeScaleExtremums.to()));
  }
  // Recorded even when no scale was set, so the next distance spans a single frame.
  previousPosition = com::quillbeam::WrenLib::Functional::Option<engine::Vector3>(now);
}
void RigTimeScaleBasedOnTransformSpeed::fields(engine::FieldVisitor& v) {
  v.field("skeletonAnimation", skeletonAnimation);
  EventFields::range(v, "timeScaleExtremums", timeScaleExtremums);
  v.field("timeScaleMultiplier", timeScaleMultiplier);
}

Rig_Color::Rig_Color()
    : SerializedTweener(
          FT::Defaults::color, FT::Defaults::color, FT::TweenOps::color, FT::SerializedTweenerOps::Add::color,
          [](const RigH& a) {
            const engine::Skeleton* s = a->skeleton();
            return s ? s->color : engine::Color::white();
          },
          [](const engine::Color& c, const RigH& a, bool relative) {
            engine::Skeleton* s = a->skeleton();
            if (s == nullptr) return;
            // Relative input is added per channel, alpha included, without clamping here: red 0.75
            // plus 0.5 becomes 1.25.
            s->color = relative ? engine::Color{s->color.r + c.r, s->color.g + c.g, s->color.b + c.b,
                                                s->color.a + c.a}
                                : c;
          }) {}

Rig_TimeScale::Rig_TimeScale()
    : SerializedTweener(
          FT::Defaults::float_, FT::Defaults::float_, FT::TweenOps::float_,
          FT::SerializedTweenerOps::Add::float_, [](const RigH& a) { return a->timeScale(); },
          [](const float& t, const RigH& a, bool relative) {
            // Adds to the scale as it is at this call, so relative calls accumulate: 1 followed by
            // two calls with 0.25 gives 1.5.
            a->setTimeScale(relative ? a->timeScale() + t : t);
          }) {}

}  // namespace Assets::modules::code_events::Events
