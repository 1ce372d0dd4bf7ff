/*
 * Ties level events to the current run in two ways. The advantage filter, the collectible event
 * and CarEvents register in awake() for the start of a run and keep what it hands them; the
 * remaining code events look the run up when they fire and return if there is none. Without
 * awake() a filter's events keep waiting and a collectible event changes nothing. Hit points
 * travel from the run's health value through CarEvents::deliver to the hooks, which compare each
 * report with their own fields.
 */
#include "Assets/Code/LevelEvents/LevelRunEvents.hpp"

#include <algorithm>
#include <array>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Plugins/modules/code-events/Events/FlowControl.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FutureExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/OperatorUtils.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::events {

namespace {
namespace C = com::quillbeam::WrenLib::Concurrent;
namespace F = com::quillbeam::WrenLib::Functional;
using LevelRun::ILevelRun;
using Screens::PlayScreen;

// Callers ask again at each event instead of storing the pointer, so they act on the run that is
// current at that moment. Null means there is no run and the event is dropped.
ILevelRun* currentRun() {
  auto run = PlayScreen::instance();
  return run.isSome() ? run.get() : nullptr;
}

constexpr std::array<engine::EnumEntry, 5> kOperators{
    {{"Less", 0}, {"LessOrEqual", 1}, {"Equals", 2}, {"GreaterOrEqual", 3}, {"Greater", 4}}};
constexpr std::array<engine::EnumEntry, 3> kCollectibles{{{"HEALTH", 0}, {"AMMO", 1}, {"COINS", 2}}};
}  // namespace

std::span<const engine::EnumEntry> enumEntries(CodeEventGetCollectible::Collectible) {
  return kCollectibles;
}

std::string toString(const CodeEventFilter::GetCounts& c) {
  return std::string("GetCounts(playerAdvantage: ") + (c.playerAdvantage ? "<function>" : "<none>") + ")";
}

// --- CodeEventFilter --------------------------------------------------------------------------------------

CodeEventFilter::CodeEventFilter() : countsFuture(C::Future<GetCounts>::async(countsPromise)) {}

void CodeEventFilter::awake() {
  // The promise outlives this component if the run starts after it is gone; completing it then is harmless.
  auto promise = countsPromise;
  PlayScreen::onPlayScreenInitialized([promise](ILevelRun& run) {
    // The stored function holds the advantage reference and not a number, so each event reads the
    // value of its own moment. A run without an advantage counts as 0.
    auto advantage = run.outcome().playerAdvantage();
    promise->tryComplete(
        GetCounts{[advantage]() -> std::uint32_t { return advantage ? advantage->value().value : 0u; }});
  });
}

void CodeEventFilter::onEvent() {
  auto& tracker =
      com::quillbeam::WrenLib::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  // A completed future lets the comparison go ahead; otherwise it waits for awake()'s callback to
  // complete the promise. The lambda uses `this`, so it is bound to the scene object's dispose
  // tracker. With Less and the number 3, an advantage of 2 runs the events and 3 does not.
  C::FutureExts::onCompleteCancellable<GetCounts>(countsFuture, tracker, [this](GetCounts counts) {
    if (F::OperatorUtils::compare(_operator, counts.playerAdvantage(),
                                  _numberToCompareAgainstPlayerAdvantage))
      Assets::modules::code_events::Events::CodeEventExts::invoke(_events);
  });
}

void CodeEventFilter::fields(engine::FieldVisitor& v) {
  v.field("_events", _events);
  v.field("_operator", _operator, kOperators);
  v.field("_numberToCompareAgainstPlayerAdvantage", _numberToCompareAgainstPlayerAdvantage);
}

// --- CodeEventGetCollectible ------------------------------------------------------------------------------

void CodeEventGetCollectible::awake() {
  // The run may start after this component is gone, so the callback holds a handle and checks it
  // instead of using `this`.
  engine::Handle<CodeEventGetCollectible> self(*this);
  PlayScreen::onPlayScreenInitialized([self](ILevelRun& run) {
    // The counter is picked by the value `collectible` has when the run arrives; changing the
    // field later does not switch to another counter.
    if (auto* s = self.get()) s->countable = run.wallet().counter(s->collectible);
  });
}

void CodeEventGetCollectible::onEvent() {
  // Before any run there is no counter to change.
  if (!countable) return;
  // Only coins have an animation. A negative amount is shown as 0, because casting -1 straight to
  // unsigned would ask for 4294967295 coins.
  if (collectible == Collectible::COINS)
    if (auto* run = currentRun())
      run->wallet().showCoinCollected(static_cast<std::uint32_t>(std::max(valueToAdd, 0)),
                                      transform().position());
  // Signed 32-bit sum (wrapping), floored at 0.
  const auto sum = static_cast<std::int32_t>(countable->value() + static_cast<std::uint32_t>(valueToAdd));
  // With a counter of 3 and valueToAdd of -5 the unsigned sum is 4294967294, which reads as -2
  // when signed, so 0 is stored.
  countable->setValue(static_cast<std::uint32_t>(std::max(0, sum)));
}

void CodeEventGetCollectible::fields(engine::FieldVisitor& v) {
  v.field("collectible", collectible, kCollectibles);
  v.field("valueToAdd", valueToAdd);
}

// --- controls and gravity ---------------------------------------------------------------------------------

void CodeEventSetControlsActive::onEvent() {
  // The health binding is fixed here; CodeEventSetControlsState is the event that lets the level
  // data choose it.
  if (auto* run = currentRun())
    run->controls().setControlsActive(goEnabled, tiltEnabled, actionsEnabled,
                                      LevelRun::HealthBindingState::SameAsGoButton);
}

void CodeEventSetControlsActive::fields(engine::FieldVisitor& v) {
  v.field("goEnabled", goEnabled);
  v.field("tiltEnabled", tiltEnabled);
  v.field("actionsEnabled", actionsEnabled);
}

void CodeEventSetControlsState::onEvent() {
  if (auto* run = currentRun()) run->controls().setControlsState(go, tilt, actions, healthBinding);
}

void CodeEventSetControlsState::fields(engine::FieldVisitor& v) {
  v.field("go", go);
  v.field("tilt", tilt);
  v.field("actions", actions);
  v.field("healthBinding", healthBinding);
}

void CodeEventCarGravityScale::onEvent() {
  // Every body of the car gets the scale.
  if (auto* run = currentRun())
    if (auto* car = run->car()) car->setGravityScale(gravityScale);
}

void CodeEventCarGravityScale::fields(engine::FieldVisitor& v) {
  v.field("gravityScale", gravityScale);
}

}  // namespace Assets::Code::events

namespace Assets::MiniScripts {

// Health is checked before the clock, so a call without a run or hit points does not use up the
// cooldown.
void StageEventWithCooldownAndHp::onEvent() {
  auto run = Assets::Code::Screens::PlayScreen::instance();
  auto* hp = run.isSome() ? run.get()->health() : nullptr;
  if (hp == nullptr) return;
  auto health = hp->current();
  if (!health) return;
  const float now = com::quillbeam::WrenLib::Concurrent::TimeScaleExts::now(timeScale);
  // With a cooldown of 1.5 and a call accepted at 10, a call at 11.4 is dropped and one at 11.5
  // passes. _savedTime starts at 0, so calls are also dropped while the clock reads less than the
  // cooldown.
  if (now < _savedTime + cooldownSeconds) return;
  _savedTime = now;
  // Widened to 64 bits so that signed list entries and unsigned hit points compare by value; in 32
  // bits an entry of -1 would equal 4294967295.
  const auto value = static_cast<std::int64_t>(health->value());
  // For the list {1, 2}, 1 hit point invokes evt once and 3 hit points invoke it twice. An empty
  // list invokes nothing, unlike in runUnlessListed.
  for (const std::int32_t n : notOnHp)
    if (n != value && evt.present()) evt.invoke();
}

void StageEventWithCooldownAndHp::fields(engine::FieldVisitor& v) {
  v.field("cooldownSeconds", cooldownSeconds);
  v.field("notOnHp", notOnHp);
  v.field("timeScale", timeScale, Assets::modules::code_events::Events::timeScaleEntries());
  v.field("evt", evt);
}

}  // namespace Assets::MiniScripts

namespace Assets::MiniScripts::PlayerCarEffects {

namespace {
// Runs `events` once when `changed` holds and `notOnHp` is empty, else once per listed value other than h.
void runUnlessListed(const std::vector<std::int32_t>& notOnHp, std::uint32_t h, bool changed,
                     const Assets::modules::code_events::Events::CodeEvents& events) {
  if (!changed) return;
  if (notOnHp.empty()) {
    Assets::modules::code_events::Events::CodeEventExts::invoke(events);
    return;
  }
  for (const std::int32_t n : notOnHp)
    if (static_cast<std::int64_t>(n) != static_cast<std::int64_t>(h))
      Assets::modules::code_events::Events::CodeEventExts::invoke(events);
}
}  // namespace

// Reports of 3, 2, 3 run the events only at the last one: the first sets the base, the second is a
// loss. lastHp must be updated after the comparison and on losses too, or the return to 3 would
// not count as a gain.
void CarEventOnHpGain::onHpChanged(std::uint32_t h) {
  if (firstSet) {
    lastHp = h;
    firstSet = false;
    return;
  }
  runUnlessListed(notOnHp, h, h > lastHp, events);
  lastHp = h;
}

void CarEventOnHpGain::fields(engine::FieldVisitor& v) {
  v.field("notOnHp", notOnHp);
  v.field("events", events);
}

// No first-report flag is needed, since an unsigned value cannot be below the initial 0. Reports
// of 3 and then 2 run the events at the second.
void CarEventOnHpLoss::onHpChanged(std::uint32_t h) {
  runUnlessListed(notOnHp, h, h < lastHp, events);
  lastHp = h;
}

void CarEventOnHpLoss::fields(engine::FieldVisitor& v) {
  v.field("notOnHp", notOnHp);
  v.field("events", events);
}

void DoStageEventOnHp::onHpChanged(std::uint32_t h) {
  // No previous value is kept, so reaching onHp by a gain or by a loss invokes evt alike.
  if (static_cast<std::int64_t>(h) == onHp && evt.present()) evt.invoke();
}

void DoStageEventOnHp::fields(engine::FieldVisitor& v) {
  v.field("onHp", onHp);
  v.field("evt", evt);
}

}  // namespace Assets::MiniScripts::PlayerCarEffects

namespace Assets::modules::code_events_vox {

void CarEvents::awake() {
  // Both the run callback and the subscription below can outlive this component, so each goes
  // through the handle.
  engine::Handle<CarEvents> self(*this);
  Assets::Code::Screens::PlayScreen::onPlayScreenInitialized([self](Assets::Code::LevelRun::ILevelRun& run) {
    auto* s = self.get();
    if (s == nullptr) return;
    auto* hp = run.health();
    if (hp == nullptr) return;
    auto health = hp->current();
    if (!health) return;
    auto& tracker = com::quillbeam::WrenLib::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(
        s->sceneObject());
    s->hpSubscription = health->subscribe(tracker, [self](const std::uint32_t& hp) {
      if (auto* me = self.get()) me->deliver(hp);
    });
  });
}

void CarEvents::onDestroy() {
  // The subscription is null if no run with hit points came before the component was destroyed.
  if (hpSubscription) hpSubscription->unsubscribe();
  hpSubscription.reset();
}

void CarEvents::deliver(std::uint32_t hp) {
  // The loop walks a copy, so a hook that changes onHpChanged while handling the report cannot
  // invalidate the iteration. Hooks that no longer exist are skipped.
  const auto hooks = onHpChanged;
  for (const auto& h : hooks)
    if (auto* hook = h.get()) hook->onHpChanged(hp);
}

}  // namespace Assets::modules::code_events_vox
