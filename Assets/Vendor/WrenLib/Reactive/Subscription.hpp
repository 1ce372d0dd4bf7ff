// Subscription: a handle that runs its action on the first unsubscribe (or Dispose) and then
// forgets it. The action is dropped only after it has returned, so a throwing action leaves the
// handle subscribed, and the handle still reads as subscribed while its action runs.
#pragma once

#include <memory>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"

namespace com::quillbeam::WrenLib::Reactive {

class Subscription : public ISubscription {
 public:
  explicit Subscription(Act<> onUnsubscribe) : onUnsubscribe(std::move(onUnsubscribe)) {}

  // The shared handle without an action: never subscribed.
  static const std::shared_ptr<Subscription>& empty();

  bool isSubscribed() const override { return static_cast<bool>(onUnsubscribe); }
  bool unsubscribe() override {
    if (!onUnsubscribe) return false;
    onUnsubscribe();
    onUnsubscribe = nullptr;
    return true;
  }
  void Dispose() override { unsubscribe(); }

 private:
  Act<> onUnsubscribe;
};

}  // namespace com::quillbeam::WrenLib::Reactive
