// DialogButton: a button of the dialog template: its caption and its click stream.
#pragma once

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens {

class DialogButton : public engine::Component {
 public:
  engine::Handle<engine::Text> text;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> clickForwarder;

  void fields(engine::FieldVisitor& v) override {
    v.field("text", text);
    v.field("clickForwarder", clickForwarder);
  }
};

// A dialog button's template, by its root component: the dialog clones one per button it shows.
using DialogButtonPrefab = engine::Handle<DialogButton>;

}  // namespace Assets::Code::Screens
