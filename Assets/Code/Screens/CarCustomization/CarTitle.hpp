/*
 * Pairs a title's text with its gradient as engine handles that can be visited as fields, compared
 * and printed, and wraps the pair as an optional stage value.
 */
#pragma once
// The car's name over the customisation screen: a text and the two-colour gradient that fades it in.

#include <string>

#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/detail/ObjectText.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::CarCustomization {

struct CarTitle {
  engine::Handle<engine::Text> _text;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::GradientSimple> _gradient;

  // Both getters return what the handle resolves to at the moment of the call, so check for null
  // and fetch again rather than keep the pointer.
  engine::Text* text() const { return _text.get(); }
  com::quillbeam::WrenLib::Components::ui::GradientSimple* gradient() const { return _gradient.get(); }

  void fields(engine::FieldVisitor& v) {
    v.field("_text", _text);
    v.field("_gradient", _gradient);
  }
  // Memberwise: titles are equal when both handles compare equal; the displayed string and the
  // gradient's colours are not looked at here.
  friend bool operator==(const CarTitle&, const CarTitle&) = default;
  friend std::string toString(const CarTitle& t) {
    namespace D = com::quillbeam::WrenLib::stage_serialization::detail;
    return "CarTitle(_text: " + D::objectText(t._text) + ", _gradient: " + D::objectText(t._gradient) + ")";
  }
};

// The screen may have no title.
class CarTitleOpt final : public com::quillbeam::WrenLib::stage_serialization::StageOption<CarTitle> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<CarTitle>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::Screens::CarCustomization
