// IRxObservable<A>: an event stream. Subscribing takes a tracker (which keeps the returned handle)
// and a handler, and returns the handle; the out-parameter form writes the handle before anything
// is delivered, so a handler can already use it for a value delivered while subscribing.
//
// Streams are shared objects (std::shared_ptr). The caller's function, file and line are recorded
// with each subscription for the report of a handle dropped without being ended.
#pragma once

#include <memory>
#include <source_location>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/CallerInfo.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"

namespace com::quillbeam::WrenLib::Reactive {

using Functional::IDisposableTracker;

template <class A>
class IRxObservable {
 public:
  using RxValueType = A;

  virtual ~IRxObservable() = default;

  std::shared_ptr<ISubscription> subscribe(IDisposableTracker& tracker, Act<const A&> onEvent,
                                           CallerInfo caller = std::source_location::current()) {
    std::shared_ptr<ISubscription> subscription;
    subscribeImpl(tracker, std::move(onEvent), subscription, caller);
    return subscription;
  }
  void subscribe(IDisposableTracker& tracker, Act<const A&> onEvent,
                 std::shared_ptr<ISubscription>& subscription,
                 CallerInfo caller = std::source_location::current()) {
    subscribeImpl(tracker, std::move(onEvent), subscription, caller);
  }

 protected:
  virtual void subscribeImpl(IDisposableTracker& tracker, Act<const A&> onEvent,
                             std::shared_ptr<ISubscription>& subscription, const CallerInfo& caller) = 0;
};

// A type that is a stream (Subject<int>, IRxVal<bool>, ...).
template <class O>
concept RxStream = requires {
  typename O::RxValueType;
}
&&std::is_base_of_v<IRxObservable<typename O::RxValueType>, O>;

// The element type of a stream type.
template <RxStream O>
using RxValueOf = typename O::RxValueType;

}  // namespace com::quillbeam::WrenLib::Reactive
