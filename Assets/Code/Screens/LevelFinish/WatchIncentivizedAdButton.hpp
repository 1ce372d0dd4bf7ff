#pragma once

// WatchIncentivizedAdButton: the watch-an-ad button of the result screens. After a watched ad its
// owner locks it for a while; the end of the lock is stored, so it survives restarts, and every
// screen that uses the same key shares it. While locked it shows the locked look with a count-down.
// The button neither shows ads nor grants anything: its owner does that and resets the cooldown.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::LevelFinish {

class WatchIncentivizedAdButton : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> active, inactive;
  engine::Handle<engine::Text> countDown;

  void fields(engine::FieldVisitor& v) override {
    v.field("active", active);
    v.field("inactive", inactive);
    v.field("countDown", countDown);
  }

  // becameEnabled: raised every time the component becomes enabled. Removal is by the returned id.
  std::uint64_t addBecameEnabled(std::function<void()> act);
  void removeBecameEnabled(std::uint64_t id);

  // The usable look for true, the locked look for false.
  void setButtonActivated(bool isActivated);

  void onEnable() override;

  class CooldownPref;
  class Init;

 private:
  std::uint64_t nextId_ = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> becameEnabled_;
};

class WatchIncentivizedAdButton::CooldownPref {
 public:
  using DateTime = com::quillbeam::WrenLib::system::DateTime;
  using TimeSpan = com::quillbeam::WrenLib::Data::TimeSpan;

  // A fresh install stores the smallest date-time, so it starts unlocked.
  CooldownPref(std::string prefName, com::quillbeam::WrenLib::Data::Duration cooldown,
               Models::Storage storage = Models::StoredValues::player(),
               std::shared_ptr<const Models::Clock> clock = Models::Clock::system());

  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<DateTime>> cooldownFinishedAt;
  const com::quillbeam::WrenLib::Data::Duration cooldown;

  // The stored end is at or before the local clock now.
  bool cooldownFinished() const;
  // The stored end minus now; negative once over (saturated, never overflowing).
  TimeSpan timeToCooldownFinished() const;
  // Stores now + cooldown, persisted at once.
  void resetCooldownTimer();

 private:
  std::shared_ptr<const Models::Clock> clock_;
};

class WatchIncentivizedAdButton::Init : public ::IDisposable {
 public:
  static constexpr com::quillbeam::WrenLib::Data::Duration lockLength{2 * 60 * 1000};

  Init(WatchIncentivizedAdButton& backing, std::string prefKey,
       Models::Storage storage = Models::StoredValues::player(),
       std::shared_ptr<const Models::Clock> clock = Models::Clock::system());
  ~Init() override;
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  const engine::Handle<WatchIncentivizedAdButton> backing;
  // Clicks let through only while the cooldown is over.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
      uiClick;

  bool adCooldownFinished() const { return cooldown->cooldownFinished(); }
  void resetCooldownTimer() { cooldown->resetCooldownTimer(); }
  const CooldownPref& cooldownPref() const { return *cooldown; }
  void setActive(bool active);
  // Scales the button in from nothing, with a bounce.
  void animateIn();
  void changeShakeState(bool enabled);
  void Dispose() override;

  // "mm:ss" of the minutes and seconds parts of a span.
  static std::string countDownText(CooldownPref::TimeSpan span);

 private:
  void enableTimer();

  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::shared_ptr<CooldownPref> cooldown;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> shakeAnimation, animInManager_;
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Coroutine> timer;
  std::uint64_t enableHook_ = 0;
};

}  // namespace Assets::Code::Screens::LevelFinish
