// TweenManagerRunner: where time enters the tween engine. One component on a scene object named
// "TweenManagerRunner" that survives scene loads; each frame, late in each frame and each physics step it
// advances the registered managers of that phase by their clock's elapsed time.
//
// Five sets, one per TweenTime. While a set is being ticked, registrations and unregistrations wait and are
// applied when its tick is over, removals first. A manager registered in the phase of its own set gets its
// timeline's absolute state applied at once.
//
// The runner is made on first use in the current engine (Engine::current()), and again when its object has
// been destroyed (a replacement starts with empty sets). `resetForTests` forgets it.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/SimpleFloatTween.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/StagePhase.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTime.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TweenManagerRunner final : public engine::Component {
 public:
  using ManagerPtr = std::shared_ptr<TweenManager>;

  // A set of managers. Enumeration order follows registration, but no order is promised.
  class Tweens {
   public:
    explicit Tweens(TweenManagerRunner& runner, TweenTime time) : runner_(runner), time_(time) {}

    void add(const ManagerPtr& manager);
    void remove(const ManagerPtr& manager);
    // Ticks every registered manager; see the class comment for changes made meanwhile.
    void runOn(float deltaTime);

    bool running() const { return running_; }
    std::size_t total() const { return current_.size(); }
    bool contains(const TweenManager& manager) const { return current_.contains(&manager); }

   private:
    // How a registered manager is ticked. A manager whose timeline is one simple float tween spanning it
    // (`timeline` set) is ticked from here while a move stays inside the span: the numbers are copies of
    // the element's, which never change, and the manager's drive and the timeline's clock are lent to the
    // slot for as long as the manager is registered, so such a tick reads the slot alone. Every other
    // manager, and every tick that reaches an edge, goes through TweenManager::tick.
    struct Slot {
      TweenManager::Drive drive;
      TweenTimeline::Clock clock;
      // A direct target and an inline ease: ticked in runTight's loop.
      bool tight = false;
      SimpleFloatTween tween;
      TweenManager* manager = nullptr;
      TweenTimeline* timeline = nullptr;
    };

    // Insertion-ordered set of managers with constant-time membership and removal; with `packed`, each
    // manager's Slot beside it.
    class Set {
     public:
      explicit Set(bool packed = false) : packed_(packed) {}
      Set(const Set&) = delete;
      Set& operator=(const Set&) = delete;
      ~Set() { clear(); }
      bool contains(const TweenManager* m) const { return index_.contains(m); }
      bool insert(const ManagerPtr& m);
      bool erase(const TweenManager* m);
      std::size_t size() const { return items_.size(); }
      const ManagerPtr& operator[](std::size_t i) const { return items_[i]; }
      Slot& slot(std::size_t i) { return slots_[i]; }
      Slot* slots() { return slots_.data(); }
      void clear();
      const std::vector<ManagerPtr>& items() const { return items_; }

     private:
      // Points the slot's manager and timeline at the slot's drive and clock (after the slot moved).
      static void lend(Slot& slot);
      // Gives the slot's manager and timeline their drive and clock back.
      static void giveBack(Slot& slot);

      bool packed_;
      std::vector<ManagerPtr> items_;
      std::vector<Slot> slots_;
      std::unordered_map<const TweenManager*, std::size_t> index_;
    };

    static Slot slotOf(TweenManager& manager);
    // Ticks the tight slots from `i` on, up to the first slot that is not or whose move is not simple;
    // answers that slot's index (the size when there is none). Calls nothing, so nothing changes under it.
    std::size_t runTight(std::size_t i, float deltaTime);
    // One tick of a packed manager; the result of TweenManager::tick.
    static bool tickSimple(Slot& slot, float deltaTime);
    [[gnu::noinline]] static bool tickFully(TweenManager& manager, float deltaTime);
    // The rest of tickSimple for a tween with a setter, a user callback.
    [[gnu::noinline]] static bool afterSetter(Slot& slot, float value, float before, float d,
                                              float deltaTime);
    void targetDestroyed(const ManagerPtr& manager);
    void applyPending();

    TweenManagerRunner& runner_;
    TweenTime time_;
    Set current_{true}, toAdd_, toRemove_;
    bool running_ = false;
  };

  TweenManagerRunner();
  ~TweenManagerRunner() override;

  // The runner, made in the current engine when there is none alive. Throws std::logic_error without an
  // engine.
  static TweenManagerRunner& instance();
  // The runner when one is alive, else nullptr; never makes one.
  static TweenManagerRunner* existing();
  // Forgets the runner (its object, if alive, stays with its engine).
  static void resetForTests();

  StagePhase phase() const { return phase_; }

  void add(const ManagerPtr& manager) { lookupSet(manager->time).add(manager); }
  void remove(const ManagerPtr& manager) { lookupSet(manager->time).remove(manager); }
  // Throws Collection::ArgumentOutOfRangeException (parameter "time") for a value outside TweenTime.
  Tweens& lookupSet(TweenTime time);
  static bool phaseEqualsTweenTime(StagePhase phase, TweenTime time);
  // Registered managers of all five sets; changes still waiting are not counted.
  std::size_t currentlyRunningTweenCount() const;

  Tweens onUpdate, onUpdateUnscaled, onFixedUpdate, onLateUpdate, onLateUpdateUnscaled;

  void update() override;
  void lateUpdate() override;
  void fixedUpdate() override;

 private:
  StagePhase phase_ = StagePhase::Frame;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
