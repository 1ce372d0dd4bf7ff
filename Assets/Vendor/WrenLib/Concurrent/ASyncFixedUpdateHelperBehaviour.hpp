// ASyncFixedUpdateHelperBehaviour: counts a delay down in physics steps, runs its action in the step that
// brings the delay to (about) zero, and then removes itself (the component, not its scene object).
#pragma once

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class ASyncFixedUpdateHelperBehaviour final : public engine::Component {
 public:
  // Seconds of game time still to wait.
  float timeLeft = 0.0f;
  Act<> act;

  void init(float timeLeft_, Act<> act_) {
    timeLeft = timeLeft_;
    act = std::move(act_);
  }
  void fixedUpdate() override;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
