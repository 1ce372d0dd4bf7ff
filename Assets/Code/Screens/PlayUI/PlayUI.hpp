#pragma once
// PlayUI: the in-level HUD. `PlayUI` is the template component every HUD variant derives from (its fields
// are set in the HUD's data file); `PlayUI::Init` is the runtime the level run builds for one run and asks
// once per physics step for the car's input.
//
// Controls come in three groups (go, tilt, actions). Each group's effective state is decided from the
// pause state, the level run's wish for the group and the HUD's own override (`decideButtonState`), and
// follows them whenever one changes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Code/Screens/PlayUI/TricksBinding.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens {

// The editor's optional trick display of a HUD.
class TricksBindingOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<TricksBinding>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<TricksBinding>>;

 public:
  using Base::Base;
};

class PlayUI : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour,
               public PlayUISeam::IPlayUITemplate {
 public:
  // The run's own states (Disabled: no input, visuals hidden; DisabledWithVisuals: no input, the go
  // picture and action objects stay visible; Enabled: input, visible).
  using ButtonState = PlayUISeam::ButtonState;
  using PauseState = PlayUISeam::PauseState;

  class PlayUIButton;
  class Init;

  // Disabled while paused or when either the run or the override says Disabled; else DisabledWithVisuals
  // when either says so; else Enabled.
  static ButtonState decideButtonState(PauseState pauseState, ButtonState fromPlayScreen,
                                       ButtonState fromOverride);

  TricksBindingOption tricksBindingOpt;  // none: the variant shows no tricks
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _pauseButton;
  std::vector<engine::Handle<engine::Image>> controllerActionImages;
  std::vector<engine::Handle<engine::SceneObject>> actionGOs;
  modules::module_sounds::SoundInfoOption soundOnPause;
  modules::module_sounds::SoundInfoOption soundOnResume;

  com::quillbeam::WrenLib::Components::ui::UIClickForwarder& pauseButton() const { return *_pauseButton; }

  void fields(engine::FieldVisitor& v) override { playUIFields(v); }
  // The run builds a HUD of this template's kind.
  PlayUISeam::PlayUIKind playUIKind() const override { return PlayUISeam::PlayUIKind::Standard; }

 protected:
  void playUIFields(engine::FieldVisitor& v);
};

// Registers the HUD's component types by name and the level run's HUD builders of each kind there is
// (done once when this library is linked in).
void registerPlayUITypes();

namespace ButtonStateExts {
// True only for Enabled.
using PlayUISeam::isEnabled;
std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isEnabled(
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<PlayUI::ButtonState>>& state);
// True for anything but Disabled.
inline bool enabledOrVisuals(PlayUI::ButtonState s) {
  return s != PlayUI::ButtonState::Disabled;
}
}  // namespace ButtonStateExts

namespace ControllerUIHelpers {
// Keeps the images enabled exactly while the state is not Disabled and a gamepad is connected; the
// subscription ends with the tracker.
std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> enableImages(
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<PlayUI::ButtonState>>& state,
    std::vector<engine::Handle<engine::Image>> images);
}  // namespace ControllerUIHelpers

}  // namespace Assets::Code::Screens
