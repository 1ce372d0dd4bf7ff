// Observable<A>: the stream every publisher and operator is built on.
//
// Delivery is synchronous, in subscriber-list order. The list is walked in place, by index: while a
// walk runs, structural changes are only recorded and applied once it ends, so the walk never sees a
// shifted list and a push costs no allocation:
//  - a value submitted during a delivery is queued and delivered after it (oldest first);
//  - a subscriber added during a delivery waits in a side list and joins when the delivery ends (it
//    misses the value being delivered, and gets the queued ones);
//  - an unsubscribed entry is marked at once (skipped from then on) and removed when the walk ends;
//    removal moves the last entry into the hole, so list order is insertion order only until then;
//  - a handler that throws ends the walk for that value; the stream still cleans up and delivers the
//    queued values, then the last failure reaches the code that submitted.
//
// The stream holds each handle weakly; the handle (its tracker, or whoever keeps it) holds the
// stream until it is ended. A handle dropped by every owner without being ended marks its entry as
// lost; the entry is reported once, with where it was subscribed from, at the next delivery that
// reaches it, and then removed. (Marking from the handle keeps the walk to one flag per entry.)
//
// A stream made with a source function (a derived stream) subscribes its source when its first
// subscriber arrives, and drops it when an unsubscription made outside a delivery leaves no
// subscribers, or when the stream itself goes. The source holds the derived stream only weakly, so
// a chain that nobody holds any more is freed instead of keeping itself alive.
//
// Streams are made by their `a` factories. Such a stream that loses its last owner from inside its
// own delivery (a handler that closes the screen holding it) is destroyed when the delivery returns,
// not under the running walk; values still queued then are dropped, since nobody can hear them.
// Main thread only.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/SList4.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"

namespace com::quillbeam::WrenLib::Reactive {

namespace observable_detail {
// Logs, at ERROR, that a subscription made at `caller` lost its handle without being ended.
void reportLostSubscription(const CallerInfo& caller);

// Registers handle with tracker; the no-op tracker is skipped (it would ignore it anyway).
void trackHandle(IDisposableTracker& tracker, const std::shared_ptr<ISubscription>& handle,
                 const CallerInfo& caller);

[[noreturn]] void throwNotShared();

// Logs that ending a source subscription failed while its stream was being destroyed.
void logSourceEndFailure(std::exception_ptr error) noexcept;

// Values queued during a delivery, oldest first: the first four held inline where the type allows.
template <class A, bool Inline = std::is_default_constructible_v<A>&& std::is_move_assignable_v<A>>
class PendingQueue {
 public:
  bool empty() const { return list_.size() == 0; }
  int size() const { return list_.size(); }
  void add(const A& a) { list_.add(a); }
  A takeFirst() { return list_.removeAt(0); }

 private:
  Collection::SList4<A> list_;
};
template <class A>
class PendingQueue<A, false> {
 public:
  bool empty() const { return list_.empty(); }
  int size() const { return static_cast<int>(list_.size()); }
  void add(const A& a) { list_.push_back(a); }
  A takeFirst() {
    A a = std::move(list_.front());
    list_.pop_front();
    return a;
  }

 private:
  std::deque<A> list_;
};
}  // namespace observable_detail

template <class A>
class Observable : public virtual IRxObservable<A>, public std::enable_shared_from_this<Observable<A>> {
 public:
  // Subscribes the source with the given sink and returns the source's handle.
  using SubscribeToSource = Fn<Act<const A&>, std::shared_ptr<ISubscription>>;

  // One subscriber: its handler, its state, a weak hold on its handle and where it was made.
  struct Sub {
    Act<const A&> onEvent;
    bool active = false;
    bool haveUnsubscribed = false;
    bool lost = false;  // its handle was dropped by every owner without being ended
    std::weak_ptr<Subscription> subscription;
    CallerInfo caller;
    std::uint64_t id = 0;  // what the handle's action names the entry by

    // False once unsubscribed, or once its handle is gone (reported then).
    bool isSubscribed() const {
      if (haveUnsubscribed) return false;
      if (!lost) return true;
      observable_detail::reportLostSubscription(caller);
      return false;
    }
    Sub withActive(bool isActive) const {
      Sub s = *this;
      s.active = isActive;
      return s;
    }
    Sub unsubscribe() const {
      Sub s = *this;
      s.active = false;
      s.haveUnsubscribed = true;
      return s;
    }
    std::string callerMemberName() const { return caller.memberName(); }
    std::string callerFilePath() const { return caller.filePath(); }
    std::int32_t callerLineNumber() const { return caller.lineNumber(); }

    friend std::string toString(const Sub& s) {
      const auto handle = s.subscription.lock();
      return fmt::format(
          "Sub(onEvent: Act, active: {0}, haveUnsubscribed: {1}, subscription: {2}, callerMemberName: {3}, "
          "callerFilePath: {4}, callerLineNumber: {5})",
          Functional::text(s.active), Functional::text(s.haveUnsubscribed),
          handle ? "Some(Subscription)" : "None", s.callerMemberName(), s.callerFilePath(),
          s.callerLineNumber());
    }
  };

  // A derived stream over subscribeFn.
  static std::shared_ptr<Observable> a(SubscribeToSource subscribeFn) {
    return adopt(new Observable(std::move(subscribeFn)));
  }

  // The shared stream of A that never delivers.
  static const std::shared_ptr<Observable>& empty() {
    static const auto* stream = new std::shared_ptr<Observable>(
        a([](const Act<const A&>&) -> std::shared_ptr<ISubscription> { return Subscription::empty(); }));
    return *stream;
  }

  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;
  // Reports the entries that lost their handles unreported, and ends the source subscription.
  ~Observable() override {
    for (const auto* list : {&subscriptions, &pendingActivations})
      for (const auto& s : *list)
        if (s.lost && !s.haveUnsubscribed) observable_detail::reportLostSubscription(s.caller);
    if (sourceProps && sourceProps->subscription) {
      try {
        sourceProps->tryUnsubscribe();
      } catch (...) {
        observable_detail::logSourceEndFailure(std::current_exception());
      }
    }
  }

  // The subscriptions that count: listed ones not yet marked unsubscribed (entries added during a
  // running delivery count once it has ended).
  virtual int subscribers() const { return static_cast<int>(subscriptions.size()) - pendingRemovals; }

  // Entries added during the running delivery, not yet active.
  int pendingSubscriptionActivations() const { return static_cast<int>(pendingActivations.size()); }
  bool hasSource() const { return sourceProps.has_value(); }
  bool sourceSubscribed() const { return sourceProps && sourceProps->subscription != nullptr; }

 protected:
  Observable() = default;
  explicit Observable(SubscribeToSource subscribeFn) { sourceProps.emplace(std::move(subscribeFn)); }

  // Deletes the stream, or, while the stream is delivering, marks it to be deleted when it returns.
  struct StreamDeleter {
    void operator()(Observable* p) const noexcept {
      if (p->iterating || p->busy > 0) {
        p->doomed = true;
        p->dirty = true;
      } else {
        delete p;
      }
    }
  };
  // Takes ownership of a newly made stream (of this or a derived class).
  template <class T>
  static std::shared_ptr<T> adopt(T* stream) {
    return std::shared_ptr<T>(stream, StreamDeleter{});
  }

  void subscribeImpl(IDisposableTracker& tracker, Act<const A&> onEvent,
                     std::shared_ptr<ISubscription>& subscription, const CallerInfo& caller) override {
    auto self = this->weak_from_this().lock();
    if (!self) observable_detail::throwNotShared();
    const auto id = ++lastId;
    auto handle = std::make_shared<StreamHandle>(std::move(self), id);
    subscription = handle;
    observable_detail::trackHandle(tracker, subscription, caller);
    Sub entry{std::move(onEvent), !iterating, false, false, handle, caller, id};
    if (iterating) {
      pendingActivations.push_back(std::move(entry));
      dirty = true;
    } else {
      subscriptions.push_back(std::move(entry));
    }
    if (sourceProps) sourceProps->trySubscribe(*this);
  }

  // Delivers a to every active subscriber (see the header comment). Inlined into the callers: the common
  // pass is a flag and a loop, everything else (queueing, clean-up, failures) is out of line.
  [[gnu::always_inline]] inline void submit(const A& a) {
    if (iterating) [[unlikely]] {
      queueSubmit(a);
      return;
    }
    iterating = true;
    try {
      walk(a);
    } catch (...) {
      failSubmit();  // may delete this stream
      return;
    }
    iterating = false;
    if (dirty) [[unlikely]]
      finishSubmit(nullptr);  // may delete this stream
  }

 private:
  // The handle this stream issues. It keeps the stream alive until it is ended; dropped by its last
  // owner without being ended, it marks its entry as lost (reported at the next delivery reaching it).
  class StreamHandle final : public Subscription {
   public:
    StreamHandle(std::shared_ptr<Observable> stream, std::uint64_t id)
        : Subscription([s = stream.get(), id] { s->onUnsubscribed(id); }),
          stream(std::move(stream)),
          id(id) {}
    ~StreamHandle() override {
      if (isSubscribed()) stream->onHandleLost(id);
    }
    bool unsubscribe() override {
      if (!Subscription::unsubscribe()) return false;
      stream = nullptr;
      return true;
    }
    void Dispose() override { unsubscribe(); }

   private:
    std::shared_ptr<Observable> stream;
    std::uint64_t id;
  };

  void onHandleLost(std::uint64_t id) noexcept {
    for (auto* list : {&subscriptions, &pendingActivations}) {
      for (auto& s : *list) {
        if (s.id != id) continue;
        s.lost = true;
        s.active = false;
        return;
      }
    }
  }

  // The source of a derived stream and its handle while subscribed.
  struct SourceProperties {
    SubscribeToSource subscribeFn;
    std::shared_ptr<ISubscription> subscription;
    bool subscribing = false;

    explicit SourceProperties(SubscribeToSource fn) : subscribeFn(std::move(fn)) {}

    // Subscribes the source (with the stream's own submit as the sink) unless it is subscribed. The
    // sink holds the stream weakly: the stream lives through its owners and its subscribers' handles,
    // and ends its source when it goes.
    bool trySubscribe(Observable& owner) {
      if (subscription || subscribing) return false;
      subscribing = true;
      std::weak_ptr<Observable> weak = owner.weak_from_this();
      try {
        auto handle = subscribeFn([weak, stream = &owner](const A& a) {
          if (!weak.expired()) stream->submit(a);
        });
        subscribing = false;
        subscription = std::move(handle);
      } catch (...) {
        subscribing = false;
        throw;
      }
      return true;
    }
    bool tryUnsubscribe() {
      if (!subscription) return false;
      auto handle = std::move(subscription);
      subscription = nullptr;
      return handle->unsubscribe();
    }
  };

  // One pass over the list, with iterating set. Nothing changes the list's structure meanwhile, so the
  // walk keeps its bounds.
  void walk(const A& a) {
    for (Sub *s = subscriptions.data(), *const end = s + subscriptions.size(); s != end; ++s) {
      if (!s->active) [[unlikely]] {
        passInactive(*s);
        continue;
      }
      s->onEvent(a);
    }
  }

  [[gnu::noinline, gnu::cold]] void passInactive(Sub& s) {
    if (s.lost && !s.haveUnsubscribed) {
      observable_detail::reportLostSubscription(s.caller);
      markUnsubscribed(s);  // reported once; the clean-up removes it
    }
  }

  // A value submitted during a delivery waits for the end of it.
  [[gnu::noinline, gnu::cold]] void queueSubmit(const A& a) {
    pendingSubmits.add(a);
    dirty = true;
  }

  // A subscriber failed the pass: the rest of it, from the handler.
  [[gnu::noinline, gnu::cold]] void failSubmit() {
    iterating = false;
    finishSubmit(std::current_exception());
  }

  // The rest of a submit after a pass that changed the list, queued values, failed, or lost the
  // stream's last owner: clean up, deliver the queued values one by one (each after the clean-up of
  // the one before), then delete a stream that nobody holds any more and report the last failure.
  [[gnu::noinline, gnu::cold]] void finishSubmit(std::exception_ptr error) {
    ++busy;
    for (;;) {
      afterIteration();
      if (doomed || pendingSubmits.empty()) break;
      const A next = pendingSubmits.takeFirst();
      iterating = true;
      try {
        walk(next);
      } catch (...) {
        error = std::current_exception();
      }
      iterating = false;
    }
    if (--busy == 0 && doomed) delete this;
    if (error) std::rethrow_exception(error);
  }

  void markUnsubscribed(Sub& s) {
    s.active = false;
    s.haveUnsubscribed = true;
    ++pendingRemovals;
    dirty = true;
  }

  void onUnsubscribed(std::uint64_t id) {
    bool found = false;
    for (auto& s : subscriptions) {
      if (s.id != id) continue;
      if (!s.haveUnsubscribed) markUnsubscribed(s);
      found = true;
      break;
    }
    if (!found) {
      // Added during the running delivery: it was never walked, so it can go at once.
      for (auto it = pendingActivations.begin(); it != pendingActivations.end(); ++it) {
        if (it->id != id) continue;
        auto gone = std::move(*it);
        pendingActivations.erase(it);
        break;
      }
    }
    if (iterating) return;
    afterIteration();
    if (sourceProps && subscribers() == 0) sourceProps->tryUnsubscribe();
  }

  void afterIteration() {
    if (!pendingActivations.empty()) {
      for (auto& s : pendingActivations) {
        s.active = !s.haveUnsubscribed && !s.lost;
        subscriptions.push_back(std::move(s));
      }
      pendingActivations.clear();
    }
    if (pendingRemovals != 0) {
      // Handlers are destroyed only after the list is consistent again: their captures' destructors
      // may call back into this stream.
      std::vector<Act<const A&>> removed;
      std::size_t i = 0;
      while (i < subscriptions.size()) {
        if (subscriptions[i].isSubscribed()) {
          ++i;
          continue;
        }
        removed.push_back(std::move(subscriptions[i].onEvent));
        if (i + 1 != subscriptions.size()) subscriptions[i] = std::move(subscriptions.back());
        subscriptions.pop_back();
      }
      pendingRemovals = 0;
    }
    dirty = doomed || !pendingSubmits.empty();
  }

  std::vector<Sub> subscriptions;
  std::vector<Sub> pendingActivations;
  observable_detail::PendingQueue<A> pendingSubmits;
  // Set and cleared on every push and read at the start of the next: a word rather than a byte, whose
  // store-to-load round trip cost about a nanosecond a push on the machines measured.
  std::uint32_t iterating = 0;
  int pendingRemovals = 0;
  std::optional<SourceProperties> sourceProps;
  std::uint64_t lastId = 0;
  bool dirty = false;   // something for finishSubmit: pending changes or values, or doomed
  int busy = 0;         // nesting of finishSubmit calls on the stack
  bool doomed = false;  // its last owner let go during a delivery
};

}  // namespace com::quillbeam::WrenLib::Reactive
