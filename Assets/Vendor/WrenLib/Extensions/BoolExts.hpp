#pragma once
// BoolExts: options and unions chosen by a condition.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Extensions::BoolExts {

// The value when the condition holds, else None.
template <class T>
requires(!std::invocable<T&>) Functional::Option<std::decay_t<T>> opt(bool condition, T&& value) {
  if (!condition) return {};
  return Functional::Option<std::decay_t<T>>(std::forward<T>(value));
}
// The function's result when the condition holds (the function is called only then), else None.
template <class Fn>
requires std::invocable<Fn&>
auto opt(bool condition, Fn&& value) -> Functional::Option<std::decay_t<std::invoke_result_t<Fn&>>> {
  if (!condition) return {};
  return Functional::Option<std::decay_t<std::invoke_result_t<Fn&>>>(value());
}

// Right holding onTrue when the condition holds, else Left holding onFalse.
template <class A, class B>
Functional::Either<A, B> either(bool condition, A onFalse, B onTrue) {
  return condition ? Functional::Either<A, B>::Right(std::move(onTrue))
                   : Functional::Either<A, B>::Left(std::move(onFalse));
}

}  // namespace com::quillbeam::WrenLib::Extensions::BoolExts
