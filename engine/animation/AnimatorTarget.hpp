#pragma once
// What an Animator drives: a component on the same object that plays the motion of the animator's current
// state (a skeleton animation, for example). The animator finds it when it starts.
#include <string>

namespace engine {

class AnimatorTarget {
 public:
  virtual ~AnimatorTarget() = default;
  // The animator entered a state whose motion is `motion`; fade to it over `fadeSeconds`.
  virtual void playMotion(const std::string& motion, bool loop, float fadeSeconds) = 0;
  // The speed of the motion: the state's speed times its speed parameter, when it has one.
  virtual void setMotionSpeed(float speed) = 0;
};

}  // namespace engine
