/*
 * Makes the shared handle without an action on first call; it is never freed, so it outlives
 * static destruction.
 */
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"

namespace com::quillbeam::WrenLib::Reactive {

const std::shared_ptr<Subscription>& Subscription::empty() {
  static const auto* handle = new std::shared_ptr<Subscription>(std::make_shared<Subscription>(Act<>()));
  return *handle;
}

}  // namespace com::quillbeam::WrenLib::Reactive
