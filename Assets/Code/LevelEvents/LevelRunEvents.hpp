#pragma once
// Code events and hooks that connect level scripts to the running level: a filter on the level's adaptive
// difficulty, the run's collectible counters, the HUD controls, the car's gravity, and reactions to the
// player's hit points. They reach the run only through its facets (PlayScreen::instance) and do nothing while
// no run exists.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "Assets/Vendor/WrenLib/Functional/Operator.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::events {

using Assets::modules::code_events::Events::CodeEvent;
using Assets::modules::code_events::Events::CodeEvents;

// Runs its events when the level's player advantage, read at the moment of the event, compares true
// against the number. An event fired before the run exists waits for the run.
class CodeEventFilter final : public CodeEvent {
 public:
  using Operator = com::quillbeam::WrenLib::Functional::Operator;
  struct GetCounts {
    // The current player advantage.
    std::function<std::uint32_t()> playerAdvantage;
  };

  CodeEvents _events;
  Operator _operator = Operator::Less;
  std::uint32_t _numberToCompareAgainstPlayerAdvantage = 0;

  CodeEventFilter();
  void awake() override;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<GetCounts>> countsPromise;
  com::quillbeam::WrenLib::Concurrent::Future<GetCounts> countsFuture;
};
// "GetCounts(playerAdvantage: <function>)".
std::string toString(const CodeEventFilter::GetCounts& c);

class CodeEventGetCollectible final : public CodeEvent {
 public:
  using Collectible = LevelRun::Collectible;
  Collectible collectible = Collectible::HEALTH;
  // May be negative; the counter never drops below 0.
  std::int32_t valueToAdd = 0;

  void awake() override;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  LevelRun::IRunWallet::Counter countable;
};

class CodeEventSetControlsActive final : public CodeEvent {
 public:
  bool goEnabled = false, tiltEnabled = false, actionsEnabled = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventSetControlsState final : public CodeEvent {
 public:
  using ButtonState = LevelRun::ButtonState;
  using HealthBindingState = LevelRun::HealthBindingState;
  ButtonState go = ButtonState::Disabled;
  ButtonState tilt = ButtonState::Disabled;
  ButtonState actions = ButtonState::Disabled;
  HealthBindingState healthBinding = HealthBindingState::SameAsGoButton;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventCarGravityScale final : public CodeEvent {
 public:
  float gravityScale = 1;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

std::span<const engine::EnumEntry> enumEntries(CodeEventGetCollectible::Collectible);

}  // namespace Assets::Code::events

namespace Assets::MiniScripts {

// Invokes `evt` at most once per cooldown, and only for hit points outside `notOnHp`: once for every
// listed value that differs from the current hit points. The cooldown restarts on every accepted call,
// even when nothing is invoked.
class StageEventWithCooldownAndHp final : public Assets::modules::code_events::Events::CodeEvent {
 public:
  float cooldownSeconds = 1.5f;
  std::vector<std::int32_t> notOnHp;
  com::quillbeam::WrenLib::Concurrent::TimeScale timeScale =
      com::quillbeam::WrenLib::Concurrent::TimeScale::Stage;
  engine::EditorEvent evt;
  float _savedTime = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::MiniScripts

namespace Assets::MiniScripts::PlayerCarEffects {

using Assets::modules::code_events_vox::CarEventOnHpChange;

// Runs its events when the hit points rose; the first report (the starting health) only sets the base.
class CarEventOnHpGain final : public CarEventOnHpChange {
 public:
  std::vector<std::int32_t> notOnHp;
  Assets::modules::code_events::Events::CodeEvents events;
  void onHpChanged(std::uint32_t newHp) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::uint32_t lastHp = 0;
  bool firstSet = true;
};

// Runs its events when the hit points fell. It starts from 0, so the first report is never a loss.
class CarEventOnHpLoss final : public CarEventOnHpChange {
 public:
  std::vector<std::int32_t> notOnHp;
  Assets::modules::code_events::Events::CodeEvents events;
  void onHpChanged(std::uint32_t newHp) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::uint32_t lastHp = 0;
};

class DoStageEventOnHp final : public CarEventOnHpChange {
 public:
  std::int32_t onHp = 0;
  engine::EditorEvent evt;
  void onHpChanged(std::uint32_t newHp) override;
  void fields(engine::FieldVisitor& v) override;
  // "[on 1]".
  std::string text() const { return "[on " + std::to_string(onHp) + "]"; }
};

}  // namespace Assets::MiniScripts::PlayerCarEffects

namespace Assets::modules::code_events_vox {

// Hands the player's hit points to its hooks: the current value when a run with hit points exists, then
// every change. Ends its subscription when destroyed.
class CarEvents final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::vector<engine::Handle<CarEventOnHpChange>> onHpChanged;
  void awake() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override { v.field("onHpChanged", onHpChanged); }

 private:
  void deliver(std::uint32_t hp);
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> hpSubscription;
};

}  // namespace Assets::modules::code_events_vox
