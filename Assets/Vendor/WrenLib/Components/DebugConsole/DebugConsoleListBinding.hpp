// DebugConsoleListBinding: one list of the console (its groups or a group's commands): a label, a filter
// field with its clear button, and the object the list's buttons are placed under.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class DebugConsoleListBinding : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  engine::Handle<engine::InputField> filterInput;
  engine::Handle<engine::Button> clearFilterButton;
  engine::Handle<engine::SceneObject> holder;

  void fields(engine::FieldVisitor& v) override {
    v.field("label", label);
    v.field("filterInput", filterInput);
    v.field("clearFilterButton", clearFilterButton);
    v.field("holder", holder);
  }
};

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
