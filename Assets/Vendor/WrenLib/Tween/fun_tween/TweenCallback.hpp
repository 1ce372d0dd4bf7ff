// TweenCallback: a zero-length timeline element that runs an action each time a move of its timeline
// passes it, telling the action the direction of that move.
#pragma once

#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TweenCallback final : public TweenTimelineElement {
 public:
  struct Event {
    bool playingForwards;
    WREN_RECORD(Event, playingForwards)
  };

  explicit TweenCallback(Act<const Event&> callback) : callback(std::move(callback)) {}

  const Act<const Event&> callback;

  float duration() const override { return 0.0f; }
  bool setRelativeTimePassed(float, float, bool playingForwards, bool) override {
    callback(Event{playingForwards});
    return true;
  }
  bool asApplyStateAt(IApplyStateAt*& applier) override {
    applier = nullptr;
    return false;
  }
  std::string toString() const override { return "TweenCallback"; }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
