// nextValue: a future of the next value a stream delivers, listening on `tracker`. Unlike a future that
// holds its own subscription, an answer that never comes leaves nothing behind once the tracker's owner
// disposes it.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"

namespace com::quillbeam::WrenGame::kelmar {

template <class A>
WrenLib::Concurrent::Future<A> nextValue(const std::shared_ptr<WrenLib::Reactive::IRxObservable<A>>& stream,
                                         WrenLib::Functional::IDisposableTracker& tracker) {
  std::shared_ptr<WrenLib::Concurrent::Promise<A>> promise;
  auto future = WrenLib::Concurrent::Future<A>::async(promise);
  auto subscription = stream->subscribe(tracker, [promise](const A& a) { promise->tryComplete(a); });
  future.onComplete([weak = std::weak_ptr<WrenLib::Reactive::ISubscription>(subscription)](const A&) {
    if (auto s = weak.lock()) s->unsubscribe();
  });
  return future;
}

}  // namespace com::quillbeam::WrenGame::kelmar
