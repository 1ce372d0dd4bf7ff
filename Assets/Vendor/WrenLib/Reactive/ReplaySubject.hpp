// ReplaySubject<A>: a subject that keeps every value pushed into it (never trimmed) and hands them
// all, in push order, to each new subscriber while it subscribes. Only that subscriber sees the
// replay. Pushing into the subject from a handler during its own replay is refused: the replay stops
// with std::logic_error (the pushed value itself is delivered and kept).
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "Assets/Vendor/WrenLib/Reactive/ISubject.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class ReplaySubject : public Observable<A>, public ISubject<A> {
 public:
  static std::shared_ptr<ReplaySubject> a() { return Observable<A>::adopt(new ReplaySubject()); }

  void push(const A& value) override {
    const auto self = this->weak_from_this().lock();  // a handler may drop the last owner
    this->submit(value);
    events.push_back(value);
  }
  const std::vector<A>& pushed() const { return events; }

 protected:
  ReplaySubject() = default;

  void subscribeImpl(IDisposableTracker& tracker, Act<const A&> onEvent,
                     std::shared_ptr<ISubscription>& subscription, const CallerInfo& caller) override {
    auto handler = onEvent;
    Observable<A>::subscribeImpl(tracker, std::move(onEvent), subscription, caller);
    const std::size_t count = events.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (events.size() != count)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
      const A value = events[i];  // a push from the handler may move the list
      handler(value);
    }
    if (events.size() != count)
      throw std::logic_error("Collection was modified; enumeration operation may not execute.");
  }

 private:
  std::vector<A> events;
};

}  // namespace com::quillbeam::WrenLib::Reactive
