// Stage::bind: runs one frame-stepped routine per event of a stream, stopping the one before; ending the
// returned subscription also stops the running routine.
#pragma once

#include <memory>
#include <source_location>

#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscriptionExts.hpp"

namespace com::quillbeam::WrenLib::binding {

// Keeps at most one routine in a cell shared by the event handler and the returned subscription.
class Stage {
 public:
  template <class A>
  static std::shared_ptr<Reactive::ISubscription> bind(
      Reactive::IRxObservable<A>& observable, Functional::IDisposableTracker& tracker,
      Fn<A, std::shared_ptr<Concurrent::Coroutine>> f,
      const std::source_location& caller = std::source_location::current()) {
    // The outer pointer is shared by the lambdas, so `stop` sees whichever routine was stored
    // last.
    auto running = std::make_shared<std::shared_ptr<Concurrent::Coroutine>>();
    auto stop = [running] {
      if (*running) Concurrent::CoroutineExts::stop(*running);
      // Emptying the cell makes a repeated stop do nothing.
      running->reset();
    };
    // The bare subscription gets the no-op tracker; tracking it directly would let the tracker end
    // the events yet leave the routine running.
    auto sub =
        observable.subscribe(Functional::NoOpDisposableTracker::instance(), [running, stop, f](const A& a) {
          // Stops the old routine before `f` makes the next: on a second event, routine 1 ends
          // before `f` is called for routine 2.
          stop();
          *running = f(a);
        });
    std::shared_ptr<Reactive::ISubscription> wrapped = Reactive::ISubscriptionExts::andThen(sub, stop);
    tracker.track(wrapped, caller);
    return wrapped;
  }
};

}  // namespace com::quillbeam::WrenLib::binding
