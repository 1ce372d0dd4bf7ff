// Callback_StageEvent: an authored callback that invokes an engine event when the timeline passes it in
// the chosen direction. The event's listeners are added in code (the engine's events are not data).
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenCallback.hpp"
#include "engine/ui/UIEvent.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Callback_StageEvent : public SerializedTweenCallback {
 public:
  InvokeOn _invokeOn = InvokeOn::Forward;
  engine::UIEvent<> _onEvent;

  // "Stage Event @ Forward".
  std::string toString() const override;
  void fields(engine::FieldVisitor& v) override { v.field("_invokeOn", _invokeOn, enumEntries(_invokeOn)); }

 protected:
  std::shared_ptr<TweenCallback> createCallback() override;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
