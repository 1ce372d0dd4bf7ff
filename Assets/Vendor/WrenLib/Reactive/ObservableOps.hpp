// ObservableOps: the stream operators, free functions taking the stream first:
//
//   auto speeds = ObservableOps::map(car->positions(), [](const Vector2& p) { return p.magnitude(); });
//   ObservableOps::changedValues(speeds)->subscribe(tracker, [&](const float& v) { gauge.show(v); });
//
// Every operator that makes a stream returns a derived stream (Observable with a source function):
// nothing happens when the operator is called; the work starts when the result gets its first
// subscriber and stops when it drops its source. Upstream subscriptions use the no-op tracker (the
// derived stream owns their handles) and carry the operator's name as the caller's name. State kept
// per source subscription (a last value, the latest value of each side) starts empty at each one.
// Functions given to an operator run inside the upstream delivery; what they throw reaches the code
// that submitted the upstream value.
//
// Sections: subscribing; transforming and filtering; change detection; combining; flattening;
// futures; reactive values; buffering, frames and time.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <ranges>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ReadOnlyLinkedList.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ITimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IObservableQueue.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscriptionExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableReadOnlyLinkedListQueue.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxBase.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"

namespace com::quillbeam::WrenLib::Reactive::ObservableOps {

template <class A>
using Stream = std::shared_ptr<IRxObservable<A>>;

namespace detail {
inline IDisposableTracker& noOp() {
  return Functional::NoOpDisposableTracker::instance();
}
inline CallerInfo op(const char* name, const std::source_location& at = std::source_location::current()) {
  return CallerInfo(at, name);
}

// Holds the handle of a subscription for its own handler: strongly while subscribing (a value can
// arrive before subscribe returns), weakly afterwards, so the handler does not keep its handle alive.
struct HandleSlot {
  std::shared_ptr<ISubscription> during;
  std::weak_ptr<ISubscription> after;
  std::shared_ptr<ISubscription> get() const { return during ? during : after.lock(); }
  std::shared_ptr<ISubscription> settle() {
    auto handle = std::move(during);
    during = nullptr;
    after = handle;
    return handle;
  }
};

template <class T>
struct IsStreamPtr : std::false_type {};
template <class O>
requires RxStream<O>
struct IsStreamPtr<std::shared_ptr<O>> : std::true_type {
};

template <class F, class A>
using Result = std::decay_t<std::invoke_result_t<F&, const A&>>;
}  // namespace detail

// A shared pointer to some stream type.
template <class T>
concept StreamPtr = detail::IsStreamPtr<std::remove_cvref_t<T>>::value;

// The element type of a pointer to a stream.
template <StreamPtr P>
using ElementOf = RxValueOf<typename std::remove_cvref_t<P>::element_type>;

// ---- Subscribing ------------------------------------------------------------------------------

// Subscribes onChange, which gets each value and the handle of this very subscription (known also
// for a value delivered while subscribing).
template <RxStream O, class OnChange>
requires std::is_invocable_v < OnChange&, const RxValueOf<O>
&, const std::shared_ptr<ISubscription>& >
       std::shared_ptr<ISubscription> subscribe(const std::shared_ptr<O>& observable,
                                                IDisposableTracker& tracker, OnChange onChange,
                                                CallerInfo caller = std::source_location::current()) {
  using A = RxValueOf<O>;
  auto slot = std::make_shared<detail::HandleSlot>();
  try {
    observable->subscribe(
        tracker,
        [slot, onChange = std::move(onChange)](const A& a) mutable {
          if (const auto handle = slot->get()) onChange(a, handle);
        },
        slot->during, caller);
  } catch (...) {
    slot->settle();
    throw;
  }
  return slot->settle();
}

// Subscribes onEvent for the first value only: the subscription ends before onEvent runs.
template <RxStream O, class OnEvent>
requires std::is_invocable_v < OnEvent&, const RxValueOf<O>
& > std::shared_ptr<ISubscription> subscribeForOneEvent(const std::shared_ptr<O>& observable,
                                                        IDisposableTracker& tracker, OnEvent onEvent,
                                                        CallerInfo caller = std::source_location::current()) {
  using A = RxValueOf<O>;
  return ObservableOps::subscribe(
      observable, tracker,
      [onEvent = std::move(onEvent)](const A& a, const std::shared_ptr<ISubscription>& self) mutable {
        self->unsubscribe();
        onEvent(a);
      },
      caller);
}

template <RxStream O>
Stream<RxValueOf<O>> asObservable(const std::shared_ptr<O>& observable) {
  return observable;
}

// ---- Transforming and filtering ----------------------------------------------------------------

template <RxStream O, class Mapper, class A = RxValueOf<O>, class B = detail::Result<Mapper, A>>
Stream<B> map(const std::shared_ptr<O>& o, Mapper mapper) {
  Stream<A> src = o;
  return Observable<B>::a([src, mapper](Act<const B&> sink) {
    return src->subscribe(
        detail::noOp(), [mapper, sink = std::move(sink)](const A& a) mutable { sink(mapper(a)); },
        detail::op("map"));
  });
}

template <RxStream O, class Predicate, class A = RxValueOf<O>>
Stream<A> filter(const std::shared_ptr<O>& o, Predicate predicate) {
  Stream<A> src = o;
  return Observable<A>::a([src, predicate](Act<const A&> sink) {
    return src->subscribe(
        detail::noOp(),
        [predicate, sink = std::move(sink)](const A& a) mutable {
          if (predicate(a)) sink(a);
        },
        detail::op("filter"));
  });
}

// Delivers the contained value of every present option that collector makes.
template <RxStream O, class Collector, class A = RxValueOf<O>,
          class B = typename detail::Result<Collector, A>::value_type>
requires Functional::IsOption<detail::Result<Collector, A>> Stream<B> collect(const std::shared_ptr<O>& o,
                                                                              Collector collector) {
  Stream<A> src = o;
  return Observable<B>::a([src, collector](Act<const B&> sink) {
    return src->subscribe(
        detail::noOp(),
        [collector, sink = std::move(sink)](const A& a) mutable {
          const auto b = collector(a);
          if (b.isSome()) sink(b.unsafeGetValue());
        },
        detail::op("collect"));
  });
}

template <RxStream O, class A = RxValueOf<O>>
Stream<Functional::Unit> discardValue(const std::shared_ptr<O>& o) {
  Stream<A> src = o;
  return Observable<Functional::Unit>::a([src](Act<const Functional::Unit&> sink) {
    return src->subscribe(
        detail::noOp(), [sink = std::move(sink)](const A&) { sink(Functional::Unit{}); },
        detail::op("discardValue"));
  });
}

// ---- Change detection --------------------------------------------------------------------------
// The previous upstream value (empty at each source subscription) is kept after each decision,
// whether or not anything was delivered, and only once the delivery returned.

// action(sink, lastValue, v) for every upstream value v.
template <class B, RxStream O, class Action, class A = RxValueOf<O>>
Stream<B> changesBase(const std::shared_ptr<O>& o, Action action) {
  Stream<A> src = o;
  return Observable<B>::a([src, action](Act<const B&> sink) {
    auto lastValue = std::make_shared<Functional::Option<A>>();
    return src->subscribe(
        detail::noOp(),
        [action, sink = std::move(sink), lastValue](const A& a) mutable {
          action(sink, *lastValue, a);
          *lastValue = Functional::Option<A>(a);
        },
        detail::op("changesBase"));
  });
}

namespace detail {
template <class A>
bool same(const Comparer<A>& areEqual, const A& previous, const A& next) {
  return areEqual ? areEqual(previous, next) : Functional::defaultEquals<A>(previous, next);
}
}  // namespace detail

// (previous, new) for every value that differs from the previous one; nothing for the first.
template <RxStream O, class A = RxValueOf<O>>
Stream<Tpl<A, A>> changes(const std::shared_ptr<O>& o, Comparer<A> areEqual = {}) {
  return changesBase<Tpl<A, A>>(
      o, [areEqual](const Act<const Tpl<A, A>&>& sink, const Functional::Option<A>& last, const A& a) {
        if (last.isSome() && !detail::same(areEqual, last.unsafeGetValue(), a))
          sink(Tpl<A, A>{last.unsafeGetValue(), a});
      });
}

// zipper(previous or nothing, new) for the first value and every value that differs.
template <RxStream O, class Zipper, class A = RxValueOf<O>,
          class B = std::decay_t<std::invoke_result_t<Zipper&, const Functional::Option<A>&, const A&>>>
Stream<B> changesOpt(const std::shared_ptr<O>& o, Zipper zipper, Comparer<A> areEqual = {}) {
  return changesBase<B>(o, [areEqual, zipper](const Act<const B&>& sink, const Functional::Option<A>& last,
                                              const A& a) mutable {
    if (last.isNone() || !detail::same(areEqual, last.unsafeGetValue(), a)) sink(zipper(last, a));
  });
}
template <RxStream O, class A = RxValueOf<O>>
Stream<Tpl<Functional::Option<A>, A>> changesOpt(const std::shared_ptr<O>& o, Comparer<A> areEqual = {}) {
  return changesOpt(
      o,
      [](const Functional::Option<A>& last, const A& a) {
        return Tpl<Functional::Option<A>, A>{last, a};
      },
      std::move(areEqual));
}

// The first value and every value that differs from the previous one.
template <RxStream O, class A = RxValueOf<O>>
Stream<A> changedValues(const std::shared_ptr<O>& o, Comparer<A> areEqual = {}) {
  return changesBase<A>(o,
                        [areEqual](const Act<const A&>& sink, const Functional::Option<A>& last, const A& a) {
                          if (last.isNone() || !detail::same(areEqual, last.unsafeGetValue(), a)) sink(a);
                        });
}

// ---- Combining ---------------------------------------------------------------------------------
// The source subscribes to o first and to the other stream second; ending it ends them in that order.

// Every value of either stream, as A, in arrival order.
template <RxStream O, RxStream P, class A = RxValueOf<O>, class B = RxValueOf<P>>
requires std::is_convertible_v<const B&, A> Stream<A> join(const std::shared_ptr<O>& o,
                                                           const std::shared_ptr<P>& other) {
  Stream<A> first = o;
  Stream<B> second = other;
  return Observable<A>::a([first, second](Act<const A&> sink) {
    auto h1 = first->subscribe(detail::noOp(), sink, detail::op("join"));
    std::shared_ptr<ISubscription> h2;
    if constexpr (std::is_same_v<A, B>) {
      h2 = second->subscribe(detail::noOp(), std::move(sink), detail::op("join"));
    } else {
      h2 = second->subscribe(
          detail::noOp(), [sink = std::move(sink)](const B& b) { sink(A(b)); }, detail::op("join"));
    }
    return ISubscriptionExts::join(std::move(h1), std::move(h2));
  });
}

// Unit for every value of either stream.
template <RxStream O, RxStream P>
Stream<Functional::Unit> joinDiscard(const std::shared_ptr<O>& o, const std::shared_ptr<P>& other) {
  using A = RxValueOf<O>;
  using B = RxValueOf<P>;
  Stream<A> first = o;
  Stream<B> second = other;
  return Observable<Functional::Unit>::a([first, second](Act<const Functional::Unit&> sink) {
    auto h1 = first->subscribe(
        detail::noOp(), [sink](const A&) { sink(Functional::Unit{}); }, detail::op("joinDiscard"));
    auto h2 = second->subscribe(
        detail::noOp(), [sink](const B&) { sink(Functional::Unit{}); }, detail::op("joinDiscard"));
    return ISubscriptionExts::join(std::move(h1), std::move(h2));
  });
}

// zipper(latest of o, latest of other) whenever either side delivers, once both have delivered since
// the source subscription.
template <RxStream O, RxStream P, class Zipper, class A1 = RxValueOf<O>, class A2 = RxValueOf<P>,
          class R = std::decay_t<std::invoke_result_t<Zipper&, const A1&, const A2&>>>
Stream<R> zip(const std::shared_ptr<O>& o, const std::shared_ptr<P>& other, Zipper zipper) {
  Stream<A1> first = o;
  Stream<A2> second = other;
  return Observable<R>::a([first, second, zipper](Act<const R&> sink) {
    struct Latest {
      Functional::Option<A1> a1;
      Functional::Option<A2> a2;
    };
    auto latest = std::make_shared<Latest>();
    auto emit = [latest, zipper, sink](Latest& l) mutable {
      if (l.a1.isSome() && l.a2.isSome()) sink(zipper(l.a1.unsafeGetValue(), l.a2.unsafeGetValue()));
    };
    auto h1 = first->subscribe(
        detail::noOp(),
        [latest, emit](const A1& a) mutable {
          latest->a1 = Functional::Option<A1>(a);
          emit(*latest);
        },
        detail::op("zip"));
    auto h2 = second->subscribe(
        detail::noOp(),
        [latest, emit](const A2& a) mutable {
          latest->a2 = Functional::Option<A2>(a);
          emit(*latest);
        },
        detail::op("zip"));
    return ISubscriptionExts::join(std::move(h1), std::move(h2));
  });
}

// Every value of every stream of the sequence (copied when called), subscribed in sequence order.
template <class A>
Stream<A> joinAll(std::vector<Stream<A>> observables) {
  return Observable<A>::a([observables = std::move(observables)](Act<const A&> sink) {
    ISubscriptionExts::Handles handles;
    handles.reserve(observables.size());
    for (const auto& o : observables)
      handles.push_back(o->subscribe(detail::noOp(), sink, detail::op("joinAll")));
    return ISubscriptionExts::joinSubscriptions(std::move(handles));
  });
}
template <std::ranges::input_range R>
requires StreamPtr<std::ranges::range_value_t<R>>
auto joinAll(R&& observables) {
  using A = ElementOf<std::ranges::range_value_t<R>>;
  std::vector<Stream<A>> all;
  for (const auto& o : observables) all.push_back(o);
  return joinAll<A>(std::move(all));
}
template <RxStream O, std::ranges::input_range R>
requires StreamPtr<std::ranges::range_value_t<R>>
auto joinAll(const std::shared_ptr<O>& o, R&& others) {
  using A = RxValueOf<O>;
  std::vector<Stream<A>> all{Stream<A>(o)};
  for (const auto& other : others) all.push_back(other);
  return joinAll<A>(std::move(all));
}

// ---- Flattening --------------------------------------------------------------------------------

// Follows only the inner stream of the latest upstream value: each upstream value ends the previous
// inner subscription before mapping. Ending the source ends the upstream, then the current inner.
template <RxStream O, class Mapper, class A = RxValueOf<O>>
requires StreamPtr<detail::Result<Mapper, A>>
auto flatMap(const std::shared_ptr<O>& o, Mapper mapper) -> Stream<ElementOf<detail::Result<Mapper, A>>> {
  using B = ElementOf<detail::Result<Mapper, A>>;
  Stream<A> src = o;
  return Observable<B>::a([src, mapper](Act<const B&> sink) {
    auto bSub = std::make_shared<std::shared_ptr<ISubscription>>(Subscription::empty());
    auto upstream = src->subscribe(
        detail::noOp(),
        [mapper, sink = std::move(sink), bSub](const A& a) mutable {
          (*bSub)->unsubscribe();
          Stream<B> inner = mapper(a);
          *bSub = inner->subscribe(detail::noOp(), sink, detail::op("flatMap"));
        },
        detail::op("flatMap"));
    return ISubscriptionExts::andThen(std::move(upstream), [bSub] { (*bSub)->unsubscribe(); });
  });
}

// ---- Futures -----------------------------------------------------------------------------------

// The result of every future mapped from an upstream value, when it completes (in completion
// order). Futures are never cancelled: one obtained while subscribed delivers even after the
// derived stream dropped its source.
template <RxStream O, class Mapper, class A = RxValueOf<O>>
requires Concurrent::IsFuture<detail::Result<Mapper, A>>
auto flatMap(const std::shared_ptr<O>& o, Mapper mapper)
    -> Stream<typename detail::Result<Mapper, A>::value_type> {
  using B = typename detail::Result<Mapper, A>::value_type;
  Stream<A> src = o;
  return Observable<B>::a([src, mapper](Act<const B&> sink) {
    return src->subscribe(
        detail::noOp(),
        [mapper, sink = std::move(sink)](const A& a) mutable {
          mapper(a).onComplete([sink](B b) { sink(b); });
        },
        detail::op("flatMap"));
  });
}

// The values of the stream that the future delivers, once it has. A subscriber that arrives before
// the completion starts hearing values at the completion; one that leaves before never subscribes.
template <class P>
requires StreamPtr<P> Stream<ElementOf<P>> extract(const Concurrent::Future<P>& future) {
  using A = ElementOf<P>;
  struct State {
    std::shared_ptr<ISubscription> currentSubscription = Subscription::empty();
    Functional::Option<Act<const A&>> supposedToBeSubscribed;
    Functional::Option<Stream<A>> lastFutureValue;
  };
  auto state = std::make_shared<State>();
  const auto now = future.value();
  if (now.isSome()) state->lastFutureValue = Functional::Option<Stream<A>>(Stream<A>(now.unsafeGetValue()));
  future.onComplete([state](P s) {
    Stream<A> delivered = s;
    state->lastFutureValue = Functional::Option<Stream<A>>(delivered);
    if (state->supposedToBeSubscribed.isSome()) {
      state->currentSubscription = delivered->subscribe(
          detail::noOp(), state->supposedToBeSubscribed.unsafeGetValue(), detail::op("extract"));
    }
  });
  return Observable<A>::a([state](Act<const A&> sink) -> std::shared_ptr<ISubscription> {
    if (state->lastFutureValue.isSome()) {
      state->currentSubscription =
          state->lastFutureValue.unsafeGetValue()->subscribe(detail::noOp(), sink, detail::op("extract"));
    } else {
      state->supposedToBeSubscribed = Functional::Option<Act<const A&>>(std::move(sink));
    }
    return std::make_shared<Subscription>([state] {
      state->currentSubscription->unsubscribe();
      state->supposedToBeSubscribed = Functional::None{};
    });
  });
}

// extract of the future mapped with mapper.
template <class A, class Mapper>
requires StreamPtr<detail::Result<Mapper, A>>
auto flatMap(const Concurrent::Future<A>& future, Mapper mapper) {
  return extract(future.map(std::move(mapper)));
}

// A future of the first value of o, subscribed at once. A value delivered while subscribing (the
// current value of a reactive value) completes it at once.
template <RxStream O, class A = RxValueOf<O>>
Concurrent::Future<A> toFuture(const std::shared_ptr<O>& o) {
  std::shared_ptr<Concurrent::Promise<A>> promise;
  auto future = Concurrent::Future<A>::async(promise);
  // Several values can arrive before the first one ends the subscription (a replay): only the first
  // completes the future.
  auto subscription = o->subscribe(
      detail::noOp(), [promise](const A& a) { promise->tryComplete(a); }, detail::op("toFuture"));
  future.onComplete([subscription](const A&) { subscription->unsubscribe(); });
  return future;
}
// A future of b, completed when o delivers its first value.
template <RxStream O, class B>
Concurrent::Future<B> toFuture(const std::shared_ptr<O>& o, B b) {
  using A = RxValueOf<O>;
  std::shared_ptr<Concurrent::Promise<B>> promise;
  auto future = Concurrent::Future<B>::async(promise);
  auto subscription = o->subscribe(
      detail::noOp(), [promise, b](const A&) { promise->tryComplete(b); }, detail::op("toFuture"));
  future.onComplete([subscription](const B&) { subscription->unsubscribe(); });
  return future;
}

// ---- Reactive values ---------------------------------------------------------------------------

// A reactive value that starts at initial and takes every value of o (subscribed at once, for the
// value's whole life).
template <RxStream O, class A = RxValueOf<O>>
std::shared_ptr<IRxVal<A>> toRxVal(const std::shared_ptr<O>& o, A initial) {
  Stream<A> src = o;
  return RxVal<A>::a(std::move(initial), [src](const typename RxVal<A>::SetValue& setValue) {
    return src->subscribe(detail::noOp(), setValue, detail::op("toRxVal"));
  });
}
template <RxStream O, class B, class Mapper, class A = RxValueOf<O>>
std::shared_ptr<IRxVal<B>> toRxVal(const std::shared_ptr<O>& o, B initial, Mapper mapper) {
  Stream<A> src = o;
  return RxVal<B>::a(std::move(initial), [src, mapper](const typename RxVal<B>::SetValue& setValue) {
    return src->subscribe(
        detail::noOp(), [setValue, mapper](const A& a) mutable { setValue(mapper(a)); },
        detail::op("toRxVal"));
  });
}

// ---- Buffering, frames and time ----------------------------------------------------------------

// The window of the last `size` values, as the queue's view, after every value. The window belongs to
// the derived stream (it survives a re-subscription of the source); every delivery hands out the same
// view, which later values change, so a subscriber that needs a snapshot copies it.
template <RxStream O, class C, class A = RxValueOf<O>>
Stream<C> buffer(const std::shared_ptr<O>& o, int size, std::shared_ptr<IObservableQueue<A, C>> queue) {
  Stream<A> src = o;
  return Observable<C>::a([src, size, queue](Act<const C&> sink) {
    return src->subscribe(
        detail::noOp(),
        [size, queue, sink = std::move(sink)](const A& a) {
          queue->addLast(a);
          if (queue->count() > size) queue->removeFirst();
          sink(queue->collection());
        },
        detail::op("buffer"));
  });
}
template <RxStream O, class A = RxValueOf<O>>
Stream<Collection::ReadOnlyLinkedList<A>> buffer(const std::shared_ptr<O>& o, int size) {
  return buffer(o, size,
                std::shared_ptr<IObservableQueue<A, Collection::ReadOnlyLinkedList<A>>>(
                    std::make_shared<ObservableReadOnlyLinkedListQueue<A>>()));
}

// The latest value received since the previous late update, delivered at the frame's late update;
// frames without values deliver nothing.
template <RxStream O, class A = RxValueOf<O>>
Stream<A> oncePerFrame(const std::shared_ptr<O>& o) {
  Stream<A> src = o;
  return Observable<A>::a([src](Act<const A&> sink) {
    auto last = std::make_shared<Functional::Option<A>>();
    auto h1 = src->subscribe(
        detail::noOp(), [last](const A& a) { *last = Functional::Option<A>(a); }, detail::op("oncePerFrame"));
    auto h2 = Concurrent::ASync::onLateUpdate()->subscribe(
        detail::noOp(),
        [last, sink = std::move(sink)](const Functional::Unit&) {
          if (last->isNone()) return;
          const A value = last->unsafeGetValue();
          *last = Functional::None{};
          sink(value);
        },
        detail::op("oncePerFrame"));
    return ISubscriptionExts::join(std::move(h1), std::move(h2));
  });
}

// A value passes when at least `duration` (not negative) has passed on the clock since the last value
// that passed; the first value after each source subscription passes. No clock: TimeContext::DEFAULT.
template <RxStream O, class A = RxValueOf<O>>
Stream<A> onceEvery(
    const std::shared_ptr<O>& o, Data::Duration duration,
    Functional::Option<std::shared_ptr<Concurrent::ITimeContext>> timeContext = Functional::None{}) {
  Stream<A> src = o;
  auto clock = Concurrent::TimeContextExts::orDefault(timeContext);
  return Observable<A>::a([src, duration, clock](Act<const A&> sink) {
    auto lastEmit = std::make_shared<Data::Duration>(std::numeric_limits<std::int32_t>::min());
    return src->subscribe(
        detail::noOp(),
        [duration, clock, lastEmit, sink = std::move(sink)](const A& a) {
          const auto now = clock->passedSinceStartup();
          if (*lastEmit + duration > now) return;
          *lastEmit = now;
          sink(a);
        },
        detail::op("onceEvery"));
  });
}

// From the `count`-th value after each source subscription on: the window of the last `count` values
// with the time (in seconds of the timeScale clock) each arrived at, when the oldest of them arrived at
// most `timeframe` before the newest.
template <RxStream O, class A = RxValueOf<O>>
Stream<Collection::ReadOnlyLinkedList<Tpl<A, float>>> withinTimeframe(
    const std::shared_ptr<O>& o, int count, Data::Duration timeframe,
    Concurrent::TimeScale timeScale = Concurrent::TimeScale::Realtime) {
  using Window = Collection::ReadOnlyLinkedList<Tpl<A, float>>;
  Stream<A> src = o;
  return Observable<Window>::a([src, count, timeframe, timeScale](Act<const Window&> sink) {
    auto stamped = map(src, [timeScale](const A& a) {
      return Tpl<A, float>{a, Concurrent::TimeScaleExts::now(timeScale)};
    });
    auto windows = buffer(stamped, count);
    auto quick = filter(windows, [count, timeframe](const Window& w) {
      if (w.Count() != count) return false;
      const auto newest = w.Last();
      if (newest.isNone()) return true;
      const float latest = newest.unsafeGetValue()._2;
      for (const auto& t : w)
        if (!(timeframe.seconds() >= latest - t._2)) return false;
      return true;
    });
    return quick->subscribe(detail::noOp(), std::move(sink), detail::op("withinTimeframe"));
  });
}

}  // namespace com::quillbeam::WrenLib::Reactive::ObservableOps
