#pragma once

// Shows one item at a time: callers set `currentLoader` (or nothing) and `priority`, and follow
// `itemState`: Left(IsLoading(false)) with no loader, Left(IsLoading(true)) while the item loads,
// Right(item) once it is there. Switching loaders drops the running request to priority 0 and forgets
// it (its future still completes, unobserved); the request's priority follows `priority` while it
// runs. Dispose ends these reactions; a running load is not aborted.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/FutureExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/ILoader.hpp"
#include "Assets/Vendor/WrenLib/ResourceReference/LoadPriority.hpp"

namespace com::quillbeam::WrenLib::ResourceReference {

template <class A>
class SingleItemLoader final : public IDisposable {
 public:
  struct IsLoading {
    bool value = false;
    friend bool operator==(const IsLoading&, const IsLoading&) = default;
    std::int32_t hashCode() const { return value ? 1 : 0; }
    // "IsLoading(value: True)".
    friend std::string toString(const IsLoading& l) {
      return std::string("IsLoading(value: ") + (l.value ? "True" : "False") + ")";
    }
    friend std::ostream& operator<<(std::ostream& o, const IsLoading& l) { return o << toString(l); }
  };

  using Operation = std::shared_ptr<Concurrent::IAsyncOperation>;
  using Loader = std::shared_ptr<const ILoader<A>>;
  using State = Functional::Either<IsLoading, A>;

  // The priorities written to a running request.
  static constexpr int PRIORITY_OFF = 0;
  static constexpr int PRIORITY_LOW = 1;
  static constexpr int PRIORITY_HIGH = 2;

  SingleItemLoader()
      : request(Reactive::RxRef<Functional::Option<Operation>>::a(Functional::None{})),
        currentLoader(Reactive::RxRef<Functional::Option<Loader>>::a(Functional::None{})),
        priority(Reactive::RxRef<LoadPriority>::a(LoadPriority::High)) {
    auto req = request;
    itemState = Reactive::RxValOps::flatMap(
        currentLoader,
        [req](const Functional::Option<Loader>& loader) -> std::shared_ptr<Reactive::IRxVal<State>> {
          discardPreviousRequest(*req);
          if (loader.isNone()) return Reactive::RxVal<State>::cached(State::Left(IsLoading{false}));
          auto loading = loader.get()->loadASync();
          req->setValue(Functional::Option<Operation>(loading._1));
          return Reactive::RxValOps::map(
              Concurrent::FutureExts::toRxVal(loading._2), [](const Functional::Option<A>& item) {
                return item.isSome() ? State::Right(item.get()) : State::Left(IsLoading{true});
              });
        });
    itemState->subscribe(tracker, [req](const State& s) {
      if (s.isRight()) discardPreviousRequest(*req);
    });
    auto zipped = Reactive::RxValOps::zip(
        currentLoader, priority, request,
        [](const Functional::Option<Loader>& l, LoadPriority p, const Functional::Option<Operation>& r) {
          const int value = l.isNone()                ? PRIORITY_OFF
                            : p == LoadPriority::High ? PRIORITY_HIGH
                                                      : PRIORITY_LOW;
          return Tpl<int, Functional::Option<Operation>>{value, r};
        });
    // Held by the subscription's source chain only while subscribed; keep it for the loader's life.
    priorityState_ = zipped;
    zipped->subscribe(tracker, [](const Tpl<int, Functional::Option<Operation>>& t) {
      if (t._2.isSome()) t._2.get()->setPriority(t._1);
    });
  }

  Functional::DisposableTracker tracker;
  const std::shared_ptr<Reactive::RxRef<Functional::Option<Operation>>> request;
  const std::shared_ptr<Reactive::RxRef<Functional::Option<Loader>>> currentLoader;
  const std::shared_ptr<Reactive::RxRef<LoadPriority>> priority;
  std::shared_ptr<Reactive::IRxVal<State>> itemState;

  void Dispose() override { tracker.Dispose(); }

 private:
  static void discardPreviousRequest(Reactive::RxRef<Functional::Option<Operation>>& request) {
    const auto current = request.value();
    if (current.isSome()) current.get()->setPriority(PRIORITY_OFF);
    request.setValue(Functional::None{});
  }

  std::shared_ptr<Reactive::IRxVal<Tpl<int, Functional::Option<Operation>>>> priorityState_;
};

}  // namespace com::quillbeam::WrenLib::ResourceReference
