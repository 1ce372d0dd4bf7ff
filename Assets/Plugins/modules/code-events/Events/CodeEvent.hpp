#pragma once
// Code events: one designer-placed action each, run from arrays held by triggers, other code events,
// cars and props. Everything that runs code events goes through CodeEventExts::invoke.
//
// Arrays hold handles to events that may sit on any object of the scene; a destroyed entry is skipped
// with a warning. Runs nest directly (an event may run arrays); a nesting deeper than kMaxDepth is
// refused with an error instead of overflowing the stack on a cycle.

#include <vector>

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::modules::code_events::Events {

class CodeEventBase : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  // Editor reset: fills the component-typed reference fields with the object's own components.
  void Reset() override;
  void setDefaultValuesForReferences();
};

class CodeEvent : public CodeEventBase {
 public:
  virtual void onEvent() = 0;
};

class CodeEventSceneObject : public CodeEventBase {
 public:
  // `obj` is the caller's choice, normally the other object of a contact.
  virtual void onEvent(engine::SceneObject& obj) = 0;
};

using CodeEvents = std::vector<engine::Handle<CodeEvent>>;
using CodeEventsSceneObject = std::vector<engine::Handle<CodeEventSceneObject>>;

namespace CodeEventExts {
inline constexpr int kMaxDepth = 64;
void invoke(const CodeEvents& evts);
void invoke(const CodeEventsSceneObject& evts, engine::SceneObject& obj);
template <class A>
bool isSet(const std::vector<A>& evts) {
  return !evts.empty();
}
}  // namespace CodeEventExts

}  // namespace Assets::modules::code_events::Events
