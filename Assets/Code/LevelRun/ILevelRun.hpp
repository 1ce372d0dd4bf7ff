#pragma once
// ILevelRun: what level scripts, car events, level effects and the runner hero's objects need of the
// running level, as a few small facets: the car, the camera, the controls, the wallet of collected things,
// the outcome (death, the race's state, the result's player advantage) and the player's health. The level
// run (Screens/PlayScreen/LevelInit) implements it; it is reached through the play screen's one locator,
// PlayScreen::instance (LevelRun/PlayScreen.hpp), which a test points at a double.
//
// The facets are answered by the run of the moment: hold none of them beyond the call (the run ends with its
// level). Counters and health values are shared values that outlive the run safely.

#include <cstdint>
#include <memory>

#include "Assets/Code/LevelRun/RunStates.hpp"
#include "Assets/Code/Models/LevelDifficulty.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Ease.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code::Cars {
class BaseCar;
}

namespace Assets::Code::LevelRun {

// The camera's follow settings that level scripts override, its shakes and its turn.
class IRunCamera {
 public:
  virtual ~IRunCamera() = default;
  // Whether the camera follows the car at all.
  virtual void setFollow(bool follow) = 0;
  // None: the world's own value again.
  virtual void setZoom(com::quillbeam::WrenLib::Functional::Option<float> zoom) = 0;
  virtual void setZoomSpeed(com::quillbeam::WrenLib::Functional::Option<float> speed) = 0;
  virtual void setMoveSpeed(com::quillbeam::WrenLib::Functional::Option<float> speed) = 0;
  // A script's shake: `seconds` of random offsets of radius `magnitude`.
  virtual void shake(float seconds, float magnitude) = 0;
  // The car took a push from a script: impact-shake detection pauses for a few physics steps.
  virtual void pauseImpactShake() = 0;
  // The world's car-shake sound on hard hits, on or off.
  virtual void setImpactSoundEnabled(bool enabled) = 0;
  // Turns the camera's local rotation to `rotation` (Euler degrees) over `duration`, stopping the previous
  // turn.
  virtual void turnTo(engine::Vector3 rotation, float duration,
                      const com::quillbeam::WrenLib::Tween::fun_tween::Ease& ease) = 0;
};

// The HUD's control groups and the car's forced driving.
class IRunControls {
 public:
  virtual ~IRunControls() = default;
  virtual void setControlsState(ButtonState go, ButtonState tilt, ButtonState actions,
                                HealthBindingState health) = 0;
  void setControlsActive(bool go, bool tilt, bool actions, HealthBindingState health) {
    auto s = [](bool b) { return b ? ButtonState::Enabled : ButtonState::Disabled; };
    setControlsState(s(go), s(tilt), s(actions), health);
  }
  virtual void setAutoMovement(AutoMovement movement) = 0;
  // The whole HUD shown or hidden.
  virtual bool hudShown() const = 0;
  virtual void setHudShown(bool shown) = 0;
};

// What the run collects: health, ammo and coins counters, and the floating "+N" of a coin.
class IRunWallet {
 public:
  using Counter = std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>>;
  virtual ~IRunWallet() = default;
  virtual Counter counter(Collectible c) = 0;
  // A floating "+value" at the world position, where the edition has coin data; otherwise nothing.
  virtual void showCoinCollected(std::uint32_t value, engine::Vector3 worldPosition) = 0;
};

// The run's state and how it ends.
class IRunOutcome {
 public:
  virtual ~IRunOutcome() = default;
  virtual PlayState playState() const = 0;
  // The car died: a revive is offered where one is possible, else the run is lost.
  virtual void die() = 0;
  // The runner hero's HUD plays its death; false when the HUD is not the runner hero's.
  virtual bool heroHudDeath() = 0;
  // The level's stored player advantage; null when the run has none.
  virtual Models::LevelDifficulty::AdvantageRef playerAdvantage() const = 0;
};

// The player's hit points, in worlds that have them.
class IRunHealth {
 public:
  using Value = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>>;
  virtual ~IRunHealth() = default;
  virtual Value current() const = 0;
  virtual void set(std::uint32_t hp) = 0;
  // A negative amount is damage (ignored while invincible).
  virtual void add(std::int32_t hp) = 0;
};

class ILevelRun {
 public:
  virtual ~ILevelRun() = default;
  // The run's car; null while it has none.
  virtual Cars::BaseCar* car() const = 0;
  virtual IRunCamera& camera() = 0;
  virtual IRunControls& controls() = 0;
  virtual IRunWallet& wallet() = 0;
  virtual IRunOutcome& outcome() = 0;
  // Null in worlds without hit points.
  virtual IRunHealth* health() = 0;
};

}  // namespace Assets::Code::LevelRun
