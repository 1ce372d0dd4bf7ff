/*
 * Builds one library tween from the fields and ties it to the component's life. play() discards
 * the old tween, takes the current value as the start and makes a new one, which runs at once or
 * waits for the component to be enabled. `pausedByDisable_` links the callbacks: it marks a tween
 * that onEnable() has to resume.
 */
#include "Assets/Code/LevelEffects/GlideAnimation.hpp"

#include <algorithm>
#include <array>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::LevelEffects {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
using com::quillbeam::WrenLib::Functional::Option;

namespace {
constexpr std::array<engine::EnumEntry, 4> kProperties{
    {{"LocalPosition", 0}, {"LocalEulerAngles", 1}, {"LocalScale", 2}, {"SpriteColor", 3}}};
}

std::span<const engine::EnumEntry> enumEntries(GlideAnimation::Property) {
  return kProperties;
}

Option<std::shared_ptr<GlideAnimation::Tween>> GlideAnimation::tween() const {
  if (tween_) return Option<std::shared_ptr<Tween>>(tween_);
  return {};
}

bool GlideAnimation::running() const {
  auto* runner = FT::TweenManagerRunner::existing();
  // A set `tween_` doesn't mean a running one, as the pointer is kept after the end. The test is
  // membership in the runner's set for the tween's own time; without a runner nothing runs.
  return tween_ && runner && runner->lookupSet(tween_->time).contains(*tween_);
}

void GlideAnimation::play() {
  if (tween_) tween_->stop();
  // Cleared up front, so an early return below leaves tween() empty and the next onEnable() can
  // try autoplay again.
  tween_.reset();
  pausedByDisable_ = false;
  const engine::Vector3 end{to.x, to.y, to.z};
  const engine::Handle<engine::Transform> t(transform());
  std::shared_ptr<FT::TweenTimelineElement> tweener;
  switch (property) {
    case Property::LocalPosition:
      tweener =
          FT::Tweener<>::tweenLocalPosition(t, transform().localPosition(), end, FT::Eases::linear, duration);
      break;
    case Property::LocalEulerAngles:
      tweener = FT::Tweener<>::tweenLocalRotation(t, transform().localEulerAngles(), end, FT::Eases::linear,
                                                  duration);
      break;
    case Property::LocalScale:
      tweener = FT::Tweener<>::tweenScale(t, transform().localScale(), end, FT::Eases::linear, duration);
      break;
    case Property::SpriteColor: {
      auto* sprite = getComponent<engine::SpriteRenderer>();
      if (!sprite) return;  // nothing to colour
      tweener = FT::Tweener<>::a(
          FT::TweenOps::tween(FT::TweenOps::color, sprite->color, engine::Color{to.x, to.y, to.z, to.w},
                              false, FT::Eases::linear, duration),
          engine::Handle<engine::SpriteRenderer>(*sprite), FT::TweenMutators::spriteRendererColor);
      break;
    }
  }
  // Still null when `property` holds a value outside the four enumerators, since the switch has no
  // default.
  if (!tweener) return;
  // A tween without length ends on its first step, whatever its loops.
  using Loop = Tween::Loop;
  // Zero and negative counts need no check here: -2 would become 4294967294, but the next
  // statement uses a single pass for any count up to 1 other than -1.
  const auto times = loops == LOOPS_FOREVER ? Loop::TIMES_FOREVER : static_cast<std::uint32_t>(loops);
  const Loop loop = duration <= 0 || (loops != LOOPS_FOREVER && loops <= 1)
                        ? Loop::single()
                        : Loop(times, yoyo ? Loop::Mode::YoYo : Loop::Mode::Normal);
  // Stopped on destruction, so a destroyed target is never met: no need to stop on one.
  tween_ = Tween::create(FT::TweenTimeline::single(tweener),
                         updateInFixedUpdate ? FT::TweenTime::OnFixedUpdate : FT::TweenTime::OnUpdate, loop,
                         "GlideAnimation on " + sceneObject().name(), false);
  // While disabled the new tween is only marked, so the next onEnable() starts it through
  // resume().
  if (isActiveAndEnabled()) {
    tween_->play();
  } else {
    pausedByDisable_ = true;
  }
}

void GlideAnimation::runTweenInPhysicsStep() {
  // movedTo() returns the tween to use from now on, so the pointer is replaced.
  // `updateInFixedUpdate` stays as it is, and the next play() chooses the time from it again.
  if (tween_ && tween_->time != FT::TweenTime::OnFixedUpdate)
    tween_ = tween_->movedTo(FT::TweenTime::OnFixedUpdate);
}

void GlideAnimation::onEnable() {
  // Autoplay acts only while no tween exists; enabling again doesn't restart one that has ended.
  if (!tween_) {
    if (autoplay) play();
  } else if (pausedByDisable_) {
    pausedByDisable_ = false;
    tween_->resume();
  }
}

void GlideAnimation::onDisable() {
  // A tween that isn't running is not marked, so enabling won't revive it. One made by play()
  // while disabled keeps the mark it already has.
  if (!running()) return;
  tween_->stop();
  pausedByDisable_ = true;
}

void GlideAnimation::onDestroy() {
  if (tween_) tween_->stop();
  // Keeps a later onEnable() from resuming the stopped tween.
  pausedByDisable_ = false;
}

void GlideAnimation::fields(engine::FieldVisitor& v) {
  v.field("property", property);
  v.field("to", to);
  v.field("duration", duration);
  v.field("loops", loops);
  v.field("yoyo", yoyo);
  v.field("updateInFixedUpdate", updateInFixedUpdate);
  v.field("autoplay", autoplay);
}

}  // namespace Assets::Code::LevelEffects
