#pragma once
// PausePanelBinding: the pause menu's template. It only names the menu's buttons and graphics; the HUD
// runtime wires them to resuming, restarting and going home and animates the panel.

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens {

class PausePanelBinding : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;

  engine::Handle<Click> _home;
  engine::Handle<Click> _restart;
  engine::Handle<Click> _resume;
  engine::Handle<Click> _close;  // optional: a second way to resume
  engine::Handle<engine::Image> _tint;
  engine::Handle<Click> _tintClickForwarder;
  engine::Handle<engine::Transform> _panel;

  Click& home() const { return *_home; }
  Click& restart() const { return *_restart; }
  Click& resume() const { return *_resume; }
  com::quillbeam::WrenLib::Functional::Option<Click*> close() const {
    return _close ? com::quillbeam::WrenLib::Functional::Option<Click*>(_close.get())
                  : com::quillbeam::WrenLib::Functional::Option<Click*>();
  }
  engine::Image& tint() const { return *_tint; }
  Click& tintClickForwarder() const { return *_tintClickForwarder; }
  engine::Transform& panel() const { return *_panel; }

  void fields(engine::FieldVisitor& v) override {
    v.field("_home", _home);
    v.field("_restart", _restart);
    v.field("_resume", _resume);
    v.field("_close", _close);
    v.field("_tint", _tint);
    v.field("_tintClickForwarder", _tintClickForwarder);
    v.field("_panel", _panel);
  }
};

}  // namespace Assets::Code::Screens
