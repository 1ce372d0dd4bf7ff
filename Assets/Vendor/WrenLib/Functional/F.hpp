// F: the library's factory of optional values, unions, results, tuples and a few shared constants.
// A namespace, so that later parts of the library add their own factories to it (F::lazy lives with
// the lazy values).
//
// Null test: `F::isNull` treats a null pointer, an expired weak pointer, and any object for which an
// argument-dependent `wrenIsNull(const T&)` answers true as null. The engine layer declares
// `wrenIsNull` for its handles (true once the target is destroyed), so `F::opt` of a destroyed
// engine object is None.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/None.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/Try.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Functional::F {

namespace detail {
void wrenIsNull() = delete;  // the hook is found by argument-dependent lookup only

template <class T>
concept HasIsNullHook = requires(const T& v) {
  { wrenIsNull(v) } -> std::convertible_to<bool>;
};
template <class T>
struct IsWeakPtr : std::false_type {};
template <class T>
struct IsWeakPtr<std::weak_ptr<T>> : std::true_type {};

template <class P>
bool pointerIsNull(const P& p) {
  if (!p) return true;
  using E = std::remove_cvref_t<decltype(*p)>;
  if constexpr (HasIsNullHook<E>) {
    return static_cast<bool>(wrenIsNull(*p));
  } else {
    return false;
  }
}
}  // namespace detail

// True for a null pointer or an object that reads as null (a destroyed engine object).
template <class T>
bool isNull(const T& value) {
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return true;
  } else if constexpr (std::is_pointer_v<T> || isSharedPtr<T>) {
    return detail::pointerIsNull(value);
  } else if constexpr (detail::IsWeakPtr<T>::value) {
    return detail::pointerIsNull(value.lock());
  } else if constexpr (detail::HasIsNullHook<T>) {
    return static_cast<bool>(wrenIsNull(value));
  } else {
    return false;
  }
}

// None when value reads as null (see isNull), else a present option holding it. A weak pointer gives
// an option of the shared pointer to its target.
template <class T>
auto opt(const T& value) {
  if constexpr (detail::IsWeakPtr<T>::value) {
    auto locked = value.lock();
    using P = decltype(locked);
    return detail::pointerIsNull(locked) ? Option<P>() : Option<P>(std::move(locked));
  } else {
    return isNull(value) ? Option<T>() : Option<T>(value);
  }
}

// A present option holding value, a null pointer included.
template <class A>
Option<std::decay_t<A>> some(A&& value) {
  return Option<std::decay_t<A>>(std::forward<A>(value));
}

template <class A>
constexpr Option<A> none() noexcept {
  return Option<A>();
}

// The untyped empty marker: converts to the empty option of any element type.
inline constexpr None none_{};

template <class A, class B>
Either<A, B> left(A value) {
  return Either<A, B>::Left(std::move(value));
}
template <class A, class B>
Either<A, B> right(B value) {
  return Either<A, B>::Right(std::move(value));
}

// Throws ex; declared to return any type so it can stand where a value is expected.
template <class A, class E>
[[noreturn]] A throws(E ex) {
  if constexpr (std::is_same_v<std::decay_t<E>, std::exception_ptr>) {
    std::rethrow_exception(ex);
  } else {
    throw ex;
  }
}

// Calls f; a successful Try of its result (Unit for a function returning nothing), or a failed Try of
// whatever it threw.
template <class Func>
auto doTry(Func&& f) {
  using R = std::invoke_result_t<Func>;
  using A = std::conditional_t<std::is_void_v<R>, Unit, std::decay_t<R>>;
  try {
    if constexpr (std::is_void_v<R>) {
      std::invoke(std::forward<Func>(f));
      return Try<A>(Unit::instance);
    } else {
      return Try<A>(std::invoke(std::forward<Func>(f)));
    }
  } catch (...) {
    return Try<A>(std::current_exception());
  }
}

template <class A>
Try<std::decay_t<A>> scs(A&& value) {
  return Try<std::decay_t<A>>(std::forward<A>(value));
}
template <class A>
Try<A> err(std::exception_ptr ex) {
  return Try<A>(std::move(ex));
}
template <class A, class E>
requires std::derived_from<std::decay_t<E>, std::exception> Try<A> err(E&& ex) {
  return Try<A>(std::make_exception_ptr(std::forward<E>(ex)));
}

template <class K, class V>
std::pair<std::decay_t<K>, std::decay_t<V>> kv(K&& key, V&& value) {
  return {std::forward<K>(key), std::forward<V>(value)};
}

// A new list of the elements, in order.
template <class T, class... Rest>
std::vector<std::decay_t<T>> list(T&& first, Rest&&... rest) {
  std::vector<std::decay_t<T>> out;
  out.reserve(1 + sizeof...(Rest));
  out.emplace_back(std::forward<T>(first));
  (out.emplace_back(std::forward<Rest>(rest)), ...);
  return out;
}

// A new dictionary of the tuples' _1 -> _2, in order; a repeated key fails with std::invalid_argument.
template <class K, class V, class... Rest>
std::unordered_map<K, V> dict(const Tpl<K, V>& first, const Rest&... rest) {
  std::unordered_map<K, V> out;
  auto add = [&out](const Tpl<K, V>& t) {
    if (!out.emplace(t._1, t._2).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + text(t._1));
    }
  };
  add(first);
  (add(rest), ...);
  return out;
}

inline constexpr Unit unit{};

// One shared zero-length array per element type.
template <class T>
struct EmptyArray {
  static inline const std::vector<T> value{};
};
template <class T>
const std::vector<T>& emptyArray() noexcept {
  return EmptyArray<T>::value;
}

template <class P1, class P2>
Tpl<P1, P2> t(P1 p1, P2 p2) {
  return {std::move(p1), std::move(p2)};
}
template <class P1, class P2, class P3>
Tpl<P1, P2, P3> t(P1 p1, P2 p2, P3 p3) {
  return {std::move(p1), std::move(p2), std::move(p3)};
}
template <class P1, class P2, class P3, class P4>
Tpl<P1, P2, P3, P4> t(P1 p1, P2 p2, P3 p3, P4 p4) {
  return {std::move(p1), std::move(p2), std::move(p3), std::move(p4)};
}

// A disposable whose Dispose does nothing.
class EmptyDisposable final : public IDisposable {
 public:
  void Dispose() override {}
};
// The one shared EmptyDisposable.
const std::shared_ptr<IDisposable>& emptyDisposable();

inline constexpr auto invert = [](bool b) { return !b; };
inline constexpr auto and2 = [](bool a, bool b) { return a && b; };
inline constexpr auto and3 = [](bool a, bool b, bool c) { return a && b && c; };
inline constexpr auto and4 = [](bool a, bool b, bool c, bool d) { return a && b && c && d; };
inline constexpr auto or2 = [](bool a, bool b) { return a || b; };
inline constexpr auto add2F = [](float a, float b) { return a + b; };
inline constexpr auto i = [](bool b) { return b; };

}  // namespace com::quillbeam::WrenLib::Functional::F
