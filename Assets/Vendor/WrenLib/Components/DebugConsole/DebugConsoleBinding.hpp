// DebugConsoleBinding: the root component of the console template. The console only reads these fields;
// the minimise button and container are for the template's own use.
#pragma once

#include "Assets/Vendor/WrenLib/Components/DebugConsole/ButtonBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DebugConsoleListBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/VerticalLayoutLogEntry.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/DynamicVerticalLayout.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class DebugConsoleBinding : public engine::Component {
 public:
  engine::Handle<DebugConsoleListBinding> commandGroups;
  engine::Handle<DebugConsoleListBinding> commands;
  engine::Handle<engine::Text> commandGroupLabel;
  engine::Handle<ButtonBinding> buttonPrefab;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<ui::UIClickForwarder> _minimizeButton;
  engine::Handle<engine::SceneObject> _minimizableObjectsContainer;
  engine::Handle<ui::DynamicVerticalLayout> dynamicLayout;
  // The template of a log line (kept inactive inside the console template).
  engine::Handle<VerticalLayoutLogEntry> logEntry;

  ui::UIClickForwarder* minimizeButton() const { return _minimizeButton.get(); }
  engine::SceneObject* minimizableObjectsContainer() const { return _minimizableObjectsContainer.get(); }
  // The width of the log view's mask, in canvas units (0 without one).
  float lineWidth() const;

  void fields(engine::FieldVisitor& v) override {
    v.field("commandGroups", commandGroups);
    v.field("commands", commands);
    v.field("commandGroupLabel", commandGroupLabel);
    v.field("buttonPrefab", buttonPrefab);
    v.field("closeButton", closeButton);
    v.field("_minimizeButton", _minimizeButton);
    v.field("_minimizableObjectsContainer", _minimizableObjectsContainer);
    v.field("dynamicLayout", dynamicLayout);
    v.field("logEntry", logEntry);
  }
};

// Registers the console template's component types by name (once).
void registerDebugConsoleTypes();

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
