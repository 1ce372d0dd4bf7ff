// RxVal<A>: a reactive value derived from sources. It is bound to its sources when made (the
// source function runs inside `a`, and a value the source hands over at once becomes the initial
// one) and follows them for as long as it lives: the sources hold it only weakly, and its destructor
// ends its source subscription. A new value is announced only when it differs from the current one.
//
// RxVal<A>::a(value) and RxVal<A>::cached(value) make constants.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxBase.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValCache.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValStatic.hpp"

namespace com::quillbeam::WrenLib::Reactive {

namespace rx_val_detail {
// Logs an exception that ending a source subscription threw from a destructor.
void logDisposeFailure(std::exception_ptr error);
}  // namespace rx_val_detail

template <class A>
class RxVal final : public Observable<A>, public IRxVal<A> {
 public:
  using SetValue = Act<const A&>;
  using SubscribeToSource = Fn<SetValue, std::shared_ptr<ISubscription>>;

  // A derived value starting at initialValue, bound to its sources through subscribeToSource.
  static std::shared_ptr<RxVal> a(A initialValue, const SubscribeToSource& subscribeToSource,
                                  Comparer<A> comparer = {}) {
    auto made = Observable<A>::adopt(new RxVal(std::move(initialValue), std::move(comparer)));
    std::weak_ptr<RxVal> weak = made;
    made->baseObservableSubscription = subscribeToSource([weak](const A& value) {
      if (const auto self = weak.lock()) self->set(value);
    });
    return made;
  }
  // A new constant.
  static std::shared_ptr<IRxVal<A>> a(A value) { return RxValStatic<A>::a(std::move(value)); }
  // The constant shared by everyone who asks for an equal value.
  static std::shared_ptr<IRxVal<A>> cached(const A& value) { return RxValCache<A>::get(value); }

  ~RxVal() override {
    if (!baseObservableSubscription) return;
    try {
      baseObservableSubscription->unsubscribe();
    } catch (...) {
      rx_val_detail::logDisposeFailure(std::current_exception());
    }
  }

  A value() const override { return _value; }

  friend std::string toString(const RxVal& r) { return "RxVal(" + Functional::text(r._value) + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const RxVal& r) { return o << toString(r); }

 protected:
  void subscribeImpl(IDisposableTracker& tracker, Act<const A&> onEvent,
                     std::shared_ptr<ISubscription>& subscription, const CallerInfo& caller) override {
    auto handler = onEvent;
    Observable<A>::subscribeImpl(tracker, std::move(onEvent), subscription, caller);
    const A current = _value;
    handler(current);
  }
  std::shared_ptr<ISubscription> subscribeWithoutEmitImpl(IDisposableTracker& tracker, Act<const A&> onEvent,
                                                          const CallerInfo& caller) override {
    std::shared_ptr<ISubscription> subscription;
    Observable<A>::subscribeImpl(tracker, std::move(onEvent), subscription, caller);
    return subscription;
  }

 private:
  RxVal(A initialValue, Comparer<A> comparer)
      : comparer(std::move(comparer)), _value(std::move(initialValue)) {}

  void set(const A& value) {
    if (RxBase::compareAndSet(comparer, _value, value)) this->submit(value);
  }

  Comparer<A> comparer;
  A _value;
  std::shared_ptr<ISubscription> baseObservableSubscription;
};

}  // namespace com::quillbeam::WrenLib::Reactive
