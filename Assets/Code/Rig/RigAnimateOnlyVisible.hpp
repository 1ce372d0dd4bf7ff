#pragma once
// Skeletons that animate only while seen: the skeleton animation of the object runs in frames in which some
// camera drew the object and stops one late frame after it left every camera.

#include "engine/core/Component.hpp"
#include "engine/render/Renderer.hpp"

namespace Assets::Code::Rig {

class RigAnimateOnlyVisible final : public engine::Component, public engine::WillRenderObjectListener {
 public:
  void onWillRenderObject(engine::Camera& camera) override;
  void lateUpdate() override;
  // Whether a camera drew the object since the last late frame (set at first, so a skeleton that starts
  // unseen animates for one frame).
  bool render = true;
};

}  // namespace Assets::Code::Rig
