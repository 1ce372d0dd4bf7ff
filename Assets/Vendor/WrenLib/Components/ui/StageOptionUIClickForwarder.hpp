// StageOptionUIClickForwarder: an optional button set in the editor (the optional close and back buttons
// of dialogs and panels).
#pragma once

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class StageOptionUIClickForwarder final
    : public stage_serialization::StageOption<engine::Handle<UIClickForwarder>> {
  using Base = stage_serialization::StageOption<engine::Handle<UIClickForwarder>>;

 public:
  using Base::Base;
  // The button when it is set and alive, else nullptr.
  UIClickForwarder* get() const {
    auto v = value();
    return v.isSome() ? v.get().get() : nullptr;
  }
};

}  // namespace com::quillbeam::WrenLib::Components::ui
