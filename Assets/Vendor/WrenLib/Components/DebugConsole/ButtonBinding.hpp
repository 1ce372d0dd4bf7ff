// ButtonBinding: a button of the console template with its label.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class ButtonBinding : public engine::Component {
 public:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Text> text;

  void fields(engine::FieldVisitor& v) override {
    v.field("button", button);
    v.field("text", text);
  }
};

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
