// NextPostRenderBehaviour: on a camera's object, runs an action after the camera has rendered
// `framesLeft` more times, then removes itself. Nothing in the library adds it; it is there for callers.
#pragma once

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class NextPostRenderBehaviour final : public engine::Component {
 public:
  int framesLeft = 1;
  Act<> action;

  void init(Act<> action_, int framesLeft_) {
    action = std::move(action_);
    framesLeft = framesLeft_;
  }
  void onPostRender() override {
    // Several cameras may render in the frame in which it fired; it is gone for them.
    if (pendingDestroy()) return;
    if (framesLeft == 1) {
      if (action) action();
      destroy();
    } else {
      --framesLeft;
    }
  }
};

}  // namespace com::quillbeam::WrenLib::Concurrent
