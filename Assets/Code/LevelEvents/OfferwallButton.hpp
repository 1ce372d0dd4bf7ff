#pragma once
// The offerwall button of the menus and the level run: invisible until its owner shows its image, it
// reports each click while visible; and the two places it sits in, under the menus or the run's HUD.

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::Bindings {

class OfferwallButton final : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> button;
  engine::Handle<engine::Image> image;

  void awake() override;
  // `analytics` must outlive the button's object; the click subscription ends with that object.
  void init(const com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<engine::Texture2D>>&
                replacementTexture,
            com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics);
  void fields(engine::FieldVisitor& v) override;
};

class OfferwallButtonPositions final : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> _normalPosition;
  engine::Handle<engine::RectTransform> _playScreenPosition;
  engine::Handle<OfferwallButton> _button;

  engine::RectTransform* normalPosition() const { return _normalPosition.get(); }
  engine::RectTransform* playScreenPosition() const { return _playScreenPosition.get(); }
  OfferwallButton* button() const { return _button.get(); }
  // Moves the button under the run's place or the menus' place; it keeps its local placement.
  void setPosition(bool inPlayScreen);
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::Screens::Bindings
