// OneOf<A, B, C>: exactly one of three values (a value type without allocation). The case is
// whichOne(); make one with OneOf::ofA / ofB / ofC, or the constructors when the three types differ.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Functional {

// The case of a OneOf, stored in one byte.
enum class OneOfChoice : std::uint8_t { A = 0, B = 1, C = 2 };

template <class A, class B, class C>
class OneOf final {
  static constexpr bool distinct = !std::is_same_v<A, B> && !std::is_same_v<A, C> && !std::is_same_v<B, C>;

 public:
  using Choice = OneOfChoice;

  static OneOf ofA(A a) { return OneOf(std::in_place_index<0>, std::move(a)); }
  static OneOf ofB(B b) { return OneOf(std::in_place_index<1>, std::move(b)); }
  static OneOf ofC(C c) { return OneOf(std::in_place_index<2>, std::move(c)); }

  // The case whose type is exactly T's (only when the three types differ).
  template <class T>
  requires(distinct && (std::is_same_v<std::decay_t<T>, A> || std::is_same_v<std::decay_t<T>, B> ||
                        std::is_same_v<std::decay_t<T>, C>)) explicit OneOf(T&& value)
      : v_(std::in_place_index < std::is_same_v<std::decay_t<T>, A>
               ? 0
               : (std::is_same_v<std::decay_t<T>, B> ? 1 : 2) >,
           std::forward<T>(value)) {}

  Choice whichOne() const noexcept { return static_cast<Choice>(v_.index()); }
  bool isA() const noexcept { return v_.index() == 0; }
  bool isB() const noexcept { return v_.index() == 1; }
  bool isC() const noexcept { return v_.index() == 2; }

  // The value of each case, or that type's default when another case is held.
  const A& unsafeGetA() const { return isA() ? std::get<0>(v_) : option_detail::defaultValue<A>(); }
  const B& unsafeGetB() const { return isB() ? std::get<1>(v_) : option_detail::defaultValue<B>(); }
  const C& unsafeGetC() const { return isC() ? std::get<2>(v_) : option_detail::defaultValue<C>(); }

  Option<A> aValue() const { return isA() ? Option<A>(std::get<0>(v_)) : Option<A>(); }
  Option<B> bValue() const { return isB() ? Option<B>(std::get<1>(v_)) : Option<B>(); }
  Option<C> cValue() const { return isC() ? Option<C>(std::get<2>(v_)) : Option<C>(); }

  // The function of the held case applied to its value; only that one is called.
  template <class OnA, class OnB, class OnC>
  auto fold(OnA&& onA, OnB&& onB, OnC&& onC) const {
    using R = std::common_type_t<std::invoke_result_t<OnA, const A&>, std::invoke_result_t<OnB, const B&>,
                                 std::invoke_result_t<OnC, const C&>>;
    switch (v_.index()) {
      case 0:
        return static_cast<R>(std::invoke(std::forward<OnA>(onA), std::get<0>(v_)));
      case 1:
        return static_cast<R>(std::invoke(std::forward<OnB>(onB), std::get<1>(v_)));
      case 2:
        return static_cast<R>(std::invoke(std::forward<OnC>(onC), std::get<2>(v_)));
    }
    throw IllegalStateException("Unreachable code");
  }

  // Same case and equal values under that case type's default equality.
  friend bool operator==(const OneOf& l, const OneOf& r) {
    if (l.v_.index() != r.v_.index()) return false;
    switch (l.v_.index()) {
      case 0:
        return defaultEquals<A>(std::get<0>(l.v_), std::get<0>(r.v_));
      case 1:
        return defaultEquals<B>(std::get<1>(l.v_), std::get<1>(r.v_));
      case 2:
        return defaultEquals<C>(std::get<2>(l.v_), std::get<2>(r.v_));
    }
    throw IllegalStateException("Unreachable code");
  }
  // The held value's hash; the case is not mixed in.
  friend std::int32_t hashCode(const OneOf& o) {
    switch (o.v_.index()) {
      case 0:
        return defaultHash<A>(std::get<0>(o.v_));
      case 1:
        return defaultHash<B>(std::get<1>(o.v_));
      case 2:
        return defaultHash<C>(std::get<2>(o.v_));
    }
    throw IllegalStateException("Unreachable code");
  }
  // "OneOf[{declared type of the case}]({value})".
  friend std::string toString(const OneOf& o) {
    if (o.isA()) return fmt::format("OneOf[{0}]({1})", typeName<A>(), text(std::get<0>(o.v_)));
    if (o.isB()) return fmt::format("OneOf[{0}]({1})", typeName<B>(), text(std::get<1>(o.v_)));
    return fmt::format("OneOf[{0}]({1})", typeName<C>(), text(o.unsafeGetC()));
  }
  friend std::ostream& operator<<(std::ostream& out, const OneOf& o) { return out << toString(o); }

 private:
  template <std::size_t I, class V>
  OneOf(std::in_place_index_t<I> which, V&& value) : v_(which, std::forward<V>(value)) {}

  std::variant<A, B, C> v_;
};

}  // namespace com::quillbeam::WrenLib::Functional

template <class A, class B, class C>
struct std::hash<com::quillbeam::WrenLib::Functional::OneOf<A, B, C>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Functional::OneOf<A, B, C>& o) const {
    return static_cast<std::uint32_t>(hashCode(o));
  }
};
