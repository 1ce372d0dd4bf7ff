#pragma once

// FreeCoinsBinding: the free-coins button placed under the start screen's holder. The screens part
// writes the coins of one rewarded ad into `coinText` and shows or hides it.

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Bindings {

class FreeCoinsBinding : public engine::Component {
 public:
  engine::Handle<engine::Text> _coinText;
  engine::Handle<engine::Image> _image;

  engine::Text* coinText() const { return _coinText.get(); }
  engine::Image* image() const { return _image.get(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("_coinText", _coinText);
    v.field("_image", _image);
  }
};

// The button's template, a FreeCoinsBinding at its root, and the edition's optional choice of one.
using FreeCoinsBindingPrefab = engine::Handle<engine::Template>;
using StageOptionFreeCoinsBinding =
    com::quillbeam::WrenLib::stage_serialization::StageOption<FreeCoinsBindingPrefab>;

}  // namespace Assets::Code::Screens::Bindings
