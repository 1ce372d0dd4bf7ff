#pragma once
// ActiveInstanceTracker<A>: the instances of a component type that are enabled now. Components report
// their enable and disable; other code runs an action on every enabled instance now and as instances come
// and go. Changes reported while `forEach` runs are applied when it ends (all additions, then all
// removals), and each report is announced at once. Main thread only.
//
// `forEach` walks a copy of the set taken when it starts, so a nested walk (whose end applies the
// pending changes) never disturbs the outer one.

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace com::quillbeam::WrenLib::Data {

template <class A, class Hash = std::hash<A>, class Eq = std::equal_to<A>>
class ActiveInstanceTracker {
 public:
  void onEnable(const A& a) {
    if (iterating)
      pendingEnables.push_back(a);
    else
      _active.insert(a);
    _onEnabled->push(a);
  }

  void onDisable(const A& a) {
    if (iterating)
      pendingDisables.push_back(a);
    else
      _active.erase(a);
    _onDisabled->push(a);
  }

  // Runs the action on every enabled instance; a failure of the action reaches the caller after the
  // pending changes have been applied.
  template <class Action>
  void forEach(Action&& action) {
    const std::vector<A> snapshot(_active.begin(), _active.end());
    iterating = true;
    struct Finish {
      ActiveInstanceTracker& t;
      ~Finish() { t.finishIteration(); }
    } finish{*this};
    for (const auto& a : snapshot) action(a);
  }

  // Subscribes the given actions for the tracker's lifetime; runOnEnabled also runs at once on every
  // instance enabled now.
  void track(Functional::IDisposableTracker& tracker, const Functional::Option<Act<A>>& runOnEnabled,
             const Functional::Option<Act<A>>& runOnDisabled = {}) {
    if (runOnEnabled.isSome()) {
      auto act = runOnEnabled.get();
      _onEnabled->subscribe(tracker, [act](const A& a) { act(a); });
      forEach([&act](const A& a) { act(a); });
    }
    if (runOnDisabled.isSome()) {
      auto act = runOnDisabled.get();
      _onDisabled->subscribe(tracker, [act](const A& a) { act(a); });
    }
  }

  std::size_t count() const { return _active.size(); }
  bool contains(const A& a) const { return _active.count(a) > 0; }

  // "3 instances of Gem".
  friend std::string toString(const ActiveInstanceTracker& t) {
    return fmt::format("{0} instances of {1}", t._active.size(), aName());
  }
  friend std::ostream& operator<<(std::ostream& o, const ActiveInstanceTracker& t) {
    return o << toString(t);
  }

 private:
  static const std::string& aName() {
    static const std::string name = Functional::typeName<std::remove_cvref_t<std::remove_pointer_t<A>>>();
    return name;
  }

  void finishIteration() {
    iterating = false;
    for (const auto& a : pendingEnables) _active.insert(a);
    for (const auto& a : pendingDisables) _active.erase(a);
    pendingEnables.clear();
    pendingDisables.clear();
  }

  std::unordered_set<A, Hash, Eq> _active;
  std::vector<A> pendingEnables;
  std::vector<A> pendingDisables;
  std::shared_ptr<Reactive::Subject<A>> _onEnabled = Reactive::Subject<A>::a();
  std::shared_ptr<Reactive::Subject<A>> _onDisabled = Reactive::Subject<A>::a();
  bool iterating = false;
};

}  // namespace com::quillbeam::WrenLib::Data
