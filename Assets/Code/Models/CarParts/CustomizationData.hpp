#pragma once

// The customisation setup of an edition (CustomizationData: the customisation screen and every
// customisable part, through CarCustomizationPrefabs), held by the edition data as an optional field; and
// the optional colour a car's part placement gives its default part.

#include <string>

#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Cars {

class StageOptionColorData final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<ColorData>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<ColorData>>;

 public:
  using Base::Base;
  // The colour as a plain option (a set flag with no colour behind it counts as none).
  PartOption<const ColorData*> color() const {
    const auto v = value();
    return v.isSome() ? PartOption<const ColorData*>(v.get().get()) : PartOption<const ColorData*>();
  }
};

struct CustomizationData {
  engine::Handle<CarCustomizationPrefabs> _customizationPrefabs;

  CarCustomizationPrefabs* customizationPrefabs() const { return _customizationPrefabs.get(); }
  void fields(engine::FieldVisitor& v) { v.field("_customizationPrefabs", _customizationPrefabs); }
  friend bool operator==(const CustomizationData&, const CustomizationData&) = default;
};
// "CustomizationData(customizationPrefabs: <name or None>)"
std::string toString(const CustomizationData& d);

class StageOptionCustomizationData final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<CustomizationData> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<CustomizationData>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::Cars
