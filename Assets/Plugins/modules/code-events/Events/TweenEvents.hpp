#pragma once
// Code events and authored timelines, both ways: an event that drives a timeline, and a timeline element
// that runs code events when playback passes it.

#include <memory>
#include <string>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenCallback.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::modules::code_events::Events {

class CodeEventControlFunTween final : public CodeEvent {
 public:
  using FunTweenManager = com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager;
  engine::Handle<FunTweenManager> _manager;
  FunTweenManager::Action _action = FunTweenManager::Action::PlayForwards;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// A timeline element: runs `_onEvent` when playback passes it in the chosen direction (forwards by
// default).
class Callback_CodeEvent final : public com::quillbeam::WrenLib::Tween::fun_tween::SerializedTweenCallback {
 public:
  InvokeOn _invokeOn = InvokeOn::Forward;
  CodeEvents _onEvent;
  // "Code Event @ Forward".
  std::string toString() const override;
  void fields(engine::FieldVisitor& v) override;

 protected:
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenCallback> createCallback() override;
};

}  // namespace Assets::modules::code_events::Events
