// VerticalLayoutLogEntry: the template of one line of the console's log view.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class VerticalLayoutLogEntry : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> baseTransform;
  engine::Handle<engine::Text> text;

  void fields(engine::FieldVisitor& v) override {
    v.field("baseTransform", baseTransform);
    v.field("text", text);
  }
};

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
