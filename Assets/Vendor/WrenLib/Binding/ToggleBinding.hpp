// ToggleBinding: shows one of two scene objects (for example the bought and not-bought faces of a button).
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace com::quillbeam::WrenLib::Binding {

class ToggleBinding : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> whenEnabled;
  engine::Handle<engine::SceneObject> whenDisabled;

  // true: whenEnabled active and whenDisabled inactive; false the reverse. An empty one is skipped.
  virtual void setEnabled(bool enabled);
  // The click stream of this component's own object (a click forwarder is added when it has none).
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> uiClick();

  void fields(engine::FieldVisitor& v) override {
    v.field("whenEnabled", whenEnabled);
    v.field("whenDisabled", whenDisabled);
  }
};

}  // namespace com::quillbeam::WrenLib::Binding
