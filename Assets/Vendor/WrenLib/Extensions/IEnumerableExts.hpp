#pragma once
// IEnumerableExts: free helper functions over sequences (any input range).
//
// Contents: text (mkString, mkStringEnum, asDebugString; in SequenceText.hpp), building
// collections (toDict, toHashSet, partition, partitionCollect), single elements and appending
// (Yield, Concat, Concat3), searching (find, collectFirst), lazy transforms (flatten, collect,
// zip), ordering, random selection and folding (OrderBySafe, takeRandomly, Aggregate).
//
// Eager helpers walk their source once, at once, in order. Lazy helpers answer a Seq that computes
// nothing until walked and re-runs the callbacks on every walk; an lvalue source is referred to
// (like a view: it must outlive the Seq), an rvalue source is moved into it. A callback's
// exception propagates unchanged, after the walk over the source has been released.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Extensions/Partitioned.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Extensions::IEnumerableExts {

using Collection::ImmutableList;
using Collection::Seq;
using Functional::Option;

// The dictionary and hash set the building helpers answer, under the default equality.
template <class K, class V>
using Dictionary = std::unordered_map<K, V, Functional::DefaultHash<K>, Functional::DefaultEq<K>>;
template <class A>
using HashSet = std::unordered_set<A, Functional::DefaultHash<A>, Functional::DefaultEq<A>>;

namespace detail {
template <class R>
using Elem = std::remove_cvref_t<std::ranges::range_value_t<R>>;

// How a lazy result holds its source: an lvalue by reference, an rvalue moved in.
template <class R>
auto hold(R&& source) {
  using S = std::remove_cvref_t<R>;
  if constexpr (std::is_lvalue_reference_v<R>) {
    return std::shared_ptr<const S>(std::shared_ptr<const S>(), &source);
  } else {
    return std::shared_ptr<const S>(std::make_shared<const S>(std::move(source)));
  }
}

// A fresh walk over a held source.
template <class S>
struct Walk {
  std::shared_ptr<const S> source;
  std::ranges::iterator_t<const S> it;
  explicit Walk(std::shared_ptr<const S> s) : source(std::move(s)), it(std::ranges::begin(*source)) {}
  bool done() const { return it == std::ranges::end(*source); }
};

template <class T>
struct IsOption : std::false_type {};
template <class T>
struct IsOption<Option<T>> : std::true_type {};

template <class P>
auto keyOf(const P& p) {
  if constexpr (requires { p.first; }) {
    return p.first;
  } else {
    return p._1;
  }
}
template <class P>
auto valueOf(const P& p) {
  if constexpr (requires { p.second; }) {
    return p.second;
  } else {
    return p._2;
  }
}
}  // namespace detail

// ---- Building collections ----

// A new dictionary of keyGetter(x) -> valueGetter(x); both getters run for every element (also for
// a repeated key), then a repeated key throws std::invalid_argument and no dictionary is answered.
template <std::ranges::input_range R, class KeyGetter, class ValueGetter>
auto toDict(const R& xs, KeyGetter&& keyGetter, ValueGetter&& valueGetter) {
  using A = detail::Elem<R>;
  using K = std::decay_t<std::invoke_result_t<KeyGetter&, const A&>>;
  using V = std::decay_t<std::invoke_result_t<ValueGetter&, const A&>>;
  Dictionary<K, V> dict;
  for (const auto& x : xs) {
    K key = keyGetter(x);
    V value = valueGetter(x);
    if (auto found = dict.find(key); found != dict.end())
      throw std::invalid_argument(
          fmt::format("Can't add duplicate key '{0}', current value={1}, new value={2}",
                      Functional::text(key), Functional::text(found->second), Functional::text(value)));
    dict.emplace(std::move(key), std::move(value));
  }
  return dict;
}
// Of key-value pairs (std::pair or a two-element Tpl).
template <std::ranges::input_range R>
auto toDict(const R& pairs) {
  using P = detail::Elem<R>;
  return toDict(
      pairs, [](const P& p) { return detail::keyOf(p); }, [](const P& p) { return detail::valueOf(p); });
}

// A new hash set of the elements; later duplicates are dropped.
template <std::ranges::input_range R>
HashSet<detail::Elem<R>> toHashSet(const R& xs) {
  HashSet<detail::Elem<R>> set;
  for (const auto& x : xs) set.insert(x);
  return set;
}

// The elements for which the predicate holds, and the others; the predicate runs once per element.
template <std::ranges::input_range R, class Predicate>
Partitioned<detail::Elem<R>> partition(const R& xs, Predicate&& predicate) {
  using A = detail::Elem<R>;
  typename ImmutableList<A>::Builder trues, falses;
  for (const auto& x : xs) (predicate(x) ? trues : falses).Add(x);
  return Partitioned<A>::a(trues.ToImmutable(), falses.ToImmutable());
}

// (the elements the collector gave None for, the values of the present results), in source order.
template <std::ranges::input_range R, class Collector>
auto partitionCollect(const R& xs, Collector&& collector) {
  using A = detail::Elem<R>;
  using B = typename std::decay_t<std::invoke_result_t<Collector&, const A&>>::value_type;
  typename ImmutableList<A>::Builder nones;
  typename ImmutableList<B>::Builder somes;
  for (const auto& x : xs) {
    const Option<B> o = collector(x);
    if (o.isSome())
      somes.Add(o.unsafeGetValue());
    else
      nones.Add(x);
  }
  return Tpl<ImmutableList<A>, ImmutableList<B>>{nones.ToImmutable(), somes.ToImmutable()};
}

// ---- Single elements and appending ----

// Exactly `value`, once per walk.
template <class A>
Seq<std::decay_t<A>> Yield(A&& value) {
  using T = std::decay_t<A>;
  auto v = std::make_shared<const T>(std::forward<A>(value));
  return Seq<T>([v] {
    return typename Seq<T>::Cursor([v, done = false]() mutable -> std::optional<T> {
      if (done) return std::nullopt;
      done = true;
      return *v;
    });
  });
}

// The sequence, then `value`.
template <std::ranges::input_range R>
Seq<detail::Elem<R>> Concat(R&& xs, detail::Elem<R> value) {
  using A = detail::Elem<R>;
  auto src = detail::hold(std::forward<R>(xs));
  using S = typename decltype(src)::element_type;
  auto v = std::make_shared<const A>(std::move(value));
  return Seq<A>([src, v] {
    return typename Seq<A>::Cursor([w = detail::Walk<S>(src), v, done = false]() mutable -> std::optional<A> {
      if (!w.done()) {
        std::optional<A> x(std::in_place, *w.it);
        ++w.it;
        return x;
      }
      if (done) return std::nullopt;
      done = true;
      return *v;
    });
  });
}
// Present: the sequence then the value. Empty: the very sequence it was given.
template <class A>
Seq<A> Concat(const Seq<A>& xs, const Option<A>& value) {
  return value.isSome() ? Concat(xs, value.unsafeGetValue()) : xs;
}
// Of any other range: a sequence over it, with the value appended when present.
template <std::ranges::input_range R>
requires(!std::is_same_v<std::remove_cvref_t<R>, Seq<detail::Elem<R>>>) Seq<detail::Elem<R>> Concat(
    R&& xs, const Option<detail::Elem<R>>& value) {
  if (value.isSome()) return Concat(std::forward<R>(xs), value.unsafeGetValue());
  return Seq<detail::Elem<R>>::from(std::forward<R>(xs));
}

// Every element of e1, then every element of e2 seen as Base; the walk over e1 is released
// before e2 is started.
template <class Base, std::ranges::input_range R1, std::ranges::input_range R2>
requires std::convertible_to<std::ranges::range_reference_t<const std::remove_cvref_t<R2>>, Base> Seq<Base>
Concat3(R1&& e1, R2&& e2) {
  auto s1 = detail::hold(std::forward<R1>(e1));
  auto s2 = detail::hold(std::forward<R2>(e2));
  using S1 = typename decltype(s1)::element_type;
  using S2 = typename decltype(s2)::element_type;
  return Seq<Base>([s1, s2] {
    return typename Seq<Base>::Cursor(
        [s1, s2, w1 = std::make_shared<detail::Walk<S1>>(s1),
         w2 = std::shared_ptr<detail::Walk<S2>>()]() mutable -> std::optional<Base> {
          if (w1) {
            if (!w1->done()) {
              std::optional<Base> x(std::in_place, *w1->it);
              ++w1->it;
              return x;
            }
            w1.reset();
            w2 = std::make_shared<detail::Walk<S2>>(s2);
          }
          if (w2->done()) return std::nullopt;
          std::optional<Base> x(std::in_place, *w2->it);
          ++w2->it;
          return x;
        });
  });
}
template <std::ranges::input_range R1, std::ranges::input_range R2>
Seq<detail::Elem<R1>> Concat3(R1&& e1, R2&& e2) {
  return Concat3<detail::Elem<R1>>(std::forward<R1>(e1), std::forward<R2>(e2));
}

// ---- Searching ----

// The first element for which the predicate holds (present even when it is a null pointer).
template <std::ranges::input_range R, class Predicate>
Option<detail::Elem<R>> find(const R& xs, Predicate&& predicate) {
  for (const auto& x : xs)
    if (predicate(x)) return Option<detail::Elem<R>>(x);
  return {};
}

// The first present option the collector answers.
template <std::ranges::input_range R, class Collector>
auto collectFirst(const R& xs, Collector&& collector)
    -> std::decay_t<std::invoke_result_t<Collector&, const detail::Elem<R>&>> {
  for (const auto& x : xs) {
    auto o = collector(x);
    if (o.isSome()) return o;
  }
  return {};
}

// ---- Lazy transforms ----

// The values of the present options, in order.
template <std::ranges::input_range R>
requires detail::IsOption<detail::Elem<R>>::value auto flatten(R&& xs) {
  using A = typename detail::Elem<R>::value_type;
  auto src = detail::hold(std::forward<R>(xs));
  using S = typename decltype(src)::element_type;
  return Seq<A>([src] {
    return typename Seq<A>::Cursor([w = detail::Walk<S>(src)]() mutable -> std::optional<A> {
      while (!w.done()) {
        const auto& o = *w.it;
        if (o.isSome()) {
          std::optional<A> x(std::in_place, o.unsafeGetValue());
          ++w.it;
          return x;
        }
        ++w.it;
      }
      return std::nullopt;
    });
  });
}

// For each element the collector's value when present; a collector of (element, index) gets the
// element's position in the source, counting every element.
template <std::ranges::input_range R, class Collector>
auto collect(R&& xs, Collector collector) {
  using A = detail::Elem<R>;
  constexpr bool withIndex = std::invocable<Collector&, const A&, int>;
  using Result = std::conditional_t<withIndex, std::invoke_result<Collector&, const A&, int>,
                                    std::invoke_result<Collector&, const A&>>;
  using B = typename std::decay_t<typename Result::type>::value_type;
  auto src = detail::hold(std::forward<R>(xs));
  using S = typename decltype(src)::element_type;
  auto fn = std::make_shared<Collector>(std::move(collector));
  return Seq<B>([src, fn] {
    return typename Seq<B>::Cursor([w = detail::Walk<S>(src), fn, index = 0]() mutable -> std::optional<B> {
      while (!w.done()) {
        const auto o = [&] {
          if constexpr (withIndex) {
            return (*fn)(*w.it, index);
          } else {
            return (*fn)(*w.it);
          }
        }();
        ++w.it;
        ++index;
        if (o.isSome()) return std::optional<B>(std::in_place, o.unsafeGetValue());
      }
      return std::nullopt;
    });
  });
}

// zipper(a0, b0), zipper(a1, b1), ... until either sequence ends; the second is advanced only
// after the first yielded an element.
template <std::ranges::input_range R1, std::ranges::input_range R2, class Zipper>
auto zip(R1&& as, R2&& bs, Zipper zipper) {
  using A = detail::Elem<R1>;
  using B = detail::Elem<R2>;
  using C = std::decay_t<std::invoke_result_t<Zipper&, const A&, const B&>>;
  auto s1 = detail::hold(std::forward<R1>(as));
  auto s2 = detail::hold(std::forward<R2>(bs));
  using S1 = typename decltype(s1)::element_type;
  using S2 = typename decltype(s2)::element_type;
  auto fn = std::make_shared<Zipper>(std::move(zipper));
  return Seq<C>([s1, s2, fn] {
    return typename Seq<C>::Cursor(
        [w1 = detail::Walk<S1>(s1), w2 = detail::Walk<S2>(s2), fn]() mutable -> std::optional<C> {
          if (w1.done()) return std::nullopt;
          const A a = *w1.it;
          ++w1.it;
          if (w2.done()) return std::nullopt;
          std::optional<C> c(std::in_place, (*fn)(a, *w2.it));
          ++w2.it;
          return c;
        });
  });
}
// Pairs as two-element tuples.
template <std::ranges::input_range R1, std::ranges::input_range R2>
auto zip(R1&& as, R2&& bs) {
  using A = detail::Elem<R1>;
  using B = detail::Elem<R2>;
  return zip(std::forward<R1>(as), std::forward<R2>(bs), [](const A& a, const B& b) {
    return Tpl<A, B>{a, b};
  });
}

// ---- Ordering, random selection and folding ----

// Ascending by key under the default ordering, stable; the keys are computed once per element, in
// source order, when the first element of a walk is asked for.
template <std::ranges::input_range R, class KeySelector>
auto OrderBySafe(R&& xs, KeySelector keySelector) {
  using A = detail::Elem<R>;
  using K = std::decay_t<std::invoke_result_t<KeySelector&, const A&>>;
  auto src = detail::hold(std::forward<R>(xs));
  auto fn = std::make_shared<KeySelector>(std::move(keySelector));
  return Seq<A>([src, fn] {
    return typename Seq<A>::Cursor([src, fn, sorted = std::shared_ptr<std::vector<std::pair<K, A>>>(),
                                    i = std::size_t{0}]() mutable -> std::optional<A> {
      if (!sorted) {
        sorted = std::make_shared<std::vector<std::pair<K, A>>>();
        for (const auto& x : *src) sorted->emplace_back((*fn)(x), x);
        std::stable_sort(sorted->begin(), sorted->end(), [](const auto& l, const auto& r) {
          return Functional::defaultCompare(l.first, r.first) < 0;
        });
      }
      if (i >= sorted->size()) return std::nullopt;
      return (*sorted)[i++].second;
    });
  });
}

// At most `count` elements chosen at random: one key drawn per element (all of them, in source
// order), the elements ordered by key stably, the first `count` taken. `rng` is replaced by the
// advanced generator; with `count` 0 or less it is not used.
template <std::ranges::input_range R>
ImmutableList<detail::Elem<R>> takeRandomly(const R& xs, int count, Data::Rng& rng) {
  using A = detail::Elem<R>;
  if (count <= 0) return {};
  Data::Rng state = rng;
  std::vector<std::pair<std::int32_t, A>> keyed;
  for (const auto& x : xs) {
    Data::Rng next;
    const std::int32_t key = state.nextInt(next);
    state = next;
    keyed.emplace_back(key, x);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& l, const auto& r) { return l.first < r.first; });
  std::vector<A> out;
  for (std::size_t i = 0; i < keyed.size() && i < static_cast<std::size_t>(count); ++i)
    out.push_back(keyed[i].second);
  rng = state;
  return ImmutableList<A>(std::move(out));
}

// Left fold: acc = reducer(element, acc, index) for each element in order; `initial` when empty.
template <std::ranges::input_range R, class B, class Reducer>
B Aggregate(const R& xs, B initial, Reducer&& reducer) {
  B acc = std::move(initial);
  int index = 0;
  for (const auto& x : xs) acc = reducer(x, std::move(acc), index++);
  return acc;
}

}  // namespace com::quillbeam::WrenLib::Extensions::IEnumerableExts
