// GamePlaceBinding: one game tile of the "more games" list: its picture from outside, the click zone, an
// optional name, the "new" badge and an optional "install" badge.
#pragma once

#include "Assets/Code/Screens/MoreGames/ImageFromWWW.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::MoreGames {

class GamePlaceBinding : public engine::Component {
 public:
  engine::Handle<ImageFromWWW> _image;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _click;
  engine::Handle<engine::Text> text;  // may be empty
  engine::Handle<engine::SceneObject> newGameBadge;
  engine::Handle<engine::SceneObject> installBadge;  // may be empty
  engine::Handle<engine::RectTransform> rect;

  ImageFromWWW* image() const { return _image.get(); }
  void fields(engine::FieldVisitor& v) override {
    v.field("_image", _image);
    v.field("_click", _click);
    v.field("text", text);
    v.field("newGameBadge", newGameBadge);
    v.field("installBadge", installBadge);
    v.field("rect", rect);
  }
};

}  // namespace Assets::Code::Screens::MoreGames
