// IRxVal<A>: a stream that always has a current value. `subscribe` hands the new handler the current
// value at once, before it returns; `subscribeWithoutEmit` delivers only later changes.
#pragma once

#include <memory>
#include <source_location>

#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Val.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class IRxVal : public virtual IRxObservable<A>, public virtual Val<A> {
 public:
  std::shared_ptr<ISubscription> subscribeWithoutEmit(IDisposableTracker& tracker, Act<const A&> onEvent,
                                                      CallerInfo caller = std::source_location::current()) {
    return subscribeWithoutEmitImpl(tracker, std::move(onEvent), caller);
  }

 protected:
  virtual std::shared_ptr<ISubscription> subscribeWithoutEmitImpl(IDisposableTracker& tracker,
                                                                  Act<const A&> onEvent,
                                                                  const CallerInfo& caller) = 0;
};

}  // namespace com::quillbeam::WrenLib::Reactive
