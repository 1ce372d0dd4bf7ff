// RxRef<A>: a reactive cell. A write that differs from the current value (under the comparer) is
// stored, then delivered to the subscribers; an equal write is neither stored nor delivered. A write
// from a subscriber during a delivery is stored at once and delivered after the running one.
// A subclass makes its objects with Observable<A>::adopt(new Subclass(...)), like `a` does.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxBase.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class RxRef : public Observable<A>, public IRxRef<A> {
 public:
  static std::shared_ptr<RxRef> a(A value, Comparer<A> comparer = {}) {
    return Observable<A>::adopt(new RxRef(std::move(value), std::move(comparer)));
  }

  A value() const override { return _value; }
  void setValue(A value) override {
    if (RxBase::compareAndSet(comparer, _value, value)) this->submit(value);
  }

  friend std::string toString(const RxRef& r) { return "RxRef(" + Functional::text(r._value) + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const RxRef& r) { return o << toString(r); }

 protected:
  RxRef(A value, Comparer<A> comparer) : comparer(std::move(comparer)), _value(std::move(value)) {}

  void subscribeImpl(IDisposableTracker& tracker, Act<const A&> onEvent,
                     std::shared_ptr<ISubscription>& subscription, const CallerInfo& caller) override {
    auto handler = onEvent;
    Observable<A>::subscribeImpl(tracker, std::move(onEvent), subscription, caller);
    const A current = _value;  // the handler may write a new one
    handler(current);
  }
  std::shared_ptr<ISubscription> subscribeWithoutEmitImpl(IDisposableTracker& tracker, Act<const A&> onEvent,
                                                          const CallerInfo& caller) override {
    std::shared_ptr<ISubscription> subscription;
    Observable<A>::subscribeImpl(tracker, std::move(onEvent), subscription, caller);
    return subscription;
  }

 private:
  Comparer<A> comparer;
  A _value;
};

}  // namespace com::quillbeam::WrenLib::Reactive
