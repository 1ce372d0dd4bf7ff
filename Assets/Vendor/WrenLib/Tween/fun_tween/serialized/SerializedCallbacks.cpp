/*
 * Turns authored callbacks and references to other timelines into run-time timeline elements. Both
 * are resolved on first request and kept until invalidated. A stage event checks the playing
 * direction before it fires, while a reference takes its length and its single element from the
 * timeline component it points at.
 */
#include <array>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Callback_StageEvent.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/TimelineReference.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using InvokeOn = SerializedTweenCallback::InvokeOn;

std::span<const engine::EnumEntry> enumEntries(InvokeOn) {
  static constexpr std::array<engine::EnumEntry, 3> kEntries{{{"Both", 0}, {"Forward", 1}, {"Backward", 2}}};
  return kEntries;
}

std::string toString(InvokeOn on) {
  for (const auto& e : enumEntries(on)) {
    if (e.value == static_cast<std::int64_t>(on)) return e.name;
  }
  return std::to_string(static_cast<int>(on));
}

const std::shared_ptr<TweenCallback>& SerializedTweenCallback::callback() {
  if (!_callback) _callback = createCallback();
  return _callback;
}

bool SerializedTweenCallback::shouldInvoke(InvokeOn on, const TweenCallback::Event& evt) {
  switch (on) {
    case InvokeOn::Both:
      return true;
    case InvokeOn::Forward:
      return evt.playingForwards;
    case InvokeOn::Backward:
      return !evt.playingForwards;
  }
  throw std::invalid_argument("Unknown value for InvokeOn: " + std::to_string(static_cast<int>(on)));
}

std::string Callback_StageEvent::toString() const {
  return "Stage Event @ " + fun_tween::toString(_invokeOn);
}

std::shared_ptr<TweenCallback> Callback_StageEvent::createCallback() {
  // The handle, not `this`: the callback may outlive the component on a timeline built from it.
  engine::Handle<Callback_StageEvent> self(this);
  // The filter is read at each event, so a changed _invokeOn takes effect without a rebuild. Once
  // the component is gone, the callback does nothing.
  return std::make_shared<TweenCallback>([self](const TweenCallback::Event& e) {
    auto* c = self.get();
    if (c && shouldInvoke(c->_invokeOn, e)) c->_onEvent.invoke();
  });
}

FunTweenTimeline& TimelineReference::referenced() const {
  FunTweenTimeline* t = _timeline.get();
  if (!t) throw std::logic_error("TimelineReference '" + name() + "' refers to no timeline");
  return *t;
}

float TimelineReference::duration() {
  return referenced().timeline().timeline()->duration();
}

std::vector<std::shared_ptr<TweenTimelineElement>> TimelineReference::elements() {
  // An empty list means not yet fetched. A missing reference throws before anything is stored, so
  // a later call tries again.
  if (_elements.empty()) _elements.push_back(referenced().timeline().timeline());
  return _elements;
}

// Clearing the list alone would not be enough, since the referenced timeline keeps its own built
// copy. A missing reference is tolerated here, unlike in duration and elements.
void TimelineReference::invalidate() {
  _elements.clear();
  if (auto* t = _timeline.get()) t->invalidate();
}

ENGINE_COMPONENT(FunTweenTimeline);
ENGINE_COMPONENT(TimelineReference);
ENGINE_COMPONENT(Callback_StageEvent);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
