// These<A, B>: a first value, a second value, or both (a plain value type compared field by field).
// Made by the constructors, F::thiz / F::these, or TheseBuilderExts::thiz(a).t<B>(); asTuple splits a
// These of one type into a value and an optional second value.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Functional {

// Which values a These holds: A only the first, B only the second, BOTH both (stored as 32 bits).
enum class TheseState : std::int32_t { A = 0, B = 1, BOTH = 2 };

template <class A, class B>
struct These {
  using State = TheseState;

  A a{};
  B b{};
  State state = State::A;

  These() = default;
  explicit These(A a_) : a(std::move(a_)), state(State::A) {}
  These(A a_, B b_) : a(std::move(a_)), b(std::move(b_)), state(State::BOTH) {}

  bool isThis() const noexcept { return state == State::A; }
  bool isThat() const noexcept { return state == State::B; }
  bool isBoth() const noexcept { return state == State::BOTH; }

  Option<A> thisValue() const {
    return state == State::A || state == State::BOTH ? Option<A>(a) : Option<A>();
  }
  Option<B> thatValue() const {
    return state == State::B || state == State::BOTH ? Option<B>(b) : Option<B>();
  }

  friend bool operator==(const These& l, const These& r) {
    return l.state == r.state && l.a == r.a && l.b == r.b;
  }
  friend std::string toString(const These& t) {
    switch (t.state) {
      case State::A:
        return fmt::format("This({0})", text(t.a));
      case State::B:
        return fmt::format("That({0})", text(t.b));
      default:
        return fmt::format("Both({0}, {1})", text(t.a), text(t.b));
    }
  }
  friend std::ostream& operator<<(std::ostream& o, const These& t) { return o << toString(t); }
};

// The first held value and, when both are held, the second one.
template <class A>
Tpl<A, Option<A>> asTuple(const These<A, A>& t) {
  switch (t.state) {
    case TheseState::BOTH:
      return {t.a, Option<A>(t.b)};
    case TheseState::A:
      return {t.a, Option<A>()};
    case TheseState::B:
      return {t.b, Option<A>()};
  }
  throw IllegalStateException(fmt::format("Unknown case of {0}", toString(t)));
}

// Holds a first value until the second type is named: TheseBuilderExts::thiz(a).t<B>().
template <class A>
struct ThisTheseBuilder {
  A thisValue;
  template <class B>
  These<A, B> t() const {
    return These<A, B>(thisValue);
  }
};

namespace TheseBuilderExts {
template <class A>
ThisTheseBuilder<std::decay_t<A>> thiz(A&& value) {
  return {std::forward<A>(value)};
}
}  // namespace TheseBuilderExts

namespace F {
template <class A, class B>
These<A, B> thiz(A value) {
  return These<A, B>(std::move(value));
}
template <class A, class B>
These<std::decay_t<A>, std::decay_t<B>> these(A&& a, B&& b) {
  return These<std::decay_t<A>, std::decay_t<B>>(std::forward<A>(a), std::forward<B>(b));
}
}  // namespace F

}  // namespace com::quillbeam::WrenLib::Functional
