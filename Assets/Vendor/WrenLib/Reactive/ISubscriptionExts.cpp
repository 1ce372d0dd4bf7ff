/*
 * Builds composite handles: each function moves its parts into the closure of a new Subscription,
 * directly or through a sibling, so the composite shares ownership of them. Nothing is ended by
 * the call itself, only when the composite is.
 */
#include "Assets/Vendor/WrenLib/Reactive/ISubscriptionExts.hpp"

#include <utility>

namespace com::quillbeam::WrenLib::Reactive {

namespace ISubscriptionExts {

std::shared_ptr<Subscription> andThen(std::shared_ptr<ISubscription> sub, Act<> action) {
  return std::make_shared<Subscription>([sub = std::move(sub), action = std::move(action)] {
    // The result is dropped, so action still runs when sub had already been ended on its own.
    sub->unsubscribe();
    action();
  });
}

std::shared_ptr<Subscription> join(std::shared_ptr<ISubscription> sub1, std::shared_ptr<ISubscription> sub2) {
  return andThen(std::move(sub1), [sub2 = std::move(sub2)] { sub2->unsubscribe(); });
}

std::shared_ptr<Subscription> join(std::shared_ptr<ISubscription> sub, Handles other) {
  return joinEnum(std::move(sub), std::move(other));
}

std::shared_ptr<Subscription> joinEnum(std::shared_ptr<ISubscription> sub, Handles others) {
  return std::make_shared<Subscription>([sub = std::move(sub), others = std::move(others)] {
    sub->unsubscribe();
    for (const auto& s : others) s->unsubscribe();
  });
}

std::shared_ptr<Subscription> joinSubscriptions(Handles subscriptions) {
  return std::make_shared<Subscription>([subscriptions = std::move(subscriptions)] {
    // With an empty list the handle is still valid; ending it ends no parts.
    for (const auto& s : subscriptions) s->unsubscribe();
  });
}

}  // namespace ISubscriptionExts

}  // namespace com::quillbeam::WrenLib::Reactive
