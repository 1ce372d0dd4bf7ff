#pragma once
// RunOutcome: how a level run ends. Its state (playing, finished, lost, reviving, ended); the finish (after
// the level's finish delay), the death and the revive offered for a rewarded ad (game time stops while the
// offer is open), the loss; and the one finished event with the result record that ends the run. The
// level-script facet of the outcome (LevelRun::IRunOutcome).

#include <cstdint>
#include <memory>

#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Code/Models/LevelCompletedCommonData.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code::Screens {

class LevelInit;

class RunOutcome final : public LevelRun::IRunOutcome {
 public:
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using PlayState = LevelRun::PlayState;
  struct FinishCommonData {
    Option<float> coinMultiplier;
    bool finished = false;
  };
  static constexpr float REVIVE_CAMERA_TWEEN_DURATION = 1;

  // The outcome of `run`, which owns it.
  explicit RunOutcome(LevelInit& run);

  // The car reached the finish: the finish action follows after the level's finish delay.
  void finish();
  // The debug console's "Finish": ends the run as finished, without the coin multiplier.
  void consoleFinish();
  // Granted revive: the car back at `position`, playing again.
  void continueGame(engine::Vector3 position);
  // Every frame: true when the finish delay ended and the run has ended with it (nothing more this frame).
  bool finishDelayEnded(float now);
  // The run is left: no time stays stopped and no offer stays open.
  void end();
  // The run is dropped without a visit's end: no time stays stopped.
  void releaseTime() { stopTimeRevive_->setActive(false); }
  // The race place once the race-place counter reports it.
  void setFinishedPlace(Option<Models::FinishData> place) { finishedPlace_ = place; }

  // --- the facet
  PlayState playState() const override { return state_->value(); }
  void die() override;
  bool heroHudDeath() override;
  Models::LevelDifficulty::AdvantageRef playerAdvantage() const override;

  // --- read-outs
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<PlayState>> playStateRx() const { return state_; }
  std::uint32_t revivesUsed() const { return revivesUsed_; }
  bool timeStoppedForRevive() const { return stopTimeRevive_->active(); }
  void setFinishDelay(float seconds) { finishDelaySeconds_ = seconds; }

 private:
  void lose();
  void finishAction(FinishCommonData data);
  void levelEnded(Events::ScreenEventPtr event);
  std::shared_ptr<const Models::LevelCompletedCommonData> completedCommonData(bool levelFinished);

  LevelInit& run_;
  std::shared_ptr<com::quillbeam::WrenLib::Components::TimeScaleMultiplier> stopTimeRevive_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<PlayState>> state_;
  std::uint32_t revivesUsed_ = 0;
  float finishDelaySeconds_ = 0.5f;
  // Scaled game time at which the delayed finish action runs, while the finish delay runs.
  Option<float> finishActionAt_;
  Option<Models::FinishData> finishedPlace_;
};

}  // namespace Assets::Code::Screens
