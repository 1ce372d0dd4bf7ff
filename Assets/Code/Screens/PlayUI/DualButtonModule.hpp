#pragma once
// DualButtonModule: the tilt button pair. Holding the left button tilts by +1, the right by -1, both or
// neither give 0. Gamepad left and right press the same buttons.

#include <memory>
#include <vector>

#include "Assets/Code/Screens/PlayUI/PlayUIButton.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens {

class DualButtonModule : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIDownUpForwarder> leftButton, rightButton;
  engine::Handle<engine::SceneObject> leftButtonVisual, rightButtonVisual;
  engine::Handle<engine::Image> leftImage, rightImage;
  std::vector<engine::Handle<engine::Image>> controllerTiltImages;

  void fields(engine::FieldVisitor& v) override {
    v.field("leftButton", leftButton);
    v.field("rightButton", rightButton);
    v.field("leftButtonVisual", leftButtonVisual);
    v.field("rightButtonVisual", rightButtonVisual);
    v.field("leftImage", leftImage);
    v.field("rightImage", rightImage);
    v.field("controllerTiltImages", controllerTiltImages);
  }

  class Init;
};

class DualButtonModule::Init {
 public:
  // `host` runs the buttons' polling.
  Init(engine::Component& host, DualButtonModule& backing, PlayUI::PlayUIButton::Actions leftActions,
       PlayUI::PlayUIButton::Actions rightActions, Fn<bool> isActive);
  ~Init();

  // Shows or hides both button visuals.
  void enableButtons(bool enabled);

  const engine::Handle<DualButtonModule> backing;
  std::shared_ptr<PlayUI::PlayUIButton> left, right;
  // +1 while only left is held, -1 while only right is held, else 0: read when the car's input is sampled.
  float output() const { return leftValue_->value() + rightValue_->value(); }

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<float>> leftValue_, rightValue_;
};

// The editor's optional tilt template of a HUD (a DualButtonModule on its root).
class DualButtonOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<engine::Template>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<engine::Template>>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::Screens
