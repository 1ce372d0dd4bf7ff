/*
 * Advances registered tweens by the engine's elapsed time and owns the one component that receives
 * the engine's update calls. Each callback records its phase, then runs the matching sets; a run
 * tries the tight loop first, then the one-slot quick tick, then the manager's full tick. A
 * manager that qualifies for the quick ways has its drive and clock living in its slot, reached
 * through pointers that must be aimed again whenever slots move and handed back before a slot
 * goes. Changes made during a run wait in two side sets and are merged at its end, even when a
 * callback throws.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

namespace {
constexpr const char* kRunnerName = "TweenManagerRunner";

engine::Handle<TweenManagerRunner>& runnerHandle() {
  // The initializer runs on the first call only, so resetForTests joins the registry once however
  // often the handle is asked for.
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&TweenManagerRunner::resetForTests);
  static engine::Handle<TweenManagerRunner> handle;
  return handle;
}

// Reached only by a value cast from outside the enum, since the switches that end here list every
// TweenTime. Being noreturn, it lets them close without a return value.
[[noreturn]] void unknownTime(TweenTime time) {
  throw Collection::ArgumentOutOfRangeException(
      "time", fmt::format("Specified argument was out of the range of valid values. (Parameter 'time') "
                          "Actual value was {0}.",
                          static_cast<int>(time)));
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(TweenTime) {
  // Must stay static: the returned span points into this array and would dangle if it were a plain
  // local.
  static constexpr std::array<engine::EnumEntry, 5> kEntries{{
      {"OnUpdate", 0},
      {"OnUpdateUnscaled", 1},
      {"OnLateUpdate", 2},
      {"OnLateUpdateUnscaled", 3},
      {"OnFixedUpdate", 4},
  }};
  return kEntries;
}

std::string toString(TweenTime t) {
  for (const auto& e : enumEntries(t)) {
    if (e.value == static_cast<std::int64_t>(t)) return e.name;
  }
  // A value with no entry becomes its number, so 7 gives "7".
  return std::to_string(static_cast<int>(t));
}

std::string toString(StagePhase p) {
  switch (p) {
    case StagePhase::Frame:
      return "Frame";
    case StagePhase::LateFrame:
      return "LateFrame";
    case StagePhase::PhysicsStep:
      return "PhysicsStep";
  }
  return std::to_string(static_cast<int>(p));
}

// --- Set

bool TweenManagerRunner::Tweens::Set::insert(const ManagerPtr& m) {
  // A second registration of the same manager is refused, so it is never ticked twice in one run.
  if (index_.contains(m.get())) return false;
  index_.emplace(m.get(), items_.size());
  items_.push_back(m);
  if (packed_) {
    // A push_back that reallocates moves every slot, leaving all lent pointers aimed at freed
    // storage. A changed data() reveals this: with capacity 4 and four slots, a fifth moves them
    // and all five are lent anew; with room to spare only the new one is.
    const Slot* before = slots_.data();
    slots_.push_back(slotOf(*m));
    if (slots_.data() == before) {
      lend(slots_.back());
    } else {
      for (Slot& s : slots_) lend(s);
    }
  }
  return true;
}

bool TweenManagerRunner::Tweens::Set::erase(const TweenManager* m) {
  auto it = index_.find(m);
  if (it == index_.end()) return false;
  // The position is copied out because erasing the index entry invalidates the iterator.
  const std::size_t i = it->second;
  index_.erase(it);
  // Must come before the slot is overwritten and while items_ still holds the manager: giveBack
  // writes through the slot's raw pointers and saves the progress kept there.
  if (packed_) giveBack(slots_[i]);
  // Order-keeping removal would make each removal linear; the last item takes the freed place.
  if (i + 1 != items_.size()) {
    // Erasing B from A B C D moves D to position 1, sets D's index to 1 and drops the tail. D's
    // manager and timeline still point at slot 3 until lend aims them at slot 1.
    items_[i] = std::move(items_.back());
    if (packed_) {
      slots_[i] = slots_.back();
      lend(slots_[i]);
    }
    index_[items_[i].get()] = i;
  }
  items_.pop_back();
  if (packed_) slots_.pop_back();
  return true;
}

// Slots go first, while items_ keeps their managers alive. The destructor comes through here too,
// so a manager that outlives the runner gets its own drive and clock back. Unpacked sets have no
// slots and skip the loop.
void TweenManagerRunner::Tweens::Set::clear() {
  for (Slot& s : slots_) giveBack(s);
  slots_.clear();
  items_.clear();
  index_.clear();
}

// Only aims pointers; the values must already be in the slot, copied there by slotOf or by the
// slot's move. A slot without a timeline was never lent and is left alone.
void TweenManagerRunner::Tweens::Set::lend(Slot& slot) {
  if (!slot.timeline) return;
  slot.manager->drive_ = &slot.drive;
  slot.timeline->clock_ = &slot.clock;
}

void TweenManagerRunner::Tweens::Set::giveBack(Slot& slot) {
  if (!slot.timeline) return;
  // The slot holds the current values while lent, so they are copied back before the pointers
  // return to the manager's and timeline's own fields.
  slot.manager->ownDrive_ = slot.drive;
  slot.manager->drive_ = &slot.manager->ownDrive_;
  slot.timeline->ownClock_ = slot.clock;
  slot.timeline->clock_ = &slot.timeline->ownClock_;
}

// --- Tweens

void TweenManagerRunner::Tweens::add(const ManagerPtr& manager) {
  // phase_ keeps its value after a callback returns, so this compares with the latest phase begun,
  // whether or not its sets are running now.
  if (phaseEqualsTweenTime(runner_.phase(), manager->time)) {
    manager->timeline->applyStateAt(manager->timeline->timePassed());
  }
  // During a run, adding first cancels a waiting removal: the manager is still in current_ and
  // keeps its slot. Only when no removal waits is it queued.
  if (!running_) {
    current_.insert(manager);
  } else if (!toRemove_.erase(manager.get())) {
    toAdd_.insert(manager);
  }
}

void TweenManagerRunner::Tweens::remove(const ManagerPtr& manager) {
  if (!running_) {
    // Outside a run the removal takes effect at once. During one, a manager added in the same run
    // just leaves toAdd_ and never reaches current_; any other stays in current_ until the run
    // ends.
    current_.erase(manager.get());
  } else if (!toAdd_.erase(manager.get())) {
    toRemove_.insert(manager);
  }
}

void TweenManagerRunner::Tweens::applyPending() {
  running_ = false;
  // toRemove_ holds its own shared pointers, so these managers outlive their erasure from current_
  // at least until the clear below.
  for (const auto& m : toRemove_.items()) current_.erase(m.get());
  toRemove_.clear();
  for (const auto& m : toAdd_.items()) current_.insert(m);
  toAdd_.clear();
}

// Decides whether a manager can be ticked from its slot; each early return leaves the timeline
// null, which means the full tick. One float tween filling a timeline of 1 s qualifies, while the
// same tween starting at 0.5, or two tweens in one timeline, does not.
TweenManagerRunner::Tweens::Slot TweenManagerRunner::Tweens::slotOf(TweenManager& manager) {
  Slot slot;
  slot.manager = &manager;
  TweenTimeline* tl = manager.concreteTimeline_;
  // A timeline whose clock is lent already (to another manager's slot) stays with its lender.
  if (!tl || tl->effects.size() != 1 || tl->clock_ != &tl->ownClock_ || manager.drive_ != &manager.ownDrive_)
    return slot;
  const TweenTimeline::Effect& e = tl->effects.front();
  const auto* simple = dynamic_cast<const ISimpleFloatTween*>(e.element.get());
  if (!simple || !simple->simpleFloatTween(slot.tween)) return slot;
  // Spanning the timeline exactly, the element's local time is the timeline's.
  if (e.startsAt != 0.0f || e.endsAt != tl->duration_ || slot.tween.duration != tl->duration_) return slot;
  slot.timeline = tl;
  // Copies the state as it stands, so a manager registered midway goes on from its present time.
  slot.clock = tl->ownClock_;
  slot.drive = manager.ownDrive_;
  // A setter or a function ease may run outside code, which the tight loop must not do; those
  // slots are left to tickSimple.
  slot.tight = slot.tween.target && slot.tween.easeKind != EaseKind::Function;
  return slot;
}

std::size_t TweenManagerRunner::Tweens::runTight(std::size_t i, float deltaTime) {
  Slot* const slots = current_.slots();
  const std::size_t n = current_.size();
  const float backwards = -deltaTime;
  for (; i < n; ++i) {
    Slot& slot = slots[i];
    // A tight slot has a timeline and a direct target, because slotOf sets the flag last, so
    // neither is tested again here.
    if (!slot.tight) return i;
    // With timescale 2, running backwards and a delta of 0.1, d is -0.2: a clock at 0.5 in a span
    // of 1 goes to 0.3, and the target gets the value eased at 0.3.
    const float d = slot.drive.timescale * (slot.drive.forwards ? deltaTime : backwards);
    const float before = slot.clock.timePassed;
    const float after = before + d;
    const float span = slot.tween.duration;
    // tickSimple's conditions, in one branch; a move of 0 (d 0 included) changes nothing.
    if (!((before > 0.0f) & (before < span) & (after > 0.0f) & (after < span))) return i;
    // Also catches a step so small that float addition loses it; the direction flag then keeps its
    // old value.
    if (after == before) continue;
    slot.clock.timePassed = after;
    *slot.tween.target =
        ease_curves::lerp(slot.tween.start, slot.tween.end, slot.tween.inlineEaseAt(after / span));
    slot.clock.lastDirectionWasForwards = after > before;
  }
  return n;
}

inline bool TweenManagerRunner::Tweens::tickSimple(Slot& slot, float deltaTime) {
  TweenManager& m = *slot.manager;
  const float d = m.drive_->timescale * (m.drive_->forwards ? deltaTime : -deltaTime);
  // Tested before the span check, so a manager that does not move while resting at 0 or at the end
  // avoids the full tick.
  if (d == 0.0f) return true;
  TweenTimeline::Clock& clock = slot.clock;
  const float before = clock.timePassed;
  const float after = before + d;
  const float span = slot.tween.duration;
  // Strictly inside the span at both ends: no start event, no edge, and the timeline's move is exactly
  // the one element's move from `before` to `after`. Anything else (NaN included) takes the full path.
  if (!(before > 0.0f && before < span && after > 0.0f && after < span)) [[unlikely]]
    return tickFully(m, deltaTime);
  if (after == before) [[unlikely]]
    return true;
  // The order of TweenTimeline::setRelativeTimePassed: the time first, the element, then the direction.
  clock.timePassed = after;
  const float value = slot.tween.valueAt(after);
  if (!slot.tween.target) [[unlikely]]
    return afterSetter(slot, value, before, d, deltaTime);
  *slot.tween.target = value;
  clock.lastDirectionWasForwards = after > before;
  return true;
}

bool TweenManagerRunner::Tweens::tickFully(TweenManager& manager, float deltaTime) {
  return manager.tick(deltaTime);
}

bool TweenManagerRunner::Tweens::afterSetter(Slot& slot, float value, float before, float d,
                                             float deltaTime) {
  // The slot stays in place across the callback, since current_ cannot change during a run.
  TweenManager& m = *slot.manager;
  TweenTimeline& tl = *slot.timeline;
  (*slot.tween.setter)(value);
  tl.clock_->lastDirectionWasForwards = d > 0.0f;  // `after` differs from `before`
  // The setter may have moved this manager's timeline to its edge.
  if (tl.timePassed() != (m.drive_->forwards ? tl.duration_ : 0.0f)) return true;
  return m.finishTick(before, d, deltaTime);
}

void TweenManagerRunner::Tweens::targetDestroyed(const ManagerPtr& manager) {
  auto log = Logger::Log::d();
  if (manager->stopIfDestroyed) {
    if (Logger::ILogExts::isWarn(log)) {
      Logger::ILogExts::warn(
          log, fmt::format("Tween stopped because target was destroyed. Context: {0}", manager->context));
    }
    // Goes straight to toRemove_ because this is called from within a run, when current_ must stay
    // as it is. Without stopIfDestroyed the manager stays registered and the error is logged again
    // at each tick that returns false.
    toRemove_.insert(manager);
  } else {
    Logger::ILogExts::error(log, fmt::format("Tween target was destroyed. Context: {0}", manager->context));
  }
}

void TweenManagerRunner::Tweens::runOn(float deltaTime) {
  running_ = true;
  try {
    // `current_` does not change while running (removals wait in `toRemove_`), so indexing is stable and
    // the set keeps each manager alive through its tick, callbacks included.
    for (std::size_t i = 0; i < current_.size(); ++i) {
      if (current_.slot(i).tight) {
        // For slots tight, tight, other, tight: runTight stops at 2, that slot is ticked below,
        // and the next round runs from 3 to the size, 4. The break then keeps slot(4) from being
        // read.
        i = runTight(i, deltaTime);
        if (i == current_.size()) break;
      }
      Slot& slot = current_.slot(i);
      if (slot.timeline ? tickSimple(slot, deltaTime) : tickFully(*slot.manager, deltaTime)) continue;
      targetDestroyed(current_[i]);
    }
  } catch (...) {
    // Without this, running_ would stay true and waiting changes would not be merged. Managers
    // after the one that threw miss this tick.
    applyPending();
    throw;
  }
  applyPending();
}

// --- Runner

TweenManagerRunner::TweenManagerRunner()
    : onUpdate(*this, TweenTime::OnUpdate),
      onUpdateUnscaled(*this, TweenTime::OnUpdateUnscaled),
      onFixedUpdate(*this, TweenTime::OnFixedUpdate),
      onLateUpdate(*this, TweenTime::OnLateUpdate),
      onLateUpdateUnscaled(*this, TweenTime::OnLateUpdateUnscaled) {}

TweenManagerRunner::~TweenManagerRunner() = default;

TweenManagerRunner& TweenManagerRunner::instance() {
  auto& handle = runnerHandle();
  if (TweenManagerRunner* r = handle.get()) return *r;
  engine::Engine* e = engine::Engine::current();
  if (!e) throw std::logic_error("TweenManagerRunner needs a running engine");
  auto& go = e->createObject(kRunnerName);
  // Keeps the registered tweens running when another scene is loaded.
  go.surviveSceneLoads();
  auto& runner = go.addComponent<TweenManagerRunner>();
  handle = engine::Handle<TweenManagerRunner>(runner);
  return runner;
}

TweenManagerRunner* TweenManagerRunner::existing() {
  return runnerHandle().get();
}

void TweenManagerRunner::resetForTests() {
  runnerHandle().reset();
}

TweenManagerRunner::Tweens& TweenManagerRunner::lookupSet(TweenTime time) {
  switch (time) {
    case TweenTime::OnUpdate:
      return onUpdate;
    case TweenTime::OnUpdateUnscaled:
      return onUpdateUnscaled;
    case TweenTime::OnLateUpdate:
      return onLateUpdate;
    case TweenTime::OnLateUpdateUnscaled:
      return onLateUpdateUnscaled;
    case TweenTime::OnFixedUpdate:
      return onFixedUpdate;
  }
  unknownTime(time);
}

bool TweenManagerRunner::phaseEqualsTweenTime(StagePhase phase, TweenTime time) {
  // Scaled and unscaled times share a phase; they differ only in the delta they are given.
  switch (time) {
    case TweenTime::OnUpdate:
    case TweenTime::OnUpdateUnscaled:
      return phase == StagePhase::Frame;
    case TweenTime::OnLateUpdate:
    case TweenTime::OnLateUpdateUnscaled:
      return phase == StagePhase::LateFrame;
    case TweenTime::OnFixedUpdate:
      return phase == StagePhase::PhysicsStep;
  }
  unknownTime(time);
}

std::size_t TweenManagerRunner::currentlyRunningTweenCount() const {
  return onUpdate.total() + onUpdateUnscaled.total() + onFixedUpdate.total() + onLateUpdate.total() +
         onLateUpdateUnscaled.total();
}

void TweenManagerRunner::update() {
  // Set before any tick, so a manager added by a tween's callback is compared with this phase.
  // Such an add to onUpdateUnscaled from onUpdate enters at once and is ticked in this same call,
  // while one to onUpdate itself waits for the next.
  phase_ = StagePhase::Frame;
  const auto& t = engine().time();
  onUpdate.runOn(t.deltaTime());
  onUpdateUnscaled.runOn(t.unscaledDeltaTime());
}

void TweenManagerRunner::lateUpdate() {
  phase_ = StagePhase::LateFrame;
  const auto& t = engine().time();
  onLateUpdate.runOn(t.deltaTime());
  onLateUpdateUnscaled.runOn(t.unscaledDeltaTime());
}

void TweenManagerRunner::fixedUpdate() {
  // Stays in force after the step, until the next callback sets another phase.
  phase_ = StagePhase::PhysicsStep;
  onFixedUpdate.runOn(engine().time().fixedDeltaTime());
}

ENGINE_COMPONENT(TweenManagerRunner);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
