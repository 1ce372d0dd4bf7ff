/*
 * Gives level events access to the current run through ICarRun. A call to CarRunAccess::instance
 * answers with the installed double if there is one, otherwise with an adapter around the play
 * screen's run, or null when there is no run. The adapter is rebuilt at each such call, so
 * whatever must last longer, namely the double and the camera turn in progress, is kept in one
 * shared State.
 */
#include "Assets/Code/code_events_vox/CarRunAccess.hpp"

#include <memory>
#include <optional>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::modules::code_events_vox {

namespace {
namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
namespace F = com::quillbeam::WrenLib::Functional;
using Assets::Code::Screens::LevelInit;
using Assets::Code::Screens::PlayScreen;

struct State {
  ICarRun* installed = nullptr;
  // The camera turn in progress.
  std::shared_ptr<FT::TweenManager> rotation;
};
State& state() {
  static State s;
  // Joined on the first use of the state, so the reset is registered only once there is something
  // to reset.
  [[maybe_unused]] static const bool joined = engine::ResetRegistry::join(&CarRunAccess::resetForTests);
  return s;
}

// The play screen's current run, looked up at each call.
class PlayScreenCarRun final : public ICarRun {
 public:
  explicit PlayScreenCarRun(LevelInit& run) : run_(run) {}

  void setAutoMovement(AutoMovement movement) override { run_.setAutoMovement(movement); }
  void setControlsActive(bool go, bool tilt, bool actions) override {
    run_.setControlsActive(go, tilt, actions, LevelInit::HealthBindingState::SameAsGoButton);
  }
  void setShakeSoundEnabled(bool enabled) override { run_.shakeSoundEnabled = enabled; }

  void setRotationOffset(engine::Vector3 rotation, float duration, const FT::Ease& ease) override {
    auto& s = state();
    // The old turn is stopped before the camera is looked up, so it ends even when there is no
    // main camera to start a new one on.
    if (s.rotation) s.rotation->stop();
    s.rotation.reset();
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) return;
    engine::Handle<engine::Transform> t(&cam->transform());
    // Starts from the angles the camera has at this moment, so a turn that interrupts another goes
    // on from where that one stopped. The manager is kept in the state so that stopCameraTurn can
    // reach it later.
    s.rotation = FT::TweenManagerExts::managed(
        FT::Tweener<>::tweenLocalRotation(t, cam->transform().localEulerAngles(), rotation, ease, duration),
        FT::TweenTime::OnUpdate);
    s.rotation->play();
  }

  void setCarAudioActive(bool active) override {
    auto* p = playerCar();
    if (p == nullptr || !p->maybeCarAudioPlayer) return;
    if (active)
      p->maybeCarAudioPlayer->playAudio();
    else
      p->maybeCarAudioPlayer->stopAudio();
  }

  F::Option<bool> tryApplyCarAnimation(Assets::Code::Cars::CarAnimationType animType,
                                       Assets::Code::Cars::CarRigObjectType type, float timeScale,
                                       std::uint32_t times) override {
    auto* p = playerCar();
    if (p == nullptr) return {};
    bool applied = false;
    // The loop does not stop at the first success: with three bindings of which the second plays,
    // the third is still asked and the answer is true.
    for (const auto& b : p->animationBindings) {
      if (b && b->tryApplyAnimation(animType, type, timeScale, times)) applied = true;
    }
    return F::Option<bool>(applied);
  }

 private:
  const Assets::Code::Cars::BaseCar::PlayerCar* playerCar() const {
    auto* car = run_.car();
    if (car == nullptr || car->maybePlayerCar().isNone()) return nullptr;
    return &car->maybePlayerCar().get();
  }
  LevelInit& run_;
};
}  // namespace

ICarRun* CarRunAccess::instance() {
  auto& s = state();
  // An installed double wins even while a play screen exists.
  if (s.installed != nullptr) return s.installed;
  auto run = PlayScreen::instance();
  if (run.isNone()) return nullptr;
  // Made afresh at each call: it holds only the reference to the run of the moment.
  static std::optional<PlayScreenCarRun> adapter;
  // This destroys the previous adapter and reuses its storage, so callers should ask for the
  // instance again rather than keep the pointer.
  adapter.emplace(*run.get());
  return &*adapter;
}

void CarRunAccess::installForTests(ICarRun* run) {
  state().installed = run;
}

void CarRunAccess::stopCameraTurn() {
  auto& s = state();
  // Does nothing when no turn is held, so it may be called more than once.
  if (s.rotation) s.rotation->stop();
  s.rotation.reset();
}

void CarRunAccess::resetForTests() {
  state().installed = nullptr;
  stopCameraTurn();
}

}  // namespace Assets::modules::code_events_vox
