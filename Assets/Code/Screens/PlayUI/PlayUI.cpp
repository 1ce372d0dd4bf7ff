/*
 * Combines the sources that can block HUD buttons into one state and derives from it what the rest
 * of the HUD follows: a plain enabled flag and the visibility of controller images.
 */
#include "Assets/Code/Screens/PlayUI/PlayUI.hpp"

#include <array>

#include "Assets/Code/Screens/PlayUI/TricksBinding.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;

namespace {
[[maybe_unused]] const bool registered = [] {
  registerPlayUITypes();
  return true;
}();
}  // namespace

// The most restrictive input wins, whichever source it comes from. A pause counts as Disabled, so
// PAUSED with DisabledWithVisuals gives Disabled, while a running game with Enabled and
// DisabledWithVisuals gives DisabledWithVisuals.
PlayUI::ButtonState PlayUI::decideButtonState(PauseState pauseState, ButtonState fromPlayScreen,
                                              ButtonState fromOverride) {
  if (fromPlayScreen == ButtonState::Disabled || pauseState == PauseState::PAUSED ||
      fromOverride == ButtonState::Disabled)
    return ButtonState::Disabled;
  if (fromOverride == ButtonState::DisabledWithVisuals || fromPlayScreen == ButtonState::DisabledWithVisuals)
    return ButtonState::DisabledWithVisuals;
  return ButtonState::Enabled;
}

void PlayUI::playUIFields(engine::FieldVisitor& v) {
  v.field("tricksBindingOpt", tricksBindingOpt);
  v.field("_pauseButton", _pauseButton);
  v.field("controllerActionImages", controllerActionImages);
  v.field("actionGOs", actionGOs);
  v.field("soundOnPause", soundOnPause);
  v.field("soundOnResume", soundOnResume);
}

std::shared_ptr<W::Reactive::IRxVal<bool>> ButtonStateExts::isEnabled(
    const std::shared_ptr<W::Reactive::IRxVal<PlayUI::ButtonState>>& state) {
  // The lambda calls the overload that takes a plain state, so the flag and direct checks follow
  // the same rule.
  return W::Reactive::RxValOps::map(state, [](PlayUI::ButtonState s) { return isEnabled(s); });
}

std::shared_ptr<W::Reactive::ISubscription> ControllerUIHelpers::enableImages(
    W::Functional::IDisposableTracker& tracker,
    const std::shared_ptr<W::Reactive::IRxVal<PlayUI::ButtonState>>& state,
    std::vector<engine::Handle<engine::Image>> images) {
  auto connected = com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::connected();
  // Both conditions have to hold, so with no controller connected the images stay off whatever the
  // button state is.
  auto shown = W::Reactive::RxValOps::zip(state, connected, [](PlayUI::ButtonState s, bool c) {
    return ButtonStateExts::enabledOrVisuals(s) && c;
  });
  // The derived value lives as long as its subscription.
  return shown->subscribe(tracker, [shown, images](const bool& on) {
    // The handles are resolved at each change, so images destroyed in the meantime are skipped.
    for (const auto& i : images)
      if (auto* img = i.get()) img->setEnabled(on);
  });
}

}  // namespace Assets::Code::Screens
