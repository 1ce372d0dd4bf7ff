#include "Assets/Code/Screens/PlayScreen/RunOutcome.hpp"

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedEpisode.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedRcLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedTumbleLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedVoxLevel.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Screens {

namespace {
namespace R = com::quillbeam::WrenLib::Reactive;
namespace Chase = Assets::modules::camera_chase;
using Assets::modules::module_sounds::SoundInfo;
using PlayUISeam::PlayUIKind;
}  // namespace

RunOutcome::RunOutcome(LevelInit& run)
    : run_(run),
      stopTimeRevive_(com::quillbeam::WrenLib::Components::TimeScaleMultiplier::a(0, false)),
      state_(R::RxRef<PlayState>::a(PlayState::PLAYING)) {}

void RunOutcome::finish() {
  if (playState() != PlayState::PLAYING) return;
  state_->setValue(PlayState::FINISHED);
  // In all scenes, so that it outlives the level scene.
  if (auto& level = run_.level; level && level->playLevelFinishSound)
    if (auto* theme = level->worldBindingLp())
      if (auto* s = theme->finishSound.get()) s->play(SoundInfo::PlayIn::allScenes(), 1, 0, {});
  run_.playUIInit().completedLevel(run_.levelPlayTime());
  finishActionAt_ = Option<float>(run_.eng().time().time() + finishDelaySeconds_);
}

bool RunOutcome::finishDelayEnded(float now) {
  if (finishActionAt_.isNone() || now < finishActionAt_.get()) return false;
  finishActionAt_ = {};
  // The finished event may end this run, and free it, before it returns.
  finishAction({Option<float>(1.0f), true});
  return true;
}

void RunOutcome::die() {
  // Only a playing car dies: a death during the finish delay or after the end would end the run twice.
  if (playState() != PlayState::PLAYING) return;
  state_->setValue(PlayState::REVIVING);
  run_.camera().resetOverrides();
  auto& screen = *run_.backing;
  if (auto* cc = screen.canvasCamera.get()) cc->setEnabled(true);

  auto* c = run_.car();
  const auto& revivePoints = run_.placement_.revivePointsManagerOpt();
  Option<com::quillbeam::WrenLib::Concurrent::Future<bool>> offer;
  if (screen.revivePopupOpt.isSome() && c != nullptr && c->canRevive() && revivePoints.isSome())
    offer = screen.revivePopupOpt.get()->showPopup();
  if (offer.isNone()) {
    lose();
    return;
  }
  const engine::Vector3 died = run_.carBodyPosition();
  const engine::Vector2 point = revivePoints.get().getClosestSegmentEnd(
      {died.x, died.y}, run_.level && run_.level->reviveInPreviousSegment());
  c->body()->sceneObject().setActive(false);
  run_.camera().chase(Chase::CameraChaseController::Target(engine::Vector3{point.x, point.y, 0}),
                      REVIVE_CAMERA_TWEEN_DURATION, run_.levelParams.worldParams._initialCameraZoom);
  stopTimeRevive_->setActive(true);
  auto alive = run_.alive_;
  auto stop = stopTimeRevive_;
  offer.get().onComplete([this, alive, stop, point](const bool& revive) {
    if (!*alive) {
      stop->setActive(false);
      return;
    }
    if (revive) {
      ++revivesUsed_;
      continueGame({point.x, point.y, 0});
    } else {
      lose();
    }
    stop->setActive(false);
  });
}

void RunOutcome::continueGame(engine::Vector3 position) {
  if (playState() != PlayState::REVIVING) return;
  state_->setValue(PlayState::PLAYING);
  run_.camera().resetChaseTo(0.2f, {position.x, position.y, run_.levelParams.worldParams._initialCameraZoom});
  auto* c = run_.car();
  if (c == nullptr || c->body() == nullptr) return;
  if (run_.health_) run_.health_->reset();
  c->resetState();
  // The whole car is put back upright at the point, each body at its place relative to the main body at the
  // start, so that the wheels come back on their joints. After the car's own reset, which puts wheel bodies
  // at their holders' origins (the car's root when the wheels are not nested under holders).
  run_.placement_.putBack(position);
  c->body()->sceneObject().setActive(true);
  run_.controls().setControlsActive(true, true, true, LevelRun::HealthBindingState::SameAsGoButton);
  if (auto* w = dynamic_cast<Cars::BaseCarWithWheels*>(c)) w->lockWheelPositions(false);
  for (auto* r : run_.carRoot_->getComponentsInChildren<Assets::modules::code_events_vox::IOnCarRevive>(true))
    r->onRevive();
  run_.camera().restartImpactTest();
  run_.carLastPos_ = run_.carBodyPosition();
}

void RunOutcome::lose() {
  const PlayState s = playState();
  if (s != PlayState::PLAYING && s != PlayState::REVIVING) return;
  state_->setValue(PlayState::LOST);
  finishAction({Option<float>(), false});
}

void RunOutcome::consoleFinish() {
  finishActionAt_ = {};
  finishAction({Option<float>(), true});
}

void RunOutcome::end() {
  finishActionAt_ = {};
  // A run left while its revive offer is open must not leave the game's time stopped.
  stopTimeRevive_->setActive(false);
  auto& popup = run_.backing->revivePopupOpt;
  if (popup.isSome() && popup.get() && playState() == PlayState::REVIVING) popup.get()->close();
}

bool RunOutcome::heroHudDeath() {
  return run_.playUIInit().initiateHeroDeath();
}

Models::LevelDifficulty::AdvantageRef RunOutcome::playerAdvantage() const {
  return run_.levelParams.playerAdvantage;
}

// The finished event by the HUD's kind and what the run counted: the episode's, a race's with its place, the
// brand's with its gems, or the plain one.
void RunOutcome::finishAction(FinishCommonData data) {
  // The run ends once: a second ending (a console finish after the end) does nothing.
  if (playState() == PlayState::ENDED) return;
  auto common = completedCommonData(data.finished);
  const Models::LevelCompletedNormalData normal{common, run_.levelParams.toPlay.firstTimeExperience};
  const Models::LevelCompletedVoxData vox{normal, data.coinMultiplier};
  const bool runner = run_.playUIInit().isRunnerHeroHud();
  const auto& gems = run_.wallet().gemReward();
  Events::ScreenEventPtr event;
  if (run_.hudKind_ == PlayUIKind::ORB) {
    event = std::make_shared<Events::ScreenEventFinishedEpisode>(vox);
  } else if (finishedPlace_.isSome()) {
    const Models::LevelCompletedRcData race{vox, finishedPlace_.get()};
    if (gems.isSome())
      event = std::make_shared<Events::ScreenEventFinishedTumbleLevel>(
          Models::LevelCompletedTumbleData{race, gems.get()->value(), runner});
    else
      event = std::make_shared<Events::ScreenEventFinishedRcLevel>(race);
  } else if (gems.isSome()) {
    const Models::LevelCompletedRcData race{vox, Models::FinishData{6, false}};
    event = std::make_shared<Events::ScreenEventFinishedTumbleLevel>(
        Models::LevelCompletedTumbleData{race, gems.get()->value(), runner});
  } else {
    event = std::make_shared<Events::ScreenEventFinishedVoxLevel>(vox);
  }
  levelEnded(std::move(event));
}

void RunOutcome::levelEnded(Events::ScreenEventPtr event) {
  state_->setValue(PlayState::ENDED);
  finishedPlace_ = {};
  if (run_.backing != nullptr) {
    if (auto* cc = run_.backing->canvasCamera.get()) cc->setEnabled(true);
  }
  run_.distance_ = 0;
  // Last: the event may end this run (and its play screen) before it returns.
  if (run_.levelParams.eventStream) run_.levelParams.eventStream(std::move(event));
}

std::shared_ptr<const Models::LevelCompletedCommonData> RunOutcome::completedCommonData(bool levelFinished) {
  auto& e = run_.eng();
  const float real = e.time().realtimeSinceStartup() - run_.realStartTime_;
  const int frames = e.time().frameCount() - run_.startFrame_;
  const auto& level = run_.level;
  const std::uint32_t cap = level ? level->playerAdvantageCap() : 7;
  auto advantage = run_.levelParams.playerAdvantage;
  if (!advantage) advantage = R::RxRef<Models::LevelDifficulty::PlayerAdvantage>::a({0});
  if (advantage->value().value > cap) advantage->setValue({cap});
  const Models::LevelDifficulty difficulty(cap, advantage);
  const auto& coins = run_.backing->levelCoinsDataOpt;
  const bool coinsOnLoss = coins.isSome() && coins.get()._giveCoinsOnLevelLost;
  Models::CoinsReward reward;
  if (level)
    reward.options = {level->coinsRewardOptions().addCoinsForDistance(),
                      level->coinsRewardOptions().additionalCoins()};
  if (coins.isSome() && coins.get()._coinsCollectOptions ==
                            Currency::LevelCoinsData::CoinsCollectOptions::CollectedForLevelReward)
    reward.coinsCollectedInLevelOpt = Option<std::uint32_t>(run_.wallet().coins());
  Models::LevelCompleteState state = Models::LevelCompleteState::FinishedWon;
  if (!levelFinished)
    state = Models::LevelCompleteState::Failed;
  else if (finishedPlace_.isSome() && !finishedPlace_.get().isWinner)
    state = Models::LevelCompleteState::FinishedLost;
  // Real seconds of 0 (a run ended in the frame it was built) give a rate of 0, not a division by zero.
  const float fps = real > 0 ? static_cast<float>(frames) / real : 0.0f;
  auto* car = run_.car();
  return std::make_shared<const Models::LevelCompletedCommonData>(run_.levelPlayTime(), fps, run_.distance_,
                                                                  car ? car->maxSpeed() : 0.0f, difficulty,
                                                                  coinsOnLoss, reward, state);
}

}  // namespace Assets::Code::Screens
