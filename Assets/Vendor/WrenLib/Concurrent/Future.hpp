// Future<A>: the library's one-shot asynchronous value, a small value passed by copy. Its kind is fixed
// when it is made:
//   completed from the start with a value ("Successful"),
//   never completing ("Unfulfilled"), or
//   completed once, later, through its Promise: a shared heap future ("ASync"); copies share it.
// Listeners registered before the completion run at the completion, in registration order; those
// registered after it run at once. Main thread only.
//
// The operators look at the kind once, when called: a completed future is handled now, the never
// completing one gives the never completing result (no allocation in either case), and a pending heap
// future gives a new heap future fed by a listener.
//
// Equality and hash follow the current value: two pending futures are equal, and a future's hash
// changes when it completes.
//
// Future<> (that is Future<void>) holds the entry points that infer the element type and the composite
// factories: delays, timeouts, sequences, races, futures of routines and of polled conditions.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FutureImpl.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ITimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/UnfulfilledFuture.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IHeapFuture.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "engine/core/Routine.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

template <class A = void>
class Future;

namespace future_detail {
template <class T>
struct IsFuture : std::false_type {};
template <class T>
requires(!std::is_void_v<T>) struct IsFuture<Future<T>> : std::true_type {
};
}  // namespace future_detail

template <class T>
concept IsFuture = future_detail::IsFuture<std::remove_cvref_t<T>>::value;

template <class A>
class Future final {
 public:
  using value_type = A;
  using HeapFuture = std::shared_ptr<Functional::IHeapFuture<A>>;
  // The three kinds, in this order: completed value, never completing, heap future.
  using Implementation = std::variant<A, UnfulfilledFuture, HeapFuture>;

  // The never completing future.
  Future() : implementation_(std::in_place_index<1>) {}
  // A future over a heap future (a FutureImpl, or a lazy value).
  explicit Future(HeapFuture heap) : implementation_(std::in_place_index<2>, std::move(heap)) {}

  static Future successful(A value) { return Future(std::in_place_index<0>, std::move(value)); }
  // The never completing future of this element type.
  static const Future& unfulfilled() {
    static const Future f;
    return f;
  }
  // A pending future; its promise is handed out through `promise`.
  static Future async(std::shared_ptr<Promise<A>>& promise) {
    auto impl = std::make_shared<FutureImpl<A>>();
    promise = impl;
    return Future(HeapFuture(std::move(impl)));
  }
  // A pending future; body(promise) or body(promise, future) is called at once.
  template <class Body>
  requires(std::is_invocable_v<Body, std::shared_ptr<Promise<A>>> ||
           std::is_invocable_v<Body, std::shared_ptr<Promise<A>>, Future>) static Future async(Body&& body) {
    std::shared_ptr<Promise<A>> promise;
    Future f = async(promise);
    if constexpr (std::is_invocable_v<Body, std::shared_ptr<Promise<A>>, Future>) {
      body(promise, f);
    } else {
      body(promise);
    }
    return f;
  }

  const Implementation& implementation() const { return implementation_; }
  bool isSuccessful() const { return implementation_.index() == 0; }
  bool isUnfulfilled() const { return implementation_.index() == 1; }
  bool isHeap() const { return implementation_.index() == 2; }

  bool isCompleted() const {
    switch (implementation_.index()) {
      case 0:
        return true;
      case 1:
        return false;
      default:
        return std::get<2>(implementation_)->isCompleted();
    }
  }
  Functional::Option<A> value() const {
    switch (implementation_.index()) {
      case 0:
        return Functional::Option<A>(std::get<0>(implementation_));
      case 1:
        return Functional::Option<A>();
      default:
        return std::get<2>(implementation_)->value();
    }
  }
  // Completed: calls action now. Never completing: drops it. Heap: the heap future's onComplete.
  void onComplete(Act<A> action) const {
    switch (implementation_.index()) {
      case 0:
        action(std::get<0>(implementation_));
        return;
      case 1:
        return;
      default:
        std::get<2>(implementation_)->onComplete(std::move(action));
    }
  }

  // A future of mapper of the value.
  template <class Mapper>
  auto map(Mapper mapper) const -> Future<std::decay_t<std::invoke_result_t<Mapper&, const A&>>> {
    using B = std::decay_t<std::invoke_result_t<Mapper&, const A&>>;
    switch (implementation_.index()) {
      case 0:
        return Future<B>::successful(mapper(std::get<0>(implementation_)));
      case 1:
        return Future<B>::unfulfilled();
      default: {
        std::shared_ptr<Promise<B>> p;
        auto result = Future<B>::async(p);
        std::get<2>(implementation_)->onComplete([p, mapper = std::move(mapper)](A a) mutable {
          p->complete(mapper(a));
        });
        return result;
      }
    }
  }

  // The future that mapper makes of the value.
  template <class Mapper>
  requires IsFuture<std::invoke_result_t<Mapper&, const A&>>
  auto flatMap(Mapper mapper) const -> std::decay_t<std::invoke_result_t<Mapper&, const A&>> {
    using FB = std::decay_t<std::invoke_result_t<Mapper&, const A&>>;
    using B = typename FB::value_type;
    switch (implementation_.index()) {
      case 0:
        return mapper(std::get<0>(implementation_));
      case 1:
        return FB::unfulfilled();
      default: {
        std::shared_ptr<Promise<B>> p;
        auto result = FB::async(p);
        std::get<2>(implementation_)->onComplete([p, mapper = std::move(mapper)](A a) mutable {
          mapper(a).onComplete([p](B b) { p->complete(std::move(b)); });
        });
        return result;
      }
    }
  }

  // This future's value when predicate holds for it; otherwise a future that never completes.
  template <class Predicate>
  Future filter(Predicate predicate) const {
    switch (implementation_.index()) {
      case 0:
        return predicate(std::get<0>(implementation_)) ? *this : unfulfilled();
      case 1:
        return *this;
      default: {
        std::shared_ptr<Promise<A>> p;
        auto result = async(p);
        std::get<2>(implementation_)->onComplete([p, predicate = std::move(predicate)](A a) mutable {
          if (predicate(a)) p->complete(std::move(a));
        });
        return result;
      }
    }
  }

  // The value collector finds in this future's value; a future that never completes when it finds none.
  template <class Collector>
  requires Functional::IsOption<std::invoke_result_t<Collector&, const A&>>
  auto collect(Collector collector) const
      -> Future<typename std::decay_t<std::invoke_result_t<Collector&, const A&>>::value_type> {
    using B = typename std::decay_t<std::invoke_result_t<Collector&, const A&>>::value_type;
    switch (implementation_.index()) {
      case 0: {
        auto b = collector(std::get<0>(implementation_));
        return b.isSome() ? Future<B>::successful(b.get()) : Future<B>::unfulfilled();
      }
      case 1:
        return Future<B>::unfulfilled();
      default: {
        std::shared_ptr<Promise<B>> p;
        auto result = Future<B>::async(p);
        std::get<2>(implementation_)->onComplete([p, collector = std::move(collector)](A a) mutable {
          auto b = collector(a);
          if (b.isSome()) p->complete(b.get());
        });
        return result;
      }
    }
  }

  // mapper of both values, once both futures have completed.
  template <class B, class Mapper>
  auto zip(const Future<B>& fb, Mapper mapper) const
      -> Future<std::decay_t<std::invoke_result_t<Mapper&, const A&, const B&>>> {
    using C = std::decay_t<std::invoke_result_t<Mapper&, const A&, const B&>>;
    if (isUnfulfilled() || fb.isUnfulfilled()) return Future<C>::unfulfilled();
    if (isSuccessful() && fb.isSuccessful()) {
      return Future<C>::successful(mapper(std::get<0>(implementation_), std::get<0>(fb.implementation())));
    }
    auto aValue = weakValue();
    auto bValue = fb.weakValue();
    const Future fa = *this;
    return Future<C>::async([&](std::shared_ptr<Promise<C>> p) {
      // Each side checks both: the second to complete makes the value (both do when the two futures
      // share one heap object; the second result is then dropped). The checks hold the other side weakly,
      // so two pending futures do not keep each other alive through their listeners.
      auto tryFinish = std::make_shared<Act<>>([aValue, bValue, p, mapper = std::move(mapper)]() mutable {
        auto a = aValue();
        auto b = bValue();
        if (a.isSome() && b.isSome()) p->tryComplete(mapper(a.get(), b.get()));
      });
      fa.onComplete([tryFinish](const A&) { (*tryFinish)(); });
      fb.onComplete([tryFinish](const B&) { (*tryFinish)(); });
    });
  }
  // A future of both values as a tuple.
  template <class B>
  Future<Tpl<A, B>> zip(const Future<B>& fb) const {
    return zip(fb, [](const A& a, const B& b) { return Tpl<A, B>{a, b}; });
  }

  // The current value, read later without keeping a heap future alive (None once it is gone).
  Fn<Functional::Option<A>> weakValue() const {
    if (isHeap()) {
      std::weak_ptr<Functional::IHeapFuture<A>> weak = std::get<2>(implementation_);
      return [weak]() {
        auto heap = weak.lock();
        return heap ? heap->value() : Functional::Option<A>();
      };
    }
    auto v = value();
    return [v]() { return v; };
  }

  friend bool operator==(const Future& a, const Future& b) { return a.value() == b.value(); }
  friend std::int32_t hashCode(const Future& f) { return hashCode(f.value()); }

  // "Future<int>.Successful(5)", "Future<int>.Unfulfilled", "Future<int>.ASync(None)".
  friend std::string toString(const Future& f) {
    const std::string prefix = "Future<" + Functional::typeFullName<A>() + ">";
    switch (f.implementation_.index()) {
      case 0:
        return prefix + ".Successful(" + Functional::text(std::get<0>(f.implementation_)) + ")";
      case 1:
        return prefix + ".Unfulfilled";
      default:
        return prefix + ".ASync(" + toString(std::get<2>(f.implementation_)->value()) + ")";
    }
  }
  friend std::ostream& operator<<(std::ostream& o, const Future& f) { return o << toString(f); }

 private:
  template <std::size_t I, class V>
  Future(std::in_place_index_t<I> i, V&& v) : implementation_(i, std::forward<V>(v)) {}

  Implementation implementation_;
};

namespace future_detail {
// Polls checker once per step until it returns a value.
template <class A>
class BusyLoop final : public engine::StepSequence {
 public:
  BusyLoop(Fn<Functional::Option<A>> checker, engine::WaitValue wait, std::shared_ptr<Promise<A>> promise)
      : checker_(std::move(checker)), wait_(std::move(wait)), promise_(std::move(promise)) {}
  bool moveNext() override {
    auto v = checker_();
    if (v.isSome()) {
      promise_->complete(v.get());
      return false;
    }
    return true;
  }
  engine::WaitValue current() const override { return wait_; }

 private:
  Fn<Functional::Option<A>> checker_;
  engine::WaitValue wait_;
  std::shared_ptr<Promise<A>> promise_;
};
}  // namespace future_detail

// The entry points that infer the element type, and the composite factories.
template <>
class Future<void> final {
 public:
  Future() = delete;

  template <class A>
  static Future<std::decay_t<A>> successful(A&& value) {
    return Future<std::decay_t<A>>::successful(std::forward<A>(value));
  }
  template <class A>
  static const Future<A>& unfulfilled() {
    return Future<A>::unfulfilled();
  }
  template <class A>
  static Future<A> async(std::shared_ptr<Promise<A>>& promise) {
    return Future<A>::async(promise);
  }
  // Future<A>::async(action).
  template <class A, class Action>
  static Future<A> a(Action&& action) {
    return Future<A>::async(std::forward<Action>(action));
  }

  // A future completed with value once `duration` has passed on tc (the scaled game clock by default).
  template <class A>
  static Future<std::decay_t<A>> delay(
      Data::Duration duration, A&& value,
      const Functional::Option<std::shared_ptr<ITimeContext>>& tc = Functional::None{}) {
    using V = std::decay_t<A>;
    if constexpr (std::is_invocable_v<V>) {
      return delay<std::decay_t<std::invoke_result_t<V&>>>(
          duration, Fn<std::decay_t<std::invoke_result_t<V&>>>(value), tc);
    } else {
      return Future<V>::async([&](std::shared_ptr<Promise<V>> p) {
        TimeContextExts::orDefault(tc)->after(duration,
                                              [p, v = std::forward<A>(value)]() { p->complete(v); });
      });
    }
  }
  // The same, the value made by createValue when the time has passed.
  template <class A>
  static Future<A> delay(Data::Duration duration, Fn<A> createValue,
                         const Functional::Option<std::shared_ptr<ITimeContext>>& tc = Functional::None{}) {
    return Future<A>::async([&](std::shared_ptr<Promise<A>> p) {
      TimeContextExts::orDefault(tc)->after(duration, [p, createValue]() { p->complete(createValue()); });
    });
  }

  // All values, in input order, once every future has completed. Never completes for an empty input.
  template <class Range>
  static auto sequence(const Range& enumerable) {
    using FA = std::decay_t<decltype(*std::begin(enumerable))>;
    using A = typename FA::value_type;
    struct State {
      std::vector<Functional::Option<A>> slots;
      std::uint32_t completed = 0;
    };
    std::vector<FA> sources(std::begin(enumerable), std::end(enumerable));
    auto state = std::make_shared<State>();
    state->slots.resize(sources.size());
    return Future<std::vector<A>>::async([&](std::shared_ptr<Promise<std::vector<A>>> p) {
      for (std::size_t i = 0; i < sources.size(); ++i) {
        sources[i].onComplete([state, i, p](A a) {
          state->slots[i] = Functional::Option<A>(std::move(a));
          ++state->completed;
          if (state->completed != state->slots.size()) return;
          std::vector<A> results;
          results.reserve(state->slots.size());
          for (const auto& slot : state->slots) results.push_back(slot.get());
          p->tryComplete(std::move(results));
        });
      }
    });
  }

  // The value of the first future to complete (the earliest in the input among those already completed).
  template <class Range>
  static auto firstOf(const Range& enumerable) {
    using FA = std::decay_t<decltype(*std::begin(enumerable))>;
    using A = typename FA::value_type;
    return Future<A>::async([&](std::shared_ptr<Promise<A>> p) {
      for (const auto& f : enumerable) f.onComplete([p](A a) { p->tryComplete(std::move(a)); });
    });
  }
  template <class A>
  static Future<A> firstOf(std::initializer_list<Future<A>> futures) {
    return firstOf(std::vector<Future<A>>(futures));
  }
  template <class A>
  static Future<std::vector<A>> sequence(std::initializer_list<Future<A>> futures) {
    return sequence(std::vector<Future<A>>(futures));
  }

  // Right of the value when future completes first, Left of onTimeout() when the time runs out first.
  template <class A, class OnTimeout>
  requires std::is_invocable_v<OnTimeout&>
  static auto timeout(const Future<A>& future, Data::Duration timeout, OnTimeout onTimeout,
                      const Functional::Option<std::shared_ptr<ITimeContext>>& tc = Functional::None{}) {
    using B = std::decay_t<std::invoke_result_t<OnTimeout&>>;
    using E = Functional::Either<B, A>;
    Fn<E> timerValue = [future, onTimeout]() mutable {
      auto v = future.value();
      return v.isSome() ? E::Right(v.get()) : E::Left(onTimeout());
    };
    auto timer = delay<E>(timeout, timerValue, tc);
    return firstOf(std::vector<Future<E>>{future.map([](const A& a) { return E::Right(a); }), timer});
  }
  // As above with the timeout itself on the Left.
  template <class A>
  static Future<Functional::Either<Data::Duration, A>> timeout(
      const Future<A>& future, Data::Duration timeout,
      const Functional::Option<std::shared_ptr<ITimeContext>>& tc = Functional::None{}) {
    return Future<>::timeout(
        future, timeout, [timeout]() { return timeout; }, tc);
  }
  // The value of future, or onTimeout() when the time runs out first (onTimeout runs when the timer fires
  // either way).
  template <class A>
  static Future<A> timeout2(
      const Future<A>& future, Data::Duration timeout, Fn<A> onTimeout,
      const Functional::Option<std::shared_ptr<ITimeContext>>& tc = Functional::None{}) {
    return firstOf(std::vector<Future<A>>{future, delay<A>(timeout, std::move(onTimeout), tc)});
  }

  // Completed with Unit when the routine ends.
  static Future<Functional::Unit> fromCoroutine(const std::shared_ptr<Coroutine>& coroutine) {
    return Future<Functional::Unit>::async([&](std::shared_ptr<Promise<Functional::Unit>> p) {
      if (coroutine->finished()) {
        p->complete(Functional::Unit{});
        return;
      }
      auto token = std::make_shared<Coroutine::FinishToken>(0);
      std::weak_ptr<Coroutine> weak = coroutine;
      *token = coroutine->addOnFinish([p, token, weak]() {
        p->complete(Functional::Unit{});
        if (auto c = weak.lock()) c->removeOnFinish(*token);
      });
    });
  }
  // Starts the sequence on the scheduler; completed with Unit when it ends.
  static Future<Functional::Unit> fromCoroutine(std::shared_ptr<engine::StepSequence> enumerator) {
    return fromCoroutine(ASync::StartCoroutine(std::move(enumerator)));
  }

  // The first value checker returns, polled by a routine on the scheduler: now, then after each wait.
  template <class A>
  static Future<A> fromBusyLoop(Fn<Functional::Option<A>> checker,
                                engine::WaitValue delay = engine::NextFrame{}) {
    return Future<A>::async([&](std::shared_ptr<Promise<A>> p) {
      ASync::StartCoroutine(std::make_shared<future_detail::BusyLoop<A>>(std::move(checker), delay, p));
    });
  }
};

}  // namespace com::quillbeam::WrenLib::Concurrent

template <class A>
requires(!std::is_void_v<A>) struct std::hash<com::quillbeam::WrenLib::Concurrent::Future<A>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Concurrent::Future<A>& f) const {
    return static_cast<std::uint32_t>(hashCode(f));
  }
};
