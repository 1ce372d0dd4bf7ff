// SerializedTweenCallback: base of authored callbacks, zero-length timeline entries. The run-time callback
// is built on first use with createCallback and kept until `invalidate`.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenTimelineElement.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class SerializedTweenCallback : public SerializedTweenTimelineElement {
 public:
  enum class InvokeOn : std::uint8_t { Both = 0, Forward = 1, Backward = 2 };

  const std::shared_ptr<TweenCallback>& callback();
  float duration() override { return 0.0f; }
  std::vector<std::shared_ptr<TweenTimelineElement>> elements() override { return {callback()}; }
  void invalidate() override { _callback.reset(); }

 protected:
  virtual std::shared_ptr<TweenCallback> createCallback() = 0;
  // Whether an event of that direction passes the filter. Throws std::invalid_argument for an unknown value.
  static bool shouldInvoke(InvokeOn on, const TweenCallback::Event& evt);

 private:
  std::shared_ptr<TweenCallback> _callback;
};

std::span<const engine::EnumEntry> enumEntries(SerializedTweenCallback::InvokeOn);
std::string toString(SerializedTweenCallback::InvokeOn on);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
