#pragma once
// The editor's optional rocket boost of a car.

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Cars {

class RocketBoostComponent;

class RocketBoostComponentOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<RocketBoostComponent>> {
  using Base =
      com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<RocketBoostComponent>>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::Cars
