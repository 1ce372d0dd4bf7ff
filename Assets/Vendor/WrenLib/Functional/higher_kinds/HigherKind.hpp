// Higher-kind helpers: code written once for several containers.
//
// A container is named by an empty witness type (OptionW, IdW); HigherKind<W, A> is the container of
// A for witness W (Option<A>, Id<A>), so seeing a value "as a higher kind" and back (narrowK) is the
// identity. Functor<W> and Monad<W> supply map / point / flatMap for a witness as static members;
// Functors::i<W> and Monads::i<W> are their (stateless) instances. Other containers join by
// specializing HigherKindOf, Functor and Monad for their witness.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/higher_kinds/Id.hpp"

namespace com::quillbeam::WrenLib::Functional::higher_kinds {

struct OptionW {};
struct IdW {};

template <class W, class A>
struct HigherKindOf;
template <class A>
struct HigherKindOf<OptionW, A> {
  using type = Option<A>;
};
template <class A>
struct HigherKindOf<IdW, A> {
  using type = Id<A>;
};

template <class W, class A>
using HigherKind = typename HigherKindOf<W, A>::type;

// The container behind a higher-kind value: the value itself.
template <class W, class A>
const HigherKind<W, A>& narrowK(const HigherKind<W, A>& hkt) {
  return hkt;
}

template <class W>
struct Functor;
template <class W>
struct Monad;

template <>
struct Functor<OptionW> {
  template <class A, class Mapper>
  static auto map(const Option<A>& data, Mapper&& mapper) {
    return data.map(std::forward<Mapper>(mapper));
  }
};
template <>
struct Monad<OptionW> : Functor<OptionW> {
  template <class A>
  static Option<std::decay_t<A>> point(A&& a) {
    return Option<std::decay_t<A>>(std::forward<A>(a));
  }
  template <class A, class Mapper>
  static auto flatMap(const Option<A>& data, Mapper&& mapper) {
    return data.flatMap(std::forward<Mapper>(mapper));
  }
};

template <>
struct Functor<IdW> {
  template <class A, class Mapper>
  static auto map(const Id<A>& data, Mapper&& mapper) {
    using B = std::decay_t<std::invoke_result_t<Mapper, const A&>>;
    return Id<B>{std::invoke(std::forward<Mapper>(mapper), data.a)};
  }
};
template <>
struct Monad<IdW> : Functor<IdW> {
  template <class A>
  static Id<std::decay_t<A>> point(A&& a) {
    return Id<std::decay_t<A>>{std::forward<A>(a)};
  }
  template <class A, class Mapper>
  static auto flatMap(const Id<A>& data, Mapper&& mapper) {
    return std::invoke(std::forward<Mapper>(mapper), data.a);
  }
};

struct Functors {
  template <class W>
  static constexpr Functor<W> i{};
};
struct Monads {
  template <class W>
  static constexpr Monad<W> i{};
};

}  // namespace com::quillbeam::WrenLib::Functional::higher_kinds
