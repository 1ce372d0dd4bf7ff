#pragma once
// StandardPlayUIBase: the template base of every HUD that drives a car with a go button, and its runtime
// `Init`, where the HUD's car input is made: a reactive combination of the go-held flag, the back-held
// flag and the tilt, written into the HUD's input whenever one of them changes.
//
// Go: the go picture and the go zone, gamepad `rightTrigger`, `a`, `upKey`; the go zone held is also
// polled, so a finger already on it when the group becomes Enabled starts the car on the next frame.
// Back: the optional back button, gamepad `b`, `downKey`. Tilt: the optional tilt pair (DualButtonModule);
// with the settings' accelerometer choice on, tilting the device tilts the car too (the buttons win while
// held): turning the phone like a steering wheel, its right side down tilts forward, full at 30 degrees.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/PlayUI/DualButtonModule.hpp"
#include "Assets/Code/Screens/PlayUI/HealthBinding.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIInit.hpp"
#include "Assets/Code/UI/UIDownUp.hpp"
#include "Assets/MiniScripts/LevelComponents.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Color.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens {

class StandardPlayUIBase : public PlayUI {
 public:
  using HealthBindingState = PlayUISeam::HealthBindingState;

  // The optional back (reverse) button.
  struct BackButtonBinding {
    engine::Handle<MiniScripts::BackButton> _backButton;
    MiniScripts::BackButton& backButton() const { return *_backButton; }
    void enable() const {
      if (_backButton) _backButton->sceneObject().setActive(true);
    }
    void fields(engine::FieldVisitor& v) { v.field("_backButton", _backButton); }
    friend bool operator==(const BackButtonBinding& a, const BackButtonBinding& b) {
      return a._backButton == b._backButton;
    }
  };
  // The editor's optional back button.
  class StageOptionBackButtonBinding final
      : public com::quillbeam::WrenLib::stage_serialization::StageOption<BackButtonBinding> {
    using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<BackButtonBinding>;

   public:
    using Base::Base;
  };

  // What the level run hands its HUD.
  struct StandardPlayUIBaseParameters {
    // The run's health (its health manager's current health), in worlds with hit points.
    com::quillbeam::WrenLib::Functional::Option<
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>>>
        hpOpt;
    Cars::BaseCar* car = nullptr;
    PlayUI::Init::GraphicStyleOpt graphicStyleOpt;
    PlayUI::Init::Rx<ButtonState> goEnabled, tiltEnabled, actionsEnabled;
    PlayUI::Init::Rx<HealthBindingState> healthBindingState;
    bool tiltControlsColorsBeingUsed = false;
    engine::Color tiltControlsColor{1, 1, 1, 1};
    Factories::DialogFactory* dialogFactory = nullptr;
  };

  engine::Handle<engine::Transform> uIPosition;
  StageOptionHealthBinding healthBinding;
  // Optional: without a back button set, the HUD never reverses.
  StageOptionBackButtonBinding backButtonOpt;
  // Counts the fingers on it: lifting one of two keeps the car going.
  engine::Handle<UI::UIDownUp> goZone;
  engine::Handle<engine::Image> _goButtonImage;
  engine::Handle<engine::SceneObject> _goButtonImageGO;
  std::vector<engine::Handle<engine::Image>> goControllerImages;
  DualButtonOption tiltPrefab;
  modules::code_events::Events::CodeEvents goPressed, goReleased;

  engine::Image& goButtonImage() const { return *_goButtonImage; }
  engine::SceneObject& goButtonImageGO() const { return *_goButtonImageGO; }

  void fields(engine::FieldVisitor& v) override { standardBaseFields(v); }

  class Init;

 protected:
  void standardBaseFields(engine::FieldVisitor& v);
};

class StandardPlayUIBase::Init : public PlayUI::Init {
 public:
  Init(StandardPlayUIBase& backing, const StandardPlayUIBaseParameters& parameters,
       PausePanelBinding& pausePanel);
  ~Init() override;

  // Sets the HUD's own overrides of go, tilt, actions and the health display, in this order.
  void overrideControlsState(ButtonState go, ButtonState tilt, ButtonState actions,
                             HealthBindingState health);

  // The car's input of the moment, from the go and back buttons held and the tilt pair: what the run samples
  // once per physics step.
  Cars::CarInput carInput() const override;
  // The tilt pedals, or the device's tilt where the settings choose it.
  float tiltNow() const;
  // The input for what is held: the drive mode of go and back, and the tilt as it is.
  static Cars::CarInput carInputOf(bool goHeld, bool backHeld, float tilt) {
    return {Cars::BaseCar::driveMode(goHeld, backHeld), tilt};
  }

  const engine::Handle<StandardPlayUIBase> standardBacking;
  std::shared_ptr<PlayUIButton> go;
  std::shared_ptr<PlayUIButton> back;  // with a back button only
  com::quillbeam::WrenLib::Functional::Option<BackButtonBinding> maybeBack;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<ButtonState>> tiltActiveOverride, goActiveOverride;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<HealthBindingState>> healthBindingStateOverride;
  Rx<ButtonState> tiltActive, goActive;
  std::shared_ptr<DualButtonModule::Init> tilt;  // empty without a tilt template

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> goHeld_, backHeld_;
  Rx<bool> healthShown_;
};

using StageOptionBackButtonBinding = StandardPlayUIBase::StageOptionBackButtonBinding;
// The level run's setter of its go, tilt and action states at once (the health display follows go).
using EnableMovementControls = Act<PlayUI::ButtonState>;

}  // namespace Assets::Code::Screens
