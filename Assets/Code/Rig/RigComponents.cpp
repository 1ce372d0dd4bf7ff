/*
 * Pushes colours, a skin and an extra animation into a skeleton held by an engine component. Slot
 * tints are applied once in awake and the skin is drawn once in start, while the sprite's colour
 * is copied again on each update. The second track keeps an animation state of its own and
 * advances it from a listener on the other animation, which is removed on destruction.
 */
#include "Assets/Code/Rig/RigComponents.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace Assets::Code::Rig {

namespace {
void tintSlots(engine::SceneObject& o, const std::vector<std::string>& slots, engine::Color color) {
  auto* r = o.getComponent<engine::SkeletonRenderer>();
  if (r == nullptr || r->skeleton() == nullptr) return;
  for (const auto& name : slots) {
    if (auto* slot = r->skeleton()->findSlot(name))
      slot->color = color;
    else
      engine::Log::error("RigSlotColor: no slot \"" + name + "\"", &o);
  }
  // One rebuild after the loop covers all the slots changed; an unknown name is logged and the
  // others are still tinted.
  r->rebuildMesh();
}
}  // namespace

void RigSlotColor::awake() {
  tintSlots(sceneObject(), {targetSlot}, color);
}
void RigSlotColor::fields(engine::FieldVisitor& v) {
  v.field("targetSlot", targetSlot);
  v.field("color", color);
}

void RigMultipleSlotColor::awake() {
  tintSlots(sceneObject(), targetSlot, color);
}
void RigMultipleSlotColor::fields(engine::FieldVisitor& v) {
  v.field("targetSlot", targetSlot);
  v.field("color", color);
}

void RigRandomSkin::start() {
  auto* a = getComponent<engine::SkeletonAnimation>();
  if (a == nullptr) return;
  const auto& data = a->skeletonRenderer().skeletonData();
  const int count = data ? static_cast<int>(data->skins.size()) : 0;
  if (count < 2) {
    engine::Log::error("RigRandomSkin: the rig has no skin but its default one", this);
    return;
  }
  // The upper bound is excluded and index 0 is skipped: with 4 skins the draw gives 1, 2 or 3.
  chosen_ = engine::Random::global().range(1, count);
  // Reset first: the skin has to go on the fresh skeleton, not on the one it replaces.
  a->resetSkeleton();
  a->skeleton()->setSkin(chosen_);
}

void RigSpriteColor::update() {
  auto* r = getComponent<engine::SkeletonRenderer>();
  if (r != nullptr && r->skeleton() != nullptr && spriteToGetColorFrom)
    r->skeleton()->color = spriteToGetColorFrom->color;
}
void RigSpriteColor::fields(engine::FieldVisitor& v) {
  v.field("spriteToGetColorFrom", spriteToGetColorFrom);
}

void RigAnimationSecondTrack::start() {
  if (!animation || !animation->skeletonRenderer().skeletonData()) return;
  state_ = std::make_shared<engine::AnimationState>(animation->skeletonRenderer().skeletonData());
  state_->setAnimation(0, animationName, true);
  // The listener captures a handle, not a bare pointer, so it can tell that this component is gone
  // and do nothing.
  const engine::Handle<RigAnimationSecondTrack> self(this);
  listener_ = animation->addUpdateLocalListener([self](engine::SkeletonAnimation& s) {
    if (!self || !self->state_ || s.skeleton() == nullptr) return;
    // timeScale is read at each call, so a change takes effect at once: 0.5 with a 0.02 s frame
    // advances 0.01 s.
    self->state_->update(self->timeScale * self->engine().time().deltaTime());
    self->state_->apply(*s.skeleton());
  });
}
void RigAnimationSecondTrack::onDestroy() {
  // A listener_ of -1 means start returned before registering, so there is nothing to remove.
  if (animation && listener_ >= 0) animation->removeUpdateLocalListener(listener_);
}
void RigAnimationSecondTrack::fields(engine::FieldVisitor& v) {
  v.field("animation", animation);
  v.field("animationName", animationName);
  v.field("timeScale", timeScale);
}

}  // namespace Assets::Code::Rig
