/*
 * Runs the weapon tutorial as a chain of one-time waits: reach an enemy, kill it, switch weapon,
 * then the same again with a second enemy. Each wait moves the state on and then starts the next
 * one, so at most one step is being watched at a time. The state drives two flags for the controls
 * and a completed flag, which is written to storage so that a finished tutorial is not started
 * again. The callbacks share a liveness flag with the Init object, which lets them outlive it
 * without touching it.
 */
#include "Assets/Code/Level/TumbleControlsTutorialLevel.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code::Tumble {

namespace W = com::quillbeam::WrenLib;
using State = TumbleControlsTutorialLevel::State;
using W::Functional::Unit;

namespace {
// Must stay in numeric order without gaps, since toString finds a name by position.
constexpr std::array<engine::EnumEntry, 7> kStates{{{"NotStarted", 1},
                                                    {"ReachedFirstEnemy", 2},
                                                    {"FirstEnemyKilled", 3},
                                                    {"WeaponSwitched", 4},
                                                    {"ReachedSecondEnemy", 5},
                                                    {"SecondEnemyKilled", 6},
                                                    {"Complete", 7}}};

// Wraps a function as a disposable so that a tracker can run it as clean-up. It runs at most once.
class ActionDisposable final : public IDisposable {
 public:
  explicit ActionDisposable(Act<> a) : action(std::move(a)) {}
  void Dispose() override {
    // The member is emptied before the call, so a second Dispose, even one made from inside the
    // action, finds nothing to run.
    if (auto a = std::exchange(action, nullptr)) a();
  }

 private:
  Act<> action;
};

// Either a wheel or the body counts. The test is by layer alone, so it does not tell one car from
// another.
bool isPlayer(const engine::Collider2D& c) {
  const int layer = c.sceneObject().layer();
  return layer == Cars::CarLayers::Wheel || layer == Cars::CarLayers::Body;
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(State) {
  return kStates;
}

const char* toString(State s) {
  const auto v = static_cast<std::size_t>(s);
  // Values start at 1 and the array at 0: FirstEnemyKilled is 3 and reads kStates[2]. Zero or 8
  // gives "?".
  return v >= 1 && v <= kStates.size() ? kStates[v - 1].name : "?";
}

// Removes the linked object that is of use only during the tutorial, not this level.
void TumbleControlsTutorialLevel::destroy() {
  if (auto* o = destroyOnInactiveTutorial.get()) o->destroy();
}

void TumbleControlsTutorialLevel::fields(engine::FieldVisitor& v) {
  Level::fields(v);
  v.field("reachedFirstEnemy", reachedFirstEnemy);
  v.field("reachedSecondEnemy", reachedSecondEnemy);
  v.field("firstEnemy", firstEnemy);
  v.field("secondEnemy", secondEnemy);
  v.field("destroyOnInactiveTutorial", destroyOnInactiveTutorial);
}

// Returns null when storage says the tutorial is done, after removing its object. Otherwise the
// caller owns the result and must keep it for as long as the tutorial should run, since its
// destructor ends every wait.
std::unique_ptr<TumbleControlsTutorialLevel::Init> TumbleControlsTutorialLevel::startIfNotCompleted(
    std::shared_ptr<W::Reactive::IRxVal<bool>> isFirstWeapon, const Models::Storage& storage) {
  auto flag = storage->boolean(completedKey, false);
  if (flag->value()) {
    destroy();
    return nullptr;
  }
  auto init = std::make_unique<Init>(*this, std::move(isFirstWeapon));
  init->completed->subscribe(init->tracker, [flag](const bool& done) {
    // A false value is ignored, so the initial state writes nothing, and a flag that is already
    // set is not saved again.
    if (done && !flag->value()) {
      flag->setValue(true);
      flag->save();
    }
  });
  return init;
}

// --- the state machine --------------------------------------------------------------------------------

TumbleControlsTutorialLevel::Init::Init(TumbleControlsTutorialLevel& backing_,
                                        std::shared_ptr<W::Reactive::IRxVal<bool>> isFirstWeapon_)
    : state(W::Reactive::RxRef<State>::a(State::NotStarted)),
      weaponSwitchEnabled(W::Reactive::RxRef<bool>::a(false)),
      goEnabled(W::Reactive::RxRef<bool>::a(true)),
      completed(W::Reactive::RxRef<bool>::a(false)),
      backing(backing_),
      isFirstWeapon(std::move(isFirstWeapon_)) {
  if (!isFirstWeapon)
    throw std::invalid_argument("TumbleControlsTutorialLevel::Init needs the weapon switch");
  auto& b = backing_;
  // Only the first wait starts here; the others are nested, each begun by the one before. A
  // missing trigger or enemy is passed at once, so the chain can already stand at FirstEnemyKilled
  // when the constructor returns, but a weapon switch has to really happen.
  waitForPlayerEntry(b.reachedFirstEnemy, State::ReachedFirstEnemy, [this] {
    waitForDeath(backing->firstEnemy, State::FirstEnemyKilled, [this] {
      waitForSwitch(kAfterFirstSwitchSeconds, State::WeaponSwitched, [this] {
        waitForPlayerEntry(backing->reachedSecondEnemy, State::ReachedSecondEnemy, [this] {
          waitForDeath(backing->secondEnemy, State::SecondEnemyKilled,
                       [this] { waitForSwitch(0, State::Complete, [] {}); });
        });
      });
    });
  });
}

TumbleControlsTutorialLevel::Init::~Init() {
  Dispose();
}

// Lowering the flag comes first, because the death callbacks are not tracked and can still arrive
// later; they then return without using this object.
void TumbleControlsTutorialLevel::Init::Dispose() {
  *alive_ = false;
  tracker.Dispose();
}

void TumbleControlsTutorialLevel::Init::setState(State s) {
  state->setValue(s);
  // Switching is open only after a kill and go only before an enemy is reached. In
  // ReachedFirstEnemy both are false, so the player has to fight.
  weaponSwitchEnabled->setValue(s == State::FirstEnemyKilled || s == State::SecondEnemyKilled);
  goEnabled->setValue(s == State::NotStarted || s == State::WeaponSwitched);
  if (s == State::Complete) completed->setValue(true);
}

void TumbleControlsTutorialLevel::Init::waitForPlayerEntry(const engine::Handle<TriggerReporter>& trigger,
                                                           State next, Act<> then) {
  auto* reporter = trigger.get();
  if (!reporter) {
    // Broken level data: the step cannot be watched, so it is taken as done rather than blocking the run.
    engine::Log::error(std::string("TumbleControlsTutorialLevel: no trigger for the step ") + toString(next));
    setState(next);
    then();
    return;
  }
  // Shared because the handler needs the token that add returns only after the handler is built.
  // Zero means no longer subscribed.
  auto token = std::make_shared<std::uint64_t>(0);
  auto a = alive_;
  const engine::Handle<TriggerReporter> h = trigger;
  *token = reporter->enter.add([this, a, h, token, next, then](engine::Collider2D& other) {
    if (!*a || *token == 0 || !isPlayer(other)) return;
    if (auto* r = h.get()) r->enter.remove(*token);
    *token = 0;
    // The trigger's whole object is switched off, so a step's trigger serves once.
    if (auto* r = h.get()) r->sceneObject().setActive(false);
    setState(next);
    then();
  });
  // Covers the case where the player never arrives; after a normal entry the token is zero and
  // this does nothing.
  tracker.track(std::make_shared<ActionDisposable>([h, token] {
    if (*token == 0) return;
    if (auto* r = h.get()) r->enter.remove(*token);
    *token = 0;
  }));
}

void TumbleControlsTutorialLevel::Init::waitForDeath(const engine::Handle<TumbleEnemy>& enemy, State next,
                                                     Act<> then) {
  auto* e = enemy.get();
  if (!e) {
    engine::Log::error(std::string("TumbleControlsTutorialLevel: no enemy for the step ") + toString(next));
    setState(next);
    then();
    return;
  }
  auto a = alive_;
  e->dead().onComplete([this, a, next, then](Unit) {
    // Must be tested before any member is used, as this may be gone by then.
    if (!*a) return;
    setState(next);
    then();
  });
}

void TumbleControlsTutorialLevel::Init::waitForSwitch(float delaySeconds, State next, Act<> then) {
  auto sub = std::make_shared<W::Functional::DisposableTracker>();
  tracker.track(sub);
  auto first = std::make_shared<bool>(true);
  auto done = std::make_shared<bool>(false);
  auto a = alive_;
  // Held weakly, since the callback would otherwise own the tracker that holds its own
  // subscription, and neither would be freed.
  const std::weak_ptr<W::Functional::DisposableTracker> weakSub = sub;
  isFirstWeapon->subscribe(*sub, [this, a, first, done, weakSub, delaySeconds, next, then](const bool&) {
    // The current value arrives at once; only a later change is a switch, and only the first counts.
    if (std::exchange(*first, false)) return;
    if (!*a || std::exchange(*done, true)) return;
    if (auto s = weakSub.lock()) s->Dispose();
    auto advance = [this, a, next, then] {
      if (!*a) return;
      setState(next);
      then();
    };
    // The first switch waits before moving on, and the delay is tracked so that Dispose reaches
    // it. The last one passes 0 and completes within the callback.
    if (delaySeconds > 0)
      tracker.track(W::Concurrent::ASync::WithDelay(delaySeconds, advance));
    else
      advance();
  });
}

}  // namespace Assets::Code::Tumble
