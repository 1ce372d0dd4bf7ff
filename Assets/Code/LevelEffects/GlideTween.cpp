/*
 * Steps a linear progress through its loops and writes the result to one property of an object.
 * GlideAnimation::play reads the property's present value and builds a setter around it, which the
 * tween then calls as it advances. The component's update and fixedUpdate both test the flag
 * stored on the tween, so just one of them drives it. The component holds on to a finished tween,
 * and a later enable therefore starts no second one.
 */
#include "Assets/Code/LevelEffects/GlideTween.hpp"

#include <algorithm>
#include <array>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::LevelEffects {

GlideTween::GlideTween(float duration, std::int32_t loops, bool yoyo, Setter apply)
    : duration_(duration), loops_(loops), yoyo_(yoyo), apply_(std::move(apply)) {}

void GlideTween::advance(float dt) {
  if (!isActive()) return;
  elapsed_ += dt;
  // A zero-length tween ends on its first step.
  while (duration_ <= 0 || elapsed_ >= duration_) {
    // From here loop_ counts finished passes. One long step may end several: with duration 1,
    // three loops and a first step of 2.5, two passes end and 0.5 seconds remain for the third.
    ++loop_;
    // A count of 0, or one below -1, runs as a single loop.
    const bool last = loops_ != LOOPS_FOREVER && loop_ >= std::max<std::int32_t>(loops_, 1);
    if (last || duration_ <= 0) {
      // After an even number of passes a yoyo tween rests at its start: two loops end at 0, three
      // at 1.
      const bool backwards = yoyo_ && (loop_ % 2 == 0);
      if (apply_) apply_(backwards ? 0.0f : 1.0f);
      // Set before the callback, so isActive is already false inside it.
      complete_ = true;
      if (onComplete) onComplete();
      return;
    }
    elapsed_ -= duration_;
  }
  const float t = elapsed_ / duration_;
  // Here loop_ is the index of the running pass, starting at 0, so the odd passes run back.
  const bool backwards = yoyo_ && (loop_ % 2 == 1);
  if (apply_) apply_(backwards ? 1.0f - t : t);
}

namespace {
constexpr std::array<engine::EnumEntry, 4> kProperties{
    {{"LocalPosition", 0}, {"LocalEulerAngles", 1}, {"LocalScale", 2}, {"SpriteColor", 3}}};
}

std::span<const engine::EnumEntry> enumEntries(GlideAnimation::Property) {
  return kProperties;
}

com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<GlideTween>> GlideAnimation::tween() const {
  if (tween_ && !tween_->isKilled())
    return com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<GlideTween>>(tween_);
  return {};
}

void GlideAnimation::play() {
  if (tween_) tween_->kill();
  // tween() shares the tween out, so it can outlive this component; the setters therefore hold a
  // handle and test it at each step.
  engine::Handle<GlideAnimation> self(*this);
  GlideTween::Setter apply;
  const engine::Vector3 end{to.x, to.y, to.z};
  switch (property) {
    case Property::LocalPosition: {
      const engine::Vector3 from = transform().localPosition();
      apply = [self, from, end](float t) {
        if (auto* s = self.get())
          s->transform().setLocalPosition(engine::Vector3::lerpUnclamped(from, end, t));
      };
      break;
    }
    case Property::LocalEulerAngles: {
      // The angles are blended as plain numbers: going from 350 to 10 passes through 180, not
      // through 0.
      const engine::Vector3 from = transform().localEulerAngles();
      apply = [self, from, end](float t) {
        if (auto* s = self.get())
          s->transform().setLocalEulerAngles(engine::Vector3::lerpUnclamped(from, end, t));
      };
      break;
    }
    case Property::LocalScale: {
      const engine::Vector3 from = transform().localScale();
      apply = [self, from, end](float t) {
        if (auto* s = self.get()) s->transform().setLocalScale(engine::Vector3::lerpUnclamped(from, end, t));
      };
      break;
    }
    case Property::SpriteColor: {
      auto* sprite = getComponent<engine::SpriteRenderer>();
      const engine::Color from = sprite ? sprite->color : engine::Color{1, 1, 1, 1};
      const engine::Color endColor{to.x, to.y, to.z, to.w};
      apply = [self, from, endColor](float t) {
        if (auto* s = self.get())
          if (auto* r = s->getComponent<engine::SpriteRenderer>())
            r->color = engine::Color::lerpUnclamped(from, endColor, t);
      };
      break;
    }
  }
  tween_ = std::make_shared<GlideTween>(duration, loops, yoyo, std::move(apply));
  // Copied once per play; changing the component's flag later does not move a tween that already
  // exists.
  tween_->updateInFixedUpdate = updateInFixedUpdate;
}

void GlideAnimation::onEnable() {
  if (autoplay && !tween_) play();
}

void GlideAnimation::update() {
  if (tween_ && !tween_->updateInFixedUpdate) tween_->advance(engine().time().deltaTime());
}

void GlideAnimation::fixedUpdate() {
  if (tween_ && tween_->updateInFixedUpdate) tween_->advance(engine().time().fixedDeltaTime());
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
