// RxValStatic<A>: a reactive value that never changes. Subscribing hands the handler the value once
// and returns the shared empty handle; the tracker is not used.
#pragma once

#include <memory>
#include <utility>

#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class RxValStatic final : public IRxVal<A> {
 public:
  explicit RxValStatic(A value) : _value(std::move(value)) {}
  static std::shared_ptr<RxValStatic> a(A value) { return std::make_shared<RxValStatic>(std::move(value)); }

  A value() const override { return _value; }

 protected:
  void subscribeImpl(IDisposableTracker&, Act<const A&> onEvent, std::shared_ptr<ISubscription>& subscription,
                     const CallerInfo&) override {
    subscription = Subscription::empty();
    onEvent(_value);
  }
  std::shared_ptr<ISubscription> subscribeWithoutEmitImpl(IDisposableTracker&, Act<const A&>,
                                                          const CallerInfo&) override {
    return Subscription::empty();
  }

 private:
  A _value;
};

}  // namespace com::quillbeam::WrenLib::Reactive
