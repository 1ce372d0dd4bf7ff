// RxValOps: reactive values derived from others. Every result is a derived RxVal: it computes its
// first value when made, follows its sources from then on (subscribed without the initial emission,
// since that value is read directly), announces only values that differ from its current one, and
// stops following its sources when it is destroyed.
//
//   auto total = RxValOps::zip(coins, gems, [](int c, int g) { return c + 10 * g; });
//   auto label = RxValOps::map(total, [](int t) { return std::to_string(t); });
#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscriptionExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"

namespace com::quillbeam::WrenLib::Reactive::RxValOps {

template <class A>
using Rx = std::shared_ptr<IRxVal<A>>;

namespace detail {
template <class T>
struct IsRxValPtr : std::false_type {};
template <class X>
requires requires {
  typename X::RxValueType;
} && std::is_base_of_v<IRxVal<typename X::RxValueType>, X>
struct IsRxValPtr<std::shared_ptr<X>> : std::true_type {
};

inline IDisposableTracker& noOp() {
  return Functional::NoOpDisposableTracker::instance();
}
inline CallerInfo op(const char* name, const std::source_location& at = std::source_location::current()) {
  return CallerInfo(at, name);
}
template <class F, class... As>
using Result = std::decay_t<std::invoke_result_t<F&, const As&...>>;
}  // namespace detail

// A shared pointer to some reactive value type (IRxVal<int>, RxRef<int>, ...).
template <class T>
concept RxValPtr = detail::IsRxValPtr<std::remove_cvref_t<T>>::value;

template <RxValPtr P>
using ValueOf = typename std::remove_cvref_t<P>::element_type::RxValueType;

// mapper of the source's value.
template <RxValPtr P, class Mapper, class A = ValueOf<P>, class B = detail::Result<Mapper, A>>
Rx<B> map(const P& src, Mapper mapper) {
  Rx<A> source = src;
  B first = mapper(source->value());
  return RxVal<B>::a(std::move(first), [source, mapper](const typename RxVal<B>::SetValue& set) {
    return source->subscribeWithoutEmit(
        detail::noOp(), [set, mapper](const A& a) mutable { set(mapper(a)); }, detail::op("map"));
  });
}

// The value of the reactive value that mapper makes of the source's value: a source change switches
// to a new inner value (and drops the old one).
template <RxValPtr P, class Mapper, class A = ValueOf<P>>
requires RxValPtr<detail::Result<Mapper, A>>
auto flatMap(const P& src, Mapper mapper) -> Rx<ValueOf<detail::Result<Mapper, A>>> {
  using B = ValueOf<detail::Result<Mapper, A>>;
  Rx<A> source = src;
  Rx<B> firstInner = mapper(source->value());
  B first = firstInner->value();
  return RxVal<B>::a(std::move(first), [source, mapper, firstInner](const typename RxVal<B>::SetValue& set) {
    struct Current {
      Rx<B> inner;
      std::shared_ptr<ISubscription> innerSub;
    };
    auto current = std::make_shared<Current>();
    current->inner = firstInner;
    current->innerSub = firstInner->subscribeWithoutEmit(detail::noOp(), set, detail::op("flatMap"));
    auto sourceSub = source->subscribeWithoutEmit(
        detail::noOp(),
        [current, set, mapper](const A& a) mutable {
          current->innerSub->unsubscribe();
          current->inner = mapper(a);
          set(current->inner->value());
          current->innerSub =
              current->inner->subscribeWithoutEmit(detail::noOp(), set, detail::op("flatMap"));
        },
        detail::op("flatMap"));
    return ISubscriptionExts::andThen(std::move(sourceSub), [current] { current->innerSub->unsubscribe(); });
  });
}

// zipper of the sources' values; a change of one source is combined with the others' values read then.
template <RxValPtr P1, RxValPtr P2, class Zipper, class A1 = ValueOf<P1>, class A2 = ValueOf<P2>,
          class B = detail::Result<Zipper, A1, A2>>
Rx<B> zip(const P1& a1Src, const P2& a2Src, Zipper zipper) {
  Rx<A1> s1 = a1Src;
  Rx<A2> s2 = a2Src;
  B first = zipper(s1->value(), s2->value());
  return RxVal<B>::a(std::move(first), [s1, s2, zipper](const typename RxVal<B>::SetValue& set) {
    auto h1 = s1->subscribeWithoutEmit(
        detail::noOp(), [s2, zipper, set](const A1& x) mutable { set(zipper(x, s2->value())); },
        detail::op("zip"));
    auto h2 = s2->subscribeWithoutEmit(
        detail::noOp(), [s1, zipper, set](const A2& y) mutable { set(zipper(s1->value(), y)); },
        detail::op("zip"));
    return ISubscriptionExts::join(std::move(h1), std::move(h2));
  });
}
template <RxValPtr P1, RxValPtr P2, RxValPtr P3, class Zipper, class A1 = ValueOf<P1>, class A2 = ValueOf<P2>,
          class A3 = ValueOf<P3>, class B = detail::Result<Zipper, A1, A2, A3>>
Rx<B> zip(const P1& a1Src, const P2& a2Src, const P3& a3Src, Zipper zipper) {
  Rx<A1> s1 = a1Src;
  Rx<A2> s2 = a2Src;
  Rx<A3> s3 = a3Src;
  B first = zipper(s1->value(), s2->value(), s3->value());
  return RxVal<B>::a(std::move(first), [s1, s2, s3, zipper](const typename RxVal<B>::SetValue& set) {
    auto h1 = s1->subscribeWithoutEmit(
        detail::noOp(),
        [s2, s3, zipper, set](const A1& x) mutable { set(zipper(x, s2->value(), s3->value())); },
        detail::op("zip"));
    auto h2 = s2->subscribeWithoutEmit(
        detail::noOp(),
        [s1, s3, zipper, set](const A2& y) mutable { set(zipper(s1->value(), y, s3->value())); },
        detail::op("zip"));
    auto h3 = s3->subscribeWithoutEmit(
        detail::noOp(),
        [s1, s2, zipper, set](const A3& z) mutable { set(zipper(s1->value(), s2->value(), z)); },
        detail::op("zip"));
    return ISubscriptionExts::joinSubscriptions(ISubscriptionExts::Handles{h1, h2, h3});
  });
}

// The values of a list of reactive values, read one by one as the sequence is walked.
template <class A>
auto currentValues(const std::vector<Rx<A>>& vals) {
  return vals | std::views::transform([](const Rx<A>& v) { return v->value(); });
}

// traverseFn of the sources' values (a lazy sequence, in order), recomputed whole on any change. The
// sources are copied when called; reactive references count as the values they are.
template <std::ranges::input_range R, class TraverseFn>
requires RxValPtr<std::ranges::range_value_t<R>>
auto traverse(R&& vals, TraverseFn traverseFn) {
  using A = ValueOf<std::ranges::range_value_t<R>>;
  std::vector<Rx<A>> sources;
  for (const auto& v : vals) sources.push_back(v);
  using B = std::decay_t<std::invoke_result_t<TraverseFn&, decltype(currentValues(sources))>>;
  B first = traverseFn(currentValues(sources));
  return Rx<B>(RxVal<B>::a(std::move(first), [sources, traverseFn](const typename RxVal<B>::SetValue& set) {
    ISubscriptionExts::Handles handles;
    handles.reserve(sources.size());
    for (const auto& s : sources) {
      handles.push_back(s->subscribeWithoutEmit(
          detail::noOp(),
          [sources, traverseFn, set](const A&) mutable { set(traverseFn(currentValues(sources))); },
          detail::op("traverse")));
    }
    return ISubscriptionExts::joinSubscriptions(std::move(handles));
  }));
}

// A value of some source for which predicate holds, or nothing. It starts with the first match in
// sequence order; it keeps showing its match while it has one (even when that source has moved on to
// another matching value); when its match stops matching it shows the earliest-recorded remaining one.
template <std::ranges::input_range R, class Predicate>
requires RxValPtr<std::ranges::range_value_t<R>>
auto anyThat(R&& vals, Predicate predicate) {
  using A = ValueOf<std::ranges::range_value_t<R>>;
  using OA = Functional::Option<A>;
  std::vector<Rx<A>> sources;
  for (const auto& v : vals) sources.push_back(v);
  return Rx<OA>(RxVal<OA>::a(OA(), [sources, predicate](const typename RxVal<OA>::SetValue& set) {
    struct State {
      std::vector<std::pair<const IRxVal<A>*, A>> matches;  // by source identity, in recording order
      OA lastKnownValue;
    };
    auto state = std::make_shared<State>();
    auto setResult = [state, set](const OA& o) {
      state->lastKnownValue = o;
      set(o);
    };
    ISubscriptionExts::Handles handles;
    handles.reserve(sources.size());
    for (const auto& s : sources) {
      const IRxVal<A>* key = s.get();
      handles.push_back(s->subscribe(
          detail::noOp(),
          [state, setResult, predicate, key](const A& a) mutable {
            auto& m = state->matches;
            const auto at = std::find_if(m.begin(), m.end(), [key](const auto& e) { return e.first == key; });
            if (predicate(a)) {
              if (at != m.end()) {
                at->second = a;
              } else {
                m.emplace_back(key, a);
              }
              if (state->lastKnownValue.isNone()) setResult(OA(a));
              return;
            }
            if (at != m.end()) m.erase(at);
            if (state->lastKnownValue.isNone()) return;
            setResult(m.empty() ? OA() : OA(m.front().second));
          },
          detail::op("anyThat")));
    }
    return ISubscriptionExts::joinSubscriptions(std::move(handles));
  }));
}

// True while at least one source holds searchFor.
template <std::ranges::input_range R>
requires RxValPtr<std::ranges::range_value_t<R>> && std::is_same_v < ValueOf<std::ranges::range_value_t<R>>,
bool > Rx<bool> anyOf(R&& vals, bool searchFor = true) {
  auto found = anyThat(std::forward<R>(vals), [searchFor](bool b) { return b == searchFor; });
  return map(found, [](const Functional::Option<bool>& o) { return o.isSome(); });
}

namespace detail {
template <class T>
struct OptionValue {
  static constexpr bool isOption = false;
};
template <class T>
struct OptionValue<Functional::Option<T>> {
  static constexpr bool isOption = true;
  using type = T;
};
}  // namespace detail

// Follows extractor of the source's present value; an absent one gives the shared absent constant.
// An extractor of reactive options is followed as it is; one of plain values is seen as present options.
template <RxValPtr P, class Extractor, class OA = ValueOf<P>>
requires detail::OptionValue<OA>::isOption && RxValPtr<detail::Result<Extractor, typename OA::value_type>>
auto optFlatMap(const P& source, Extractor extractor) {
  using A = typename OA::value_type;
  using R = ValueOf<detail::Result<Extractor, A>>;
  if constexpr (detail::OptionValue<R>::isOption) {
    return flatMap(source, [extractor](const OA& o) mutable -> Rx<R> {
      if (o.isNone()) return RxVal<R>::cached(R());
      return extractor(o.unsafeGetValue());
    });
  } else {
    using OB = Functional::Option<R>;
    return flatMap(source, [extractor](const OA& o) mutable -> Rx<OB> {
      if (o.isNone()) return RxVal<OB>::cached(OB());
      return map(extractor(o.unsafeGetValue()), [](const R& b) { return OB(b); });
    });
  }
}

// Nothing: the shared absent constant; a reactive value: its value as a present option.
template <RxValPtr P, class A = ValueOf<P>>
Rx<Functional::Option<A>> extract(const Functional::Option<P>& rxOpt) {
  using OA = Functional::Option<A>;
  if (rxOpt.isNone()) return RxVal<OA>::cached(OA());
  return map(rxOpt.unsafeGetValue(), [](const A& a) { return OA(a); });
}

}  // namespace com::quillbeam::WrenLib::Reactive::RxValOps
