/*
 * Joins an AnimationState to the skeleton of a SkeletonRenderer on the same object and steps them
 * together. The renderer is looked up again on each use, and the state is replaced once the
 * renderer's data is no longer the data it was made for. The starting animation, changes by name
 * and animator motions all play on track 0.
 */
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace engine {

SkeletonRenderer& SkeletonAnimation::skeletonRenderer() {
  if (auto* r = getComponent<SkeletonRenderer>()) return *r;
  return sceneObject().addComponent<SkeletonRenderer>();
}

Skeleton* SkeletonAnimation::skeleton() {
  return skeletonRenderer().skeleton();
}

AnimationState* SkeletonAnimation::state() {
  const auto& data = skeletonRenderer().skeletonData();
  if (!data) return nullptr;
  if (!state_ || state_->data() != data) {
    // The scale is read before the old state is destroyed, so it survives a change of data; the
    // tracks do not.
    const float scale = timeScale();
    state_ = std::make_unique<AnimationState>(data);
    state_->timeScale = scale;
  }
  return state_.get();
}

void SkeletonAnimation::resetSkeleton() {
  skeletonRenderer().resetSkeleton();
}

void SkeletonAnimation::setTimeScale(float s) {
  // Kept here too, so that a scale set before any state exists reaches the state made later.
  initialTimeScale_ = s;
  if (state_) state_->timeScale = s;
}

const std::string& SkeletonAnimation::currentAnimationName() const {
  static const std::string none;
  if (!state_) return none;
  const auto e = state_->current(0);
  return e ? e->animationName() : none;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::setAnimationName(const std::string& name) {
  AnimationState* s = state();
  // state() comes first because it may replace the state, and the name must be compared with the
  // new one.
  if (s == nullptr || currentAnimationName() == name) return nullptr;
  return s->setAnimation(0, name, loop);
}

int SkeletonAnimation::addUpdateLocalListener(std::function<void(SkeletonAnimation&)> fn) {
  return localListeners_.add(std::move(fn));
}

void SkeletonAnimation::removeUpdateLocalListener(int id) {
  localListeners_.remove(id);
}

void SkeletonAnimation::advance(float dt) {
  AnimationState* s = state();
  Skeleton* sk = skeleton();
  if (s == nullptr || sk == nullptr) return;
  s->update(dt);
  // Without this reset, a bone that the current animation does not key would keep the previous
  // frame's pose.
  sk->setBonesToSetupPose();
  s->apply(*sk);
  // Bones moved by listeners still count in this frame, since world transforms follow.
  localListeners_.call(*this);
  sk->updateWorldTransform();
}

void SkeletonAnimation::awake() {
  // Called for its side effect of adding a missing renderer.
  skeletonRenderer();
}

void SkeletonAnimation::start() {
  // The update of this same frame poses the skeleton.
  if (!animationName.empty() && currentAnimationName().empty()) setAnimationName(animationName);
}

void SkeletonAnimation::update() {
  advance(engine().time().deltaTime());
}

void SkeletonAnimation::playMotion(const std::string& motion, bool loopMotion, float fadeSeconds) {
  AnimationState* s = state();
  if (s == nullptr || motion.empty()) return;
  // Unlike setAnimationName, this sets the animation even if it is already current.
  s->setAnimation(0, motion, loopMotion, fadeSeconds);
}

void SkeletonAnimation::fields(FieldVisitor& v) {
  v.field("animationName", animationName);
  v.field("loop", loop);
  // The live value may sit in the state, so a local copy is visited and written back through the
  // setter.
  float scale = timeScale();
  v.field("timeScale", scale);
  if (v.reading()) setTimeScale(scale);
}

void registerSkeletonTypes() {
  // The static's initializer runs on the first call only; the registrations after it run on each
  // call.
  static const bool once = [] {
    registerDataAssetType<SkeletonData>("SkeletonData");
    return true;
  }();
  (void)once;
  registerAnimationTypes();
  registerComponentType<SkeletonRenderer>("SkeletonRenderer");
  registerComponentType<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace engine
