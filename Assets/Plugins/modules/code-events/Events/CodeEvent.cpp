#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"

#include <string>
#include <typeinfo>

#include "Assets/Vendor/WrenLib/reflection/FieldWalker.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::code_events::Events {

namespace {

// Walks a component's editor fields and points each single component reference at the first
// component of the owner's object that the field accepts. Lists, structs and plain values are left alone.
class DefaultReferences final : public com::quillbeam::WrenLib::reflection::FieldWalker {
 public:
  explicit DefaultReferences(engine::SceneObject& owner) : owner_(owner) {}

 protected:
  void visitRef(const char*, engine::ObjectRefField& ref) override {
    // A field of the root object type is not a component type (it also takes scene objects and assets).
    if (ref.type() == typeid(engine::Object) || ref.type() == typeid(engine::SceneObject)) return;
    for (std::size_t i = 0; i < owner_.componentCount(); ++i) {
      engine::Component& c = owner_.componentAt(i);
      if (c.destroyed()) continue;
      if (ref.accepts(c)) {
        ref.set(&c);
        return;
      }
    }
  }

 private:
  engine::SceneObject& owner_;
};

thread_local int depth = 0;

struct DepthGuard {
  bool ok;
  DepthGuard() : ok(depth < CodeEventExts::kMaxDepth) {
    if (ok)
      ++depth;
    else
      engine::Log::error("Code events nest deeper than " + std::to_string(CodeEventExts::kMaxDepth) +
                         " levels (a cycle?); the run is cut here");
  }
  ~DepthGuard() {
    if (ok) --depth;
  }
};

}  // namespace

void CodeEventBase::Reset() {
  WrenComponentBehaviour::Reset();
  setDefaultValuesForReferences();
}

void CodeEventBase::setDefaultValuesForReferences() {
  DefaultReferences v(sceneObject());
  fields(v);
}

namespace CodeEventExts {

void invoke(const CodeEvents& evts) {
  if (evts.empty()) return;
  DepthGuard guard;
  if (!guard.ok) return;
  for (std::size_t i = 0; i < evts.size(); ++i) {
    CodeEvent* e = evts[i].get();
    if (e == nullptr) {
      engine::Log::warning("Code event #" + std::to_string(i) + " is unset or destroyed; skipped");
      continue;
    }
    e->onEvent();
  }
}

void invoke(const CodeEventsSceneObject& evts, engine::SceneObject& obj) {
  if (evts.empty()) return;
  DepthGuard guard;
  if (!guard.ok) return;
  engine::Handle<engine::SceneObject> target(&obj);
  for (std::size_t i = 0; i < evts.size(); ++i) {
    CodeEventSceneObject* e = evts[i].get();
    if (e == nullptr) {
      engine::Log::warning("Code event #" + std::to_string(i) + " is unset or destroyed; skipped");
      continue;
    }
    if (!target) return;  // an earlier event destroyed the object at once
    e->onEvent(*target);
  }
}

}  // namespace CodeEventExts

}  // namespace Assets::modules::code_events::Events
