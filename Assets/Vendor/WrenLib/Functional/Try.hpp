// Try<A>: the result of a computation, either its value or the exception it threw (as made by
// F::doTry). Success is decided by the exception alone. Try has no equality of its own.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A>
class Try final {
  static_assert(!std::is_same_v<A, std::exception_ptr>, "a Try holds its exception apart from its value");

 public:
  using value_type = A;

  // A successful Try of value.
  explicit Try(A value) : value_(std::move(value)) {}
  // A failed Try of ex. An empty exception pointer would read as success with no value, so it is
  // replaced by an IllegalStateException that says so.
  explicit Try(std::exception_ptr ex)
      : ex_(ex ? std::move(ex)
               : std::make_exception_ptr(IllegalStateException("Try made from an empty exception"))) {}

  bool isSuccess() const noexcept { return !ex_; }
  bool isError() const noexcept { return static_cast<bool>(ex_); }

  Option<A> value() const { return isSuccess() ? Option<A>(*value_) : Option<A>(); }
  Option<std::exception_ptr> exception() const {
    return isError() ? Option<std::exception_ptr>(ex_) : Option<std::exception_ptr>();
  }

  // The raw fields: the value (A's default when failed) and the exception (empty on success).
  const A& unsafeGet() const { return value_ ? *value_ : option_detail::defaultValue<A>(); }
  const std::exception_ptr& unsafeException() const noexcept { return ex_; }

  // On success, onValue of the value inside a catch-all; on failure the same exception, without
  // calling onValue. A function returning nothing gives a Try of Unit.
  template <class OnValue>
  auto map(OnValue&& onValue) const {
    using R = std::invoke_result_t<OnValue, const A&>;
    using B = std::conditional_t<std::is_void_v<R>, Unit, std::decay_t<R>>;
    if (isError()) return Try<B>(ex_);
    try {
      if constexpr (std::is_void_v<R>) {
        std::invoke(std::forward<OnValue>(onValue), *value_);
        return Try<B>(Unit::instance);
      } else {
        return Try<B>(std::invoke(std::forward<OnValue>(onValue), *value_));
      }
    } catch (...) {
      return Try<B>(std::current_exception());
    }
  }

  friend std::string toString(const Try& t) {
    return t.isSuccess() ? "Success(" + text(*t.value_) + ")" : "Error(" + describeException(t.ex_) + ")";
  }
  friend std::ostream& operator<<(std::ostream& o, const Try& t) { return o << toString(t); }

 private:
  std::optional<A> value_;
  std::exception_ptr ex_;
};

}  // namespace com::quillbeam::WrenLib::Functional
