#pragma once
// Two small records that belong to cars but are held by worlds: a world's list of cars (the data asset
// "World Cars/{world prefix}") and the look of the customisation screen's background for a world.

#include <string>
#include <vector>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Cars {

class CarsGroup final : public engine::DataAsset {
 public:
  std::vector<engine::Handle<CarBinding>> _cars;
  // In list order; a world needs at least one.
  const std::vector<engine::Handle<CarBinding>>& cars() const { return _cars; }
  void fields(engine::FieldVisitor& v) override { v.field("_cars", _cars); }
};

// The garage background template of the customisation screen, when a world has one.
struct StageOptionGarageBackground {
  bool _isSome = false;
  engine::Handle<engine::Template> _value;
  com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Template>> value() const {
    return _isSome ? com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Template>>(_value)
                   : com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Template>>();
  }
  void fields(engine::FieldVisitor& v) {
    v.field("_isSome", _isSome);
    v.field("_value", _value);
  }
};

struct CustomizationBackgroundData {
  StageOptionGarageBackground _customizationScreenBackground;
  bool _showCustomizationShadow = true;

  CustomizationBackgroundData() = default;
  explicit CustomizationBackgroundData(StageOptionGarageBackground background)
      : _customizationScreenBackground(std::move(background)) {}

  com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Template>>
  customizationScreenBackground() const {
    return _customizationScreenBackground.value();
  }
  bool showCustomizationShadow() const { return _showCustomizationShadow; }

  void fields(engine::FieldVisitor& v) {
    v.field("_customizationScreenBackground", _customizationScreenBackground);
    v.field("_showCustomizationShadow", _showCustomizationShadow);
  }

  friend bool operator==(const CustomizationBackgroundData& a, const CustomizationBackgroundData& b) {
    return a.customizationScreenBackground() == b.customizationScreenBackground() &&
           a._showCustomizationShadow == b._showCustomizationShadow;
  }
  std::int32_t hashCode() const;
};
std::string toString(const CustomizationBackgroundData& d);
inline std::ostream& operator<<(std::ostream& out, const CustomizationBackgroundData& d) {
  return out << toString(d);
}

// A world's optional background; present by default, with no garage background and the shadow shown.
struct StageOptionCustomizationBackgroundData {
  bool _isSome = true;
  CustomizationBackgroundData _value;
  com::quillbeam::WrenLib::Functional::Option<CustomizationBackgroundData> value() const {
    return _isSome ? com::quillbeam::WrenLib::Functional::Option<CustomizationBackgroundData>(_value)
                   : com::quillbeam::WrenLib::Functional::Option<CustomizationBackgroundData>();
  }
  void fields(engine::FieldVisitor& v) {
    v.field("_isSome", _isSome);
    v.field("_value", _value);
  }
};

void registerCarsGroupType();

}  // namespace Assets::Code::Cars
