// FutureExts: cancellable listeners, futures as reactive values, and flattening an optional future.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"

namespace com::quillbeam::WrenLib::Concurrent::FutureExts {

// action runs at the completion only while the returned subscription is still subscribed. Unsubscribing
// leaves the listener on the future (holding action) until the future completes; it then does nothing.
template <class A>
std::shared_ptr<Reactive::ISubscription> onCompleteCancellable(const Future<A>& future, Act<A> action) {
  auto subscription = std::make_shared<Reactive::Subscription>([] {});
  future.onComplete([subscription, action = std::move(action)](A a) {
    if (subscription->isSubscribed()) action(std::move(a));
  });
  return subscription;
}
// The same, the subscription kept by tracker.
template <class A>
void onCompleteCancellable(const Future<A>& future, Functional::IDisposableTracker& tracker, Act<A> action) {
  tracker.track(onCompleteCancellable(future, std::move(action)), "onCompleteCancellable");
}

// None until the future completes, then its value.
template <class A>
std::shared_ptr<Reactive::IRxVal<Functional::Option<A>>> toRxVal(const Future<A>& future) {
  auto ref = Reactive::RxRef<Functional::Option<A>>::a(Functional::Option<A>());
  future.onComplete([ref](A a) { ref->setValue(Functional::Option<A>(std::move(a))); });
  return ref;
}

// whileNotCompleted until the future delivers a reactive value, then that value's values.
template <class A>
std::shared_ptr<Reactive::IRxVal<A>> toRxVal(const Future<std::shared_ptr<Reactive::IRxVal<A>>>& future,
                                             A whileNotCompleted) {
  using Rx = std::shared_ptr<Reactive::IRxVal<A>>;
  return Reactive::RxVal<A>::a(std::move(whileNotCompleted), [future](Act<const A&> setValue) {
    auto current =
        std::make_shared<std::shared_ptr<Reactive::ISubscription>>(Reactive::Subscription::empty());
    future.onComplete([current, setValue](Rx rx) {
      *current = rx->subscribe(Functional::NoOpDisposableTracker::instance(), setValue);
    });
    return std::shared_ptr<Reactive::ISubscription>(
        std::make_shared<Reactive::Subscription>([current] { (*current)->unsubscribe(); }));
  });
}

// The held future, or the never completing one.
template <class A>
Future<A> extract(const Functional::Option<Future<A>>& futureOpt) {
  return futureOpt.isSome() ? futureOpt.get() : Future<A>::unfulfilled();
}

}  // namespace com::quillbeam::WrenLib::Concurrent::FutureExts
