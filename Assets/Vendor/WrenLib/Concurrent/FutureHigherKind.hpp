// Futures as a higher kind: the witness FutureW, with the Functor and Monad instances (point is the
// completed future; map and flatMap are the future's own). Kept apart from HigherKind.hpp so that the
// option and Id helpers do not pull in the futures.
// The future form of the higher kinds lives beside the futures; the kinds themselves are in Functional.
#pragma once

#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/higher_kinds/HigherKind.hpp"

namespace com::quillbeam::WrenLib::Functional::higher_kinds {

struct FutureW {};

template <class A>
struct HigherKindOf<FutureW, A> {
  using type = Concurrent::Future<A>;
};

template <>
struct Functor<FutureW> {
  template <class A, class Mapper>
  static auto map(const Concurrent::Future<A>& data, Mapper&& mapper) {
    return data.map(std::forward<Mapper>(mapper));
  }
};
template <>
struct Monad<FutureW> : Functor<FutureW> {
  template <class A>
  static Concurrent::Future<std::decay_t<A>> point(A&& a) {
    return Concurrent::Future<std::decay_t<A>>::successful(std::forward<A>(a));
  }
  template <class A, class Mapper>
  static auto flatMap(const Concurrent::Future<A>& data, Mapper&& mapper) {
    return data.flatMap(std::forward<Mapper>(mapper));
  }
};

}  // namespace com::quillbeam::WrenLib::Functional::higher_kinds
