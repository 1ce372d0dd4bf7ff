// ImageFromWWW: a picture that comes from outside the game (a game tile of the "more games" list): a
// placeholder with a spinner over a background colour until the picture's bytes arrive, then the picture.
// There is no network in this build: whoever fetches the bytes hands them to `show`; they are decoded as a
// PNG or JPEG picture only and never used as a name, a path or anything else.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens::MoreGames {

class ImageFromWWW : public engine::Component {
 public:
  engine::Handle<engine::Image> image, loadingSpinner;
  engine::Color loadingBackgroundColor{0.93f, 0.95f, 1.0f, 1.0f};

  void fields(engine::FieldVisitor& v) override {
    v.field("image", image);
    v.field("loadingSpinner", loadingSpinner);
    v.field("loadingBackgroundColor", loadingBackgroundColor);
  }

  // The placeholder: the spinner on, the picture's place in the background colour.
  void showLoading();
  // The downloaded picture in place of the placeholder; false (the placeholder stays, the reason in `error`)
  // for bytes that are not a picture.
  bool show(std::span<const std::uint8_t> bytes, std::string& error);
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

}  // namespace Assets::Code::Screens::MoreGames
