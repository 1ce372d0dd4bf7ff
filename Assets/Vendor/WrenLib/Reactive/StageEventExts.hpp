// StageEventExts: engine events (anything with addListener answering a token and removeListener taking it)
// as the library's subscriptions.
// Kept beside the streams it makes; the namespace is still the extensions'.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace com::quillbeam::WrenLib::Extensions::StageEventExts {

// Adds `act` as a listener of `evt` at once; unsubscribing removes it. The event is held weakly: ending
// the subscription after the event is gone does nothing.
template <class Event, class Listener>
std::shared_ptr<Reactive::ISubscription> subscribe(const std::shared_ptr<Event>& evt, Listener act) {
  auto token = evt->addListener(std::move(act));
  std::weak_ptr<Event> weak = evt;
  return std::make_shared<Reactive::Subscription>([weak, token] {
    if (auto e = weak.lock()) e->removeListener(token);
  });
}

// The same for an event that is an engine object (a component carrying the event): held by handle.
template <class Event, class Listener>
requires std::is_base_of_v<engine::Object, Event> std::shared_ptr<Reactive::ISubscription> subscribe(
    Event& evt, Listener act) {
  auto token = evt.addListener(std::move(act));
  engine::Handle<Event> handle(evt);
  return std::make_shared<Reactive::Subscription>([handle, token] {
    if (Event* e = handle.get()) e->removeListener(token);
  });
}

}  // namespace com::quillbeam::WrenLib::Extensions::StageEventExts
