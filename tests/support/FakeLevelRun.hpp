/*
 * Stands in for a running level: a script under test asks for the run's camera, controls, wallet,
 * outcome or health and gets this same object back each time. Calls that would act on the game
 * only leave a trace in public fields, as a list, a count or the last value. A test sets the input
 * fields, calls install(), runs the script and then reads the traces. Only a raw pointer is
 * registered, so the double must stay alive while scripts can reach it.
 */
#pragma once
// A level-run double for the level scripts' tests: every facet of LevelRun::ILevelRun, keeping what it is
// told in plain fields. `install()` makes it the play screen's current run (PlayScreen::instance) and runs
// the callbacks waiting for a run; the destructor takes it away again.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace levelrun_test {

namespace LR = Assets::Code::LevelRun;
template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;

class FakeLevelRun final : public LR::ILevelRun,
                           LR::IRunCamera,
                           LR::IRunControls,
                           LR::IRunWallet,
                           LR::IRunOutcome,
                           LR::IRunHealth {
 public:
  // One setControlsState() call; the defaulted comparison lets a test check a whole call at once.
  struct Controls {
    LR::ButtonState go, tilt, actions;
    LR::HealthBindingState health;
    bool operator==(const Controls&) const = default;
  };
  struct Shown {
    std::uint32_t value;
    engine::Vector3 position;
  };
  struct Turn {
    engine::Vector3 rotation;
    float duration;
  };

  // Clears the play screen only if this run is still the current one, so a double that dies after
  // another was installed does not remove its successor.
  ~FakeLevelRun() override {
    auto current = Assets::Code::Screens::PlayScreen::instance();
    if (current.isSome() && current.get() == this) Assets::Code::Screens::PlayScreen::setInstance(nullptr);
  }
  // Registers this run as the current one and runs the callbacks that wait for a run.
  void install() {
    // Set before the callbacks run, so one that looks up PlayScreen::instance() already finds this
    // run.
    Assets::Code::Screens::PlayScreen::setInstance(this);
    Assets::Code::Screens::PlayScreen::runInitializedCallbacks(*this);
  }

  // --- what the test sets
  Assets::Code::Cars::BaseCar* carPtr = nullptr;
  // While false, health() returns null, which lets a test cover a run without health.
  bool hasHealth = false;
  Assets::Code::Models::LevelDifficulty::AdvantageRef advantage;
  LR::PlayState state = LR::PlayState::PLAYING;
  bool heroHud = false;
  // Answers the hero HUD's death in place of `heroHud` (a test's real HUD).
  std::function<bool()> heroHudHook;

  // --- what the run was told
  std::vector<Controls> controlCalls;
  std::vector<LR::AutoMovement> autoMovements;
  std::vector<Shown> shown;
  std::vector<Turn> turns;
  std::vector<bool> impactSounds;
  bool hud = true;
  int impactPauses = 0, deaths = 0, heroDeaths = 0;
  Option<bool> follow;
  // The setters take Options and store them as they come, so an empty one can also be what the
  // script passed.
  Option<float> zoom, zoomSpeed, moveSpeed;
  float shakeSeconds = 0, shakeMagnitude = 0;
  // One counter for each Collectible, found by its numeric value. They are shared pointers, so a
  // test and a script hold the same counter and see each other's changes.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>> counters[3] = {
      com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>::a(0),
      com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>::a(0),
      com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>::a(0)};
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>> hp =
      com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>::a(0);

  // --- ILevelRun
  Assets::Code::Cars::BaseCar* car() const override { return carPtr; }
  LR::IRunCamera& camera() override { return *this; }
  LR::IRunControls& controls() override { return *this; }
  LR::IRunWallet& wallet() override { return *this; }
  LR::IRunOutcome& outcome() override { return *this; }
  LR::IRunHealth* health() override { return hasHealth ? this : nullptr; }

  // --- camera
  void setFollow(bool f) override { follow = Option<bool>(f); }
  void setZoom(Option<float> z) override { zoom = z; }
  void setZoomSpeed(Option<float> s) override { zoomSpeed = s; }
  void setMoveSpeed(Option<float> s) override { moveSpeed = s; }
  void shake(float seconds, float magnitude) override {
    // Only the last shake is kept, unlike the turns and sound switches, which are listed in call
    // order.
    shakeSeconds = seconds;
    shakeMagnitude = magnitude;
  }
  void pauseImpactShake() override { ++impactPauses; }
  void setImpactSoundEnabled(bool enabled) override { impactSounds.push_back(enabled); }
  // Nothing turns and no time passes; the easing is dropped, so a test can check only the target
  // and duration.
  void turnTo(engine::Vector3 rotation, float duration,
              const com::quillbeam::WrenLib::Tween::fun_tween::Ease&) override {
    turns.push_back({rotation, duration});
  }

  // --- controls
  void setControlsState(LR::ButtonState go, LR::ButtonState tilt, LR::ButtonState actions,
                        LR::HealthBindingState health) override {
    controlCalls.push_back({go, tilt, actions, health});
  }
  void setAutoMovement(LR::AutoMovement m) override { autoMovements.push_back(m); }
  bool hudShown() const override { return hud; }
  void setHudShown(bool shown_) override { hud = shown_; }

  // --- wallet
  Counter counter(LR::Collectible c) override { return counters[static_cast<int>(c)]; }
  void showCoinCollected(std::uint32_t value, engine::Vector3 position) override {
    shown.push_back({value, position});
  }

  // --- outcome
  LR::PlayState playState() const override { return state; }
  // Only counts: playState() keeps answering whatever the test put in `state`.
  void die() override { ++deaths; }
  bool heroHudDeath() override {
    // A hook replaces the whole answer, so heroDeaths does not count then.
    if (heroHudHook) return heroHudHook();
    // Counted only when the HUD takes the death; with heroHud false the caller gets false and the
    // count stays.
    if (heroHud) ++heroDeaths;
    return heroHud;
  }
  Assets::Code::Models::LevelDifficulty::AdvantageRef playerAdvantage() const override { return advantage; }

  // --- health
  Value current() const override { return hp; }
  void set(std::uint32_t v) override { hp->setValue(v); }
  void add(std::int32_t v) override {
    // Added as signed numbers so that a negative amount subtracts: 5 and -2 give 3. There is no
    // floor at zero, so a test that takes health away sets enough of it first.
    hp->setValue(static_cast<std::uint32_t>(static_cast<std::int32_t>(hp->value()) + v));
  }
};

}  // namespace levelrun_test
