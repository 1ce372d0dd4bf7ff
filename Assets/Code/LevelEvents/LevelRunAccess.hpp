#pragma once
// What level scripts use of the current level run, behind one narrow interface. In the game it is the
// play screen's current run (PlayScreen::instance, onPlayScreenInitialized); tests install a double.
//
// A handle to a run stays safe after the run ends: its operations then do nothing and its queries answer
// empty, so a script object that outlives its run by a frame cannot reach a disposed run.

#include <cstdint>
#include <functional>
#include <memory>

#include "Assets/Code/Models/LevelDifficulty.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::LevelEvents {

class ILevelRun {
 public:
  using ButtonState = Screens::PlayUISeam::ButtonState;
  using HealthBindingState = Screens::PlayUISeam::HealthBindingState;
  using Collectible = Screens::PlayScreen::Collectible;
  using Counter = std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>>;
  using Health = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>>;

  virtual ~ILevelRun() = default;
  // The level's stored player advantage; null when the run has none.
  virtual Models::LevelDifficulty::AdvantageRef playerAdvantage() = 0;
  // The run's counter of collected health, ammo or coins; null once the run is gone.
  virtual Counter getCollectibleRx(Collectible c) = 0;
  virtual void tryShowCoinCollectedAnimation(std::uint32_t amount, engine::Vector3 worldPosition) = 0;
  virtual void setControlsActive(bool go, bool tilt, bool actions, HealthBindingState health) = 0;
  virtual void setControlsState(ButtonState go, ButtonState tilt, ButtonState actions,
                                HealthBindingState health) = 0;
  // The player's hit points, for worlds that have them.
  virtual com::quillbeam::WrenLib::Functional::Option<Health> currentHealth() = 0;
  virtual bool hasCar() = 0;
  // Every body of the car gets the scale.
  virtual void setCarGravityScale(float gravityScale) = 0;
  // The car's main body; empty without a car.
  virtual engine::Handle<engine::Rigidbody2D> carMainBody() = 0;
};

using LevelRunPtr = std::shared_ptr<ILevelRun>;

struct LevelRunAccess {
  // The current run, or null.
  static LevelRunPtr instance();
  // Runs the callback with the current run now, or once with the next run when it has been built.
  static void onPlayScreenInitialized(std::function<void(const LevelRunPtr&)> callback);

  // Tests: replaces the play screen as the source of runs (null: no run, callbacks wait).
  static void installForTests(LevelRunPtr run);
  // Tests: runs the waiting callbacks with the installed run.
  static void notifyInitializedForTests();
  // Tests: back to the play screen, with no waiting callbacks.
  static void resetForTests();
};

}  // namespace Assets::Code::LevelEvents
