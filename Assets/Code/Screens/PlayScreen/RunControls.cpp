/*
 * The setters write into reactive references made once in the constructor, so a holder of goRx()
 * or its siblings sees later values without asking again. driveInput only gathers the current go
 * and tilt states and the forced-driving settings, and leaves the decision to
 * RunRules::carInputFor.
 */
#include "Assets/Code/Screens/PlayScreen/RunControls.hpp"

#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"

namespace Assets::Code::Screens {

RunControls::RunControls(engine::Handle<engine::Camera> canvasCamera)
    : canvasCamera_(std::move(canvasCamera)),
      go_(RxRef<ButtonState>::a(ButtonState::Enabled)),
      tilt_(RxRef<ButtonState>::a(ButtonState::Enabled)),
      actions_(RxRef<ButtonState>::a(ButtonState::Enabled)),
      health_(RxRef<HealthBindingState>::a(HealthBindingState::SameAsGoButton)) {}

void RunControls::setControlsState(ButtonState go, ButtonState tilt, ButtonState actions,
                                   HealthBindingState health) {
  go_->setValue(go);
  tilt_->setValue(tilt);
  actions_->setValue(actions);
  health_->setValue(health);
}

bool RunControls::hudShown() const {
  const engine::Camera* c = canvasCamera_.get();
  return c != nullptr && c->enabled();
}

// With the camera gone this does nothing, and hudShown() keeps answering false.
void RunControls::setHudShown(bool shown) {
  if (engine::Camera* c = canvasCamera_.get()) c->setEnabled(shown);
}

Cars::CarInput RunControls::driveInput(Cars::CarInput fromHud) const {
  RunRules::DriveInputs in;
  in.input = fromHud;
  in.autoMovementOpt = autoMovementOpt_;
  in.autoMovementOn = autoMovementOn_;
  in.go = go_->value();
  in.tilt = tilt_->value();
  return RunRules::carInputFor(in);
}

}  // namespace Assets::Code::Screens
