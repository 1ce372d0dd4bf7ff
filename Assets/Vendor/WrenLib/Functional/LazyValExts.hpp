// LazyValExts: building and reading lazy values; and the lazy factories of F (F::lazy, F::lazyLift).
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValImpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/NotReallyLazyVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/ProjectedLazyVal.hpp"

namespace com::quillbeam::WrenLib::Functional {

namespace LazyValExts {

// A new lazy value of mapper(lazy.strict()), computed once; forcing it forces lazy.
template <class A, class Mapper>
auto lazyMap(std::shared_ptr<LazyVal<A>> lazy, Mapper mapper)
    -> std::shared_ptr<LazyVal<std::decay_t<std::invoke_result_t<Mapper, const A&>>>> {
  using B = std::decay_t<std::invoke_result_t<Mapper, const A&>>;
  return std::make_shared<LazyValImpl<B>>(
      [lazy = std::move(lazy), mapper = std::move(mapper)]() -> B { return mapper(lazy->strict()); });
}

// A view of lazy through projector, which runs on each access.
template <class A, class Projector>
auto project(std::shared_ptr<LazyVal<A>> lazy, Projector projector)
    -> std::shared_ptr<LazyVal<std::decay_t<std::invoke_result_t<Projector, const A&>>>> {
  using B = std::decay_t<std::invoke_result_t<Projector, const A&>>;
  return std::make_shared<ProjectedLazyVal<A, B>>(std::move(lazy), Fn<A, B>(std::move(projector)));
}

// The same lazy value seen as a less specific type (a shared pointer of a base class, for example).
template <class LessSpecific, class MoreSpecific>
requires std::is_convertible_v<MoreSpecific, LessSpecific> std::shared_ptr<LazyVal<LessSpecific>> upcast(
    std::shared_ptr<LazyVal<MoreSpecific>> lazy) {
  return project(std::move(lazy), [](const MoreSpecific& v) -> LessSpecific { return v; });
}

// The value when computed, else orElse; never forces.
template <class A, class OrElse>
A getOrElse(const std::shared_ptr<LazyVal<A>>& lazy, OrElse&& orElse) {
  if (lazy->isCompleted()) return lazy->strict();
  return static_cast<A>(std::forward<OrElse>(orElse));
}

// The value when computed, else A's default (nullptr for pointers); never forces.
template <class A>
A getOrNull(const std::shared_ptr<LazyVal<A>>& lazy) {
  return getOrElse(lazy, A{});
}

}  // namespace LazyValExts

namespace F {
// A lazy value computed once by func; afterInitialization runs once after it (after the listeners).
template <class Func>
auto lazy(Func func, Option<Act<std::decay_t<std::invoke_result_t<Func>>>> afterInitialization = None{})
    -> std::shared_ptr<LazyVal<std::decay_t<std::invoke_result_t<Func>>>> {
  using A = std::decay_t<std::invoke_result_t<Func>>;
  return std::make_shared<LazyValImpl<A>>(Fn<A>(std::move(func)), std::move(afterInitialization));
}

// An already computed lazy value holding a.
template <class A>
std::shared_ptr<LazyVal<std::decay_t<A>>> lazyLift(A&& a) {
  return std::make_shared<NotReallyLazyVal<std::decay_t<A>>>(std::forward<A>(a));
}
}  // namespace F

}  // namespace com::quillbeam::WrenLib::Functional
