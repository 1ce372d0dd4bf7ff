#pragma once

// TumbleControlsTutorialLevel: the settings of the runner edition's controls tutorial level. The hero runs
// to a first enemy and must shoot it, switch weapons, run to a second enemy, shoot it and switch again.
// Init is the run-time state machine the car HUD builds: it says at each moment whether the go control and
// the weapon switch are allowed, and when the tutorial is complete.
//
// The steps run strictly one after another; an entry into a trigger, or a weapon switch, made before its
// step has begun does not count. A collider counts as the player on the layers "Wheel" and "Body".
//
// Stored (by the HUD, through startIfNotCompleted): "controls-tutorial-completed" (bool, false).

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Tumble/TumbleEnemy.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/ContactEnter2DForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code::Tumble {

class TumbleControlsTutorialLevel final : public Level {
 public:
  using TriggerReporter = com::quillbeam::WrenLib::Components::ui::TriggerEnter2DForwarder;

  static constexpr const char* completedKey = "controls-tutorial-completed";
  static constexpr float kAfterFirstSwitchSeconds = 0.5f;

  // Stored in a byte; there is no 0.
  enum class State : std::uint8_t {
    NotStarted = 1,
    ReachedFirstEnemy = 2,
    FirstEnemyKilled = 3,
    WeaponSwitched = 4,
    ReachedSecondEnemy = 5,
    SecondEnemyKilled = 6,
    Complete = 7
  };

  engine::Handle<TriggerReporter> reachedFirstEnemy, reachedSecondEnemy;
  engine::Handle<TumbleEnemy> firstEnemy, secondEnemy;
  engine::Handle<engine::SceneObject> destroyOnInactiveTutorial;

  // Removes the tutorial-only objects.
  void destroy();

  void fields(engine::FieldVisitor& v) override;

  // The level's settings when `level` is this kind, else nullptr (the HUD's choice asks this).
  static TumbleControlsTutorialLevel* of(Level* level) {
    return dynamic_cast<TumbleControlsTutorialLevel*>(level);
  }

  class Init;

  // The HUD's part: with "controls-tutorial-completed" set, the tutorial objects go and nothing is
  // returned; otherwise the state machine runs, and its completion is stored.
  std::unique_ptr<Init> startIfNotCompleted(
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isFirstWeapon,
      const Models::Storage& storage = Models::StoredValues::player());
};

std::span<const engine::EnumEntry> enumEntries(TumbleControlsTutorialLevel::State);
const char* toString(TumbleControlsTutorialLevel::State s);
inline std::ostream& operator<<(std::ostream& o, TumbleControlsTutorialLevel::State s) {
  return o << toString(s);
}

class TumbleControlsTutorialLevel::Init final {
 public:
  template <class A>
  using RxRef = std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<A>>;

  // `isFirstWeapon`: true while the first of the HUD's two weapons is the active one.
  Init(TumbleControlsTutorialLevel& backing,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isFirstWeapon);
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  const RxRef<State> state;
  const RxRef<bool> weaponSwitchEnabled, goEnabled, completed;

  // Cancels every pending step.
  void Dispose();

  // Owns the waits of the steps (and whatever the HUD ties to this machine).
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;

 private:
  void setState(State s);
  void waitForPlayerEntry(const engine::Handle<TriggerReporter>& trigger, State next, Act<> then);
  void waitForDeath(const engine::Handle<TumbleEnemy>& enemy, State next, Act<> then);
  void waitForSwitch(float delaySeconds, State next, Act<> then);

  engine::Handle<TumbleControlsTutorialLevel> backing;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isFirstWeapon;
  // Cleared on Dispose: late callbacks of cancelled steps check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Assets::Code::Tumble
