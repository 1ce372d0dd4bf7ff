#pragma once
// PlayUIRuntime: a HUD runtime (PlayUI::Init or one of its variants) as the level run sees it, and the
// builders of each HUD kind the HUD code has, registered for the run. The run's parameters become the
// HUD's own; the run's states are the HUD's (one definition, in PlayUISeam).
//
// Kinds: Standard, ORB and Jump build over their template component; Tumble builds the runner hero's HUD
// when the car is the runner hero, the weapon car HUD when the run has the edition's weapons, and nothing
// otherwise (the run then falls back to the standard HUD).

#include <memory>

#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"

namespace Assets::Code::Screens {

class PlayUIRuntime final : public PlayUISeam::IPlayUIRuntime {
 public:
  // `keepAlive`: what the HUD points at and this runtime owns for it (the tutorial's adapter).
  explicit PlayUIRuntime(std::unique_ptr<PlayUI::Init> init, std::shared_ptr<void> keepAlive = {});
  ~PlayUIRuntime() override;

  Cars::CarInput carInput() override { return init_->carInput(); }
  com::quillbeam::WrenLib::Concurrent::Future<PlayUISeam::Unit> raceStarted() override {
    return init_->raceStarted();
  }
  bool handleBack() override { return init_->handleBack(); }
  void completedLevel(float levelPlayTime) override { init_->completedLevel(levelPlayTime); }
  void pause() override { init_->pause(); }
  PlayUISeam::PauseState pauseState() const override { return init_->pauseState()->value(); }
  com::quillbeam::WrenLib::Reactive::IRxObservable<PlayUISeam::Unit>& home() override;
  com::quillbeam::WrenLib::Reactive::IRxObservable<PlayUISeam::Unit>& restart() override;
  bool isRunnerHeroHud() const override;
  bool initiateHeroDeath() override;
  // Level objects' buttons are made on this HUD from now on.
  void runStarted(engine::Camera& camera) override;
  // Ends the HUD's subscriptions and the world buttons' run.
  void dispose() override;

  PlayUI::Init& init() const { return *init_; }

 private:
  // Declared first: it outlives the HUD.
  std::shared_ptr<void> keepAlive_;
  std::unique_ptr<PlayUI::Init> init_;
  bool started_ = false, disposed_ = false;
};

namespace PlayUIRuntimes {
// The HUD's parameters for one run, from the run's.
StandardPlayUI::StandardPlayUIParameters parametersFor(const PlayUISeam::StandardPlayUIParameters& run);
// Registers a builder for every kind above (PlayUISeam::PlayUIBuilders).
void registerBuilders();
}  // namespace PlayUIRuntimes

}  // namespace Assets::Code::Screens
