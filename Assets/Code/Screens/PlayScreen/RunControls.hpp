#pragma once
// RunControls: the level run's wish for the HUD's three control groups and the health display, the car's
// forced driving, and the HUD's visibility. Once per physics step it turns the HUD's input into the car's
// (RunRules::carInputFor): the run's only drive input.

#include <memory>

#include "Assets/Code/Cars/CarInput.hpp"
#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::Screens {

class RunControls final : public LevelRun::IRunControls {
 public:
  using ButtonState = LevelRun::ButtonState;
  using HealthBindingState = LevelRun::HealthBindingState;
  template <class A>
  using RxRef = com::quillbeam::WrenLib::Reactive::RxRef<A>;

  // `canvasCamera` draws the whole HUD: the HUD shows while it is enabled.
  explicit RunControls(engine::Handle<engine::Camera> canvasCamera);

  // --- the facet
  void setControlsState(ButtonState go, ButtonState tilt, ButtonState actions,
                        HealthBindingState health) override;
  void setAutoMovement(LevelRun::AutoMovement movement) override {
    autoMovementOpt_ = com::quillbeam::WrenLib::Functional::Option<LevelRun::AutoMovement>(movement);
  }
  bool hudShown() const override;
  void setHudShown(bool shown) override;

  // The developer toggle of forced full speed.
  void toggleDeveloperAutoMovement() { autoMovementOn_ = !autoMovementOn_; }
  // The car's input for this physics step, from the HUD's.
  Cars::CarInput driveInput(Cars::CarInput fromHud) const;

  ButtonState go() const { return go_->value(); }
  ButtonState tilt() const { return tilt_->value(); }
  ButtonState actions() const { return actions_->value(); }
  // What the HUD follows.
  const std::shared_ptr<RxRef<ButtonState>>& goRx() const { return go_; }
  const std::shared_ptr<RxRef<ButtonState>>& tiltRx() const { return tilt_; }
  const std::shared_ptr<RxRef<ButtonState>>& actionsRx() const { return actions_; }
  const std::shared_ptr<RxRef<HealthBindingState>>& healthRx() const { return health_; }

 private:
  engine::Handle<engine::Camera> canvasCamera_;
  std::shared_ptr<RxRef<ButtonState>> go_, tilt_, actions_;
  std::shared_ptr<RxRef<HealthBindingState>> health_;
  com::quillbeam::WrenLib::Functional::Option<LevelRun::AutoMovement> autoMovementOpt_;
  bool autoMovementOn_ = false;
};

}  // namespace Assets::Code::Screens
