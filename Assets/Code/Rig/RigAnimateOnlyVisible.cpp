/*
 * Being drawn sets the flag and enables the animation; the late update disables it if the flag is
 * unset, then clears the flag for the next frame.
 */
#include "Assets/Code/Rig/RigAnimateOnlyVisible.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::Code::Rig {

void RigAnimateOnlyVisible::onWillRenderObject(engine::Camera&) {
  if (auto* a = sceneObject().getComponent<engine::SkeletonAnimation>()) a->setEnabled(true);
  render = true;
}

void RigAnimateOnlyVisible::lateUpdate() {
  if (!render)
    if (auto* a = sceneObject().getComponent<engine::SkeletonAnimation>()) a->setEnabled(false);
  render = false;
}

}  // namespace Assets::Code::Rig
