#pragma once
// The editor's optional physics car template of a car definition (a BaseCar on its root).

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Cars {

class StageOptionBaseCar final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<engine::Template>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<engine::Template>>;

 public:
  using Base::Base;
  // The template when set; nullptr otherwise.
  engine::Template* get() const {
    const auto v = value();
    return v.isSome() ? v.get().get() : nullptr;
  }
};

}  // namespace Assets::Code::Cars
