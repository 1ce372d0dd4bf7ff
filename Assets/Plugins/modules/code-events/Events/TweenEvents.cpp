/*
 * Connects code events with tween timelines in both directions. One event passes its configured
 * action to a timeline manager and does nothing without one. The timeline element builds a
 * callback that checks the playback event against its chosen direction before running its code
 * events.
 */
#include "Assets/Plugins/modules/code-events/Events/TweenEvents.hpp"

namespace Assets::modules::code_events::Events {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

void CodeEventControlFunTween::onEvent() {
  if (_manager) _manager->run(_action);
}
void CodeEventControlFunTween::fields(engine::FieldVisitor& v) {
  v.field("_manager", _manager);
  v.field("_action", _action, FT::enumEntries(_action));
}

std::string Callback_CodeEvent::toString() const {
  return "Code Event @ " + FT::toString(_invokeOn);
}

void Callback_CodeEvent::fields(engine::FieldVisitor& v) {
  v.field("_invokeOn", _invokeOn, FT::enumEntries(_invokeOn));
  v.field("_onEvent", _onEvent);
}

std::shared_ptr<FT::TweenCallback> Callback_CodeEvent::createCallback() {
  // The handle, not `this`: a timeline built from this element may outlive it.
  engine::Handle<Callback_CodeEvent> self(this);
  return std::make_shared<FT::TweenCallback>([self](const FT::TweenCallback::Event& e) {
    auto* c = self.get();
    // The direction is read at each playback event, so changing it after the callback was built
    // still takes effect.
    if (c != nullptr && shouldInvoke(c->_invokeOn, e)) CodeEventExts::invoke(c->_onEvent);
  });
}

}  // namespace Assets::modules::code_events::Events
