// ISubscriptionExts: handles made of other handles. Each ends its parts in the order given and
// ignores their results; a part that throws stops the walk (the later parts stay subscribed) and
// the exception reaches the caller of unsubscribe.
#pragma once

#include <memory>
#include <ranges>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"

namespace com::quillbeam::WrenLib::Reactive::ISubscriptionExts {

using Handles = std::vector<std::shared_ptr<ISubscription>>;

// Ends sub, then runs action.
std::shared_ptr<Subscription> andThen(std::shared_ptr<ISubscription> sub, Act<> action);
// Ends sub1, then sub2.
std::shared_ptr<Subscription> join(std::shared_ptr<ISubscription> sub1, std::shared_ptr<ISubscription> sub2);
// Ends sub, then every handle of other in order.
std::shared_ptr<Subscription> join(std::shared_ptr<ISubscription> sub, Handles other);
std::shared_ptr<Subscription> joinEnum(std::shared_ptr<ISubscription> sub, Handles others);
// Ends every handle of subscriptions in order.
std::shared_ptr<Subscription> joinSubscriptions(Handles subscriptions);

// The same over any range of handles (copied when called).
template <std::ranges::input_range R>
requires(!std::same_as<std::remove_cvref_t<R>, Handles>) std::shared_ptr<Subscription> joinEnum(
    std::shared_ptr<ISubscription> sub, R&& others) {
  return joinEnum(std::move(sub), Handles(std::ranges::begin(others), std::ranges::end(others)));
}
template <std::ranges::input_range R>
requires(!std::same_as<std::remove_cvref_t<R>, Handles>) std::shared_ptr<Subscription> joinSubscriptions(
    R&& subscriptions) {
  return joinSubscriptions(Handles(std::ranges::begin(subscriptions), std::ranges::end(subscriptions)));
}

}  // namespace com::quillbeam::WrenLib::Reactive::ISubscriptionExts
