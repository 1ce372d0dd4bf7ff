#pragma once
// NonEmpty<A>: a collection known to hold at least one element, so its first element can be taken
// without a check. It is made through toNonEmpty, which answers None for an empty collection, or
// through unsafeNew by callers that know better.
//
// Equality is the collection's own: the same collection object for the immutable collections,
// the same elements for a plain vector (which is held by value here).

#include <cstdint>
#include <ostream>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class A>
class NonEmpty {
 public:
  using collection_type = A;

  // Wraps without any check.
  static NonEmpty unsafeNew(A a) { return NonEmpty(std::move(a)); }
  // None when `isEmpty` holds for the collection, else the wrapped collection.
  template <class IsEmpty>
  static Functional::Option<NonEmpty> unsafeApply(A a, IsEmpty&& isEmpty) {
    if (isEmpty(a)) return Functional::Option<NonEmpty>();
    return Functional::Option<NonEmpty>(NonEmpty(std::move(a)));
  }

  const A& a() const { return a_; }
  operator const A&() const { return a_; }  // NOLINT: a non-empty collection is a collection
  auto begin() const { return std::ranges::begin(a_); }
  auto end() const { return std::ranges::end(a_); }

  friend bool operator==(const NonEmpty& x, const NonEmpty& y) {
    return Functional::defaultEquals(x.a_, y.a_);
  }
  std::int32_t hashCode() const requires requires(const A& c) { c.hashCode(); }
  { return static_cast<std::int32_t>(a_.hashCode()); }
  friend std::string toString(const NonEmpty& n) { return "NonEmpty(" + Functional::text(n.a_) + ")"; }
  friend std::ostream& operator<<(std::ostream& o, const NonEmpty& n) { return o << toString(n); }

 private:
  explicit NonEmpty(A a) : a_(std::move(a)) {}
  A a_;
};

template <class T>
Functional::Option<NonEmpty<ImmutableList<T>>> toNonEmpty(ImmutableList<T> list) {
  return NonEmpty<ImmutableList<T>>::unsafeApply(std::move(list), [](const auto& l) { return l.IsEmpty(); });
}
template <class T>
Functional::Option<NonEmpty<ImmutableArray<T>>> toNonEmpty(ImmutableArray<T> array) {
  return NonEmpty<ImmutableArray<T>>::unsafeApply(std::move(array),
                                                  [](const auto& a) { return a.IsEmpty(); });
}
template <class T>
Functional::Option<NonEmpty<std::vector<T>>> toNonEmpty(std::vector<T> array) {
  return NonEmpty<std::vector<T>>::unsafeApply(std::move(array), [](const auto& a) { return a.size() == 0; });
}

namespace NonEmptyExts {

template <class T>
const T& head(const NonEmpty<ImmutableList<T>>& n) {
  return n.a()[0];
}
template <class T>
const T& head(const NonEmpty<ImmutableArray<T>>& n) {
  return n.a()[0];
}

// A non-empty lazy sequence of `f` applied to each element in order; every walk calls `f` again.
// The sequence keeps its own handle (or copy, for a plain vector) of the collection.
template <class C, class F>
auto map(const NonEmpty<C>& n, F f) {
  using B = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<const C>>>;
  auto source = std::make_shared<const C>(n.a());
  auto fn = std::make_shared<F>(std::move(f));
  Seq<B> seq([source, fn] {
    return
        typename Seq<B>::Cursor([source, fn, it = std::ranges::begin(*source)]() mutable -> std::optional<B> {
          if (it == std::ranges::end(*source)) return std::nullopt;
          std::optional<B> v(std::in_place, (*fn)(*it));
          ++it;
          return v;
        });
  });
  return NonEmpty<Seq<B>>::unsafeNew(std::move(seq));
}

// Walks the sequence once into a new immutable array (or list) and wraps that without a check.
template <class C>
auto ToImmutableArray(const NonEmpty<C>& n) {
  using T = std::ranges::range_value_t<const C>;
  return NonEmpty<ImmutableArray<T>>::unsafeNew(ImmutableArray<T>::CreateRange(n.a()));
}
template <class C>
auto ToImmutableList(const NonEmpty<C>& n) {
  using T = std::ranges::range_value_t<const C>;
  return NonEmpty<ImmutableList<T>>::unsafeNew(ImmutableList<T>::CreateRange(n.a()));
}

}  // namespace NonEmptyExts

}  // namespace com::quillbeam::WrenLib::Collection
