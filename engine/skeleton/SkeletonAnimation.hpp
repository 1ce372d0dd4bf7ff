#pragma once
// Animates the skeleton of the SkeletonRenderer on the same object (added when missing) with an
// AnimationState, every frame on scaled game time.
//
// Each update: the state advances by the frame's delta (the state's own time scale, `timeScale()`, applies
// on top), the skeleton's bones go back to the setup pose, the state is applied, then the local-pose
// listeners run (a second animation state laid over, code that moves bones) and the world transforms are
// computed. Slot colours and attachments are not reset each frame: what code sets stays until an
// animation keys it.
//
// Disabling the component stands the skeleton still (the renderer keeps drawing its last pose).
//
// Data: {"type": "SkeletonAnimation", "animationName": "idle", "loop": true, "timeScale": 1}; the skeleton
// data and skin are the renderer's fields.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorTarget.hpp"
#include "engine/animation/ListenerList.hpp"
#include "engine/core/Component.hpp"
#include "engine/skeleton/AnimationState.hpp"

namespace engine {

class Skeleton;
class SkeletonRenderer;

class SkeletonAnimation : public Component, public AnimatorTarget {
 public:
  // The animation track 0 starts with, looping when `loop`.
  std::string animationName;
  bool loop = true;

  SkeletonRenderer& skeletonRenderer();
  // The renderer's skeleton, or nullptr without data.
  Skeleton* skeleton();
  // The state, made on first use for the renderer's data; nullptr without data.
  AnimationState* state();
  // Replaces the skeleton by a fresh one of the same data; the state goes on posing the new one.
  void resetSkeleton();

  float timeScale() const { return state_ ? state_->timeScale : initialTimeScale_; }
  void setTimeScale(float s);

  // The name of track 0's current animation, or "".
  const std::string& currentAnimationName() const;
  // Plays the animation on track 0 (looping when `loop`) unless it already is track 0's current animation.
  // nullptr when it was already current or is unknown (logged).
  std::shared_ptr<TrackEntry> setAnimationName(const std::string& name);

  // Called after the state posed the local bones and before world transforms are computed.
  int addUpdateLocalListener(std::function<void(SkeletonAnimation&)> fn);
  void removeUpdateLocalListener(int id);

  // One animation step of `dt` seconds (the update hook does it with the frame's delta).
  void advance(float dt);

  void awake() override;
  void start() override;
  void update() override;
  void fields(FieldVisitor& v) override;

  // Animator motions play on track 0.
  void playMotion(const std::string& motion, bool loop, float fadeSeconds) override;
  void setMotionSpeed(float speed) override { setTimeScale(speed); }

 private:
  std::unique_ptr<AnimationState> state_;
  float initialTimeScale_ = 1.0f;
  ListenerList<std::function<void(SkeletonAnimation&)>> localListeners_;
};

// Registers the skeleton components and the "SkeletonData" asset type, and the animator's types.
void registerSkeletonTypes();

}  // namespace engine
