#pragma once

// FreeCoinsBinding: the free-coins button placed under the start screen's holder. The screens part
// writes the coins of one rewarded ad into `coinText` and shows or hides it.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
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

}  // namespace Assets::Code::Screens::Bindings
