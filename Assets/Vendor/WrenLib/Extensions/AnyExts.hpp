#pragma once
// AnyExts: helpers on any single value, so that code can be written as expressions: mapping and
// tapping, options of a value, a fallback for a null value, up-casts and checked down-casts.
// AnyExts::asDebugString lives with the sequence texts (SequenceText.hpp).

#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Extensions/CastBuilder.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace com::quillbeam::WrenLib::Extensions::AnyExts {

// Drops a value explicitly.
template <class A>
void forSideEffects(const A&) {}

template <class A, class Mapper>
auto mapVal(A&& a, Mapper&& mapper) {
  return mapper(std::forward<A>(a));
}

// Runs `tapper` on the value, then returns the value.
template <class A, class Tapper>
A tap(A a, Tapper&& tapper) {
  tapper(a);
  return a;
}

// None for a value that reads as null (a null pointer, a destroyed engine object), else present.
template <class A>
auto opt(const A& a) {
  return Functional::F::opt(a);
}
// Always present, a null pointer included.
template <class A>
auto some(A&& a) {
  return Functional::F::some(std::forward<A>(a));
}

// `ifNull` when the value reads as null, else the value.
template <class A>
A orElseIfNull(const A& a, const A& ifNull) {
  return Functional::F::isNull(a) ? ifNull : a;
}

// The same object seen as a base type (a null pointer stays null). Only conversions the compiler
// accepts are allowed, so the failing case of a dynamic language cannot arise.
template <class To, class From>
requires std::convertible_to<const From&, To> To upcast(const From& from) {
  return To(from);
}
template <class To, class From>
requires std::convertible_to<const From&, To> To upcast(const From& from, const To& /*example*/) {
  return To(from);
}
// Each element of the sequence seen as `To`, when walked (the sequence is referred to, like a view).
template <class To, std::ranges::input_range R>
requires(!std::convertible_to<const R&, To> &&
         std::convertible_to<std::ranges::range_reference_t<const R>, To>)
    Collection::Seq<To> upcast(const R& xs) {
  return Collection::Seq<To>::from(xs);
}

// Starts a checked down-cast: cast(x).to<T>().
template <class From>
CastBuilder<From> cast(const From& from) {
  return CastBuilder<From>{from};
}

}  // namespace com::quillbeam::WrenLib::Extensions::AnyExts
