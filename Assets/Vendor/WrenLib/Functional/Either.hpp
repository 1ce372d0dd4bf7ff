// Either<A, B>: exactly one of a left value A or a right value B; results that can fail in an expected
// way carry the failure on the left. A value type without allocation (A and B may be the same type).
// Made with Either::Left / Either::Right, F::left / F::right, or the builders
// EitherBuilderExts::left(x).r<B>() and EitherBuilderExts::right(x).l<A>().
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Functional {

// Raised when the side of an Either that it does not hold is demanded.
class WrongEitherSideException : public std::logic_error {
 public:
  explicit WrongEitherSideException(const std::string& message) : std::logic_error(message) {}
};

template <class A, class B>
class Either final {
  using Storage = std::variant<A, B>;  // index 0 = left, 1 = right

 public:
  using left_type = A;
  using right_type = B;

  static Either Left(A value) { return Either(std::in_place_index<0>, std::move(value)); }
  static Either Right(B value) { return Either(std::in_place_index<1>, std::move(value)); }

  bool isLeft() const noexcept { return v_.index() == 0; }
  bool isRight() const noexcept { return v_.index() == 1; }

  Option<A> leftValue() const { return isLeft() ? Option<A>(std::get<0>(v_)) : Option<A>(); }
  Option<B> rightValue() const { return isRight() ? Option<B>(std::get<1>(v_)) : Option<B>(); }

  bool leftValueOut(A& a) const {
    a = isLeft() ? std::get<0>(v_) : A{};
    return isLeft();
  }
  bool rightValueOut(B& b) const {
    b = isRight() ? std::get<1>(v_) : B{};
    return isRight();
  }

  // The raw sides, without a side check: the held value, or the type's default for the other side.
  const A& unsafeGetLeft() const { return isLeft() ? std::get<0>(v_) : option_detail::defaultValue<A>(); }
  const B& unsafeGetRight() const { return isRight() ? std::get<1>(v_) : option_detail::defaultValue<B>(); }

  const A& leftOrThrow() const {
    if (!isLeft()) {
      throw WrongEitherSideException(
          fmt::format("Expected to have Left({0}), but had {1}.", typeName<A>(), toString(*this)));
    }
    return std::get<0>(v_);
  }
  const B& rightOrThrow() const {
    if (!isRight()) {
      throw WrongEitherSideException(
          fmt::format("Expected to have Right({0}), but had {1}.", typeName<B>(), toString(*this)));
    }
    return std::get<1>(v_);
  }

  // The right value, else onLeft (a value, or a function called only when left).
  template <class OnLeft>
  B getOrElse(OnLeft&& onLeft) const {
    if (isRight()) return std::get<1>(v_);
    if constexpr (std::is_invocable_v<OnLeft> && !std::is_convertible_v<OnLeft, B>) {
      return static_cast<B>(std::invoke(std::forward<OnLeft>(onLeft)));
    } else {
      return static_cast<B>(std::forward<OnLeft>(onLeft));
    }
  }

  template <class OnLeft, class OnRight>
  auto fold(OnLeft&& onLeft, OnRight&& onRight) const {
    using R =
        std::common_type_t<std::invoke_result_t<OnLeft, const A&>, std::invoke_result_t<OnRight, const B&>>;
    if (isLeft()) return static_cast<R>(std::invoke(std::forward<OnLeft>(onLeft), std::get<0>(v_)));
    return static_cast<R>(std::invoke(std::forward<OnRight>(onRight), std::get<1>(v_)));
  }

  template <class OnLeft, class OnRight>
  void voidFold(OnLeft&& onLeft, OnRight&& onRight) const {
    if (isLeft()) {
      std::invoke(std::forward<OnLeft>(onLeft), std::get<0>(v_));
    } else {
      std::invoke(std::forward<OnRight>(onRight), std::get<1>(v_));
    }
  }

  template <class LeftMapper, class RightMapper>
  auto map(LeftMapper&& leftMapper, RightMapper&& rightMapper) const {
    using AA = std::decay_t<std::invoke_result_t<LeftMapper, const A&>>;
    using BB = std::decay_t<std::invoke_result_t<RightMapper, const B&>>;
    if (isLeft())
      return Either<AA, BB>::Left(std::invoke(std::forward<LeftMapper>(leftMapper), std::get<0>(v_)));
    return Either<AA, BB>::Right(std::invoke(std::forward<RightMapper>(rightMapper), std::get<1>(v_)));
  }

  template <class Mapper>
  auto mapRight(Mapper&& mapper) const -> Either<A, std::decay_t<std::invoke_result_t<Mapper, const B&>>> {
    using BB = std::decay_t<std::invoke_result_t<Mapper, const B&>>;
    if (isLeft()) return Either<A, BB>::Left(std::get<0>(v_));
    return Either<A, BB>::Right(std::invoke(std::forward<Mapper>(mapper), std::get<1>(v_)));
  }

  template <class Mapper>
  auto flatMapRight(Mapper&& mapper) const -> std::decay_t<std::invoke_result_t<Mapper, const B&>> {
    using R = std::decay_t<std::invoke_result_t<Mapper, const B&>>;
    static_assert(std::is_same_v<typename R::left_type, A>, "flatMapRight must keep the left type");
    if (isLeft()) return R::Left(std::get<0>(v_));
    return std::invoke(std::forward<Mapper>(mapper), std::get<1>(v_));
  }

  // The same left value with another right type; a right value cannot be cast.
  template <class BB>
  Either<A, BB> unsafeCastRight() const {
    if (!isLeft()) {
      throw WrongEitherSideException(
          fmt::format("Can't {0}, because this is {1}", "__unsafeCastRight", toString(*this)));
    }
    return Either<A, BB>::Left(std::get<0>(v_));
  }

  // Same side and equal held values; the other side is not compared.
  friend bool operator==(const Either& l, const Either& r) {
    if (l.v_.index() != r.v_.index()) return false;
    if (l.isLeft()) return defaultEquals<A>(std::get<0>(l.v_), std::get<0>(r.v_));
    return defaultEquals<B>(std::get<1>(l.v_), std::get<1>(r.v_));
  }
  friend std::string toString(const Either& e) {
    return e.isLeft() ? "Left(" + text(std::get<0>(e.v_)) + ")" : "Right(" + text(std::get<1>(e.v_)) + ")";
  }
  friend std::ostream& operator<<(std::ostream& o, const Either& e) { return o << toString(e); }
  // ((hL * 397) ^ hR) * 397 ^ (1 when left), where the side not held counts as its type's default.
  friend std::int32_t hashCode(const Either& e) {
    const std::int32_t hL = defaultHash<A>(e.unsafeGetLeft());
    const std::int32_t hR = defaultHash<B>(e.unsafeGetRight());
    return hashCombine397(hashCombine397(hL, hR), e.isLeft() ? 1 : 0);
  }

 private:
  template <std::size_t I, class V>
  Either(std::in_place_index_t<I> side, V&& value) : v_(side, std::forward<V>(value)) {}

  Storage v_;
};

// Holds a left value until the right type is named: EitherBuilderExts::left(x).r<B>().
template <class A>
struct LeftEitherBuilder {
  A leftValue;
  template <class B>
  Either<A, B> r() const {
    return Either<A, B>::Left(leftValue);
  }
};

// Holds a right value until the left type is named: EitherBuilderExts::right(x).l<A>().
template <class B>
struct RightEitherBuilder {
  B rightValue;
  template <class A>
  Either<A, B> l() const {
    return Either<A, B>::Right(rightValue);
  }
};

namespace EitherBuilderExts {
template <class A>
LeftEitherBuilder<std::decay_t<A>> left(A&& value) {
  return {std::forward<A>(value)};
}
template <class B>
RightEitherBuilder<std::decay_t<B>> right(B&& value) {
  return {std::forward<B>(value)};
}
}  // namespace EitherBuilderExts

}  // namespace com::quillbeam::WrenLib::Functional

template <class A, class B>
struct std::hash<com::quillbeam::WrenLib::Functional::Either<A, B>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Functional::Either<A, B>& e) const {
    return static_cast<std::uint32_t>(hashCode(e));
  }
};

// Option::toRight, here because its result is an Either and Option sits below Either.
namespace com::quillbeam::WrenLib::Functional {
template <class A>
template <class Left>
auto Option<A>::toRight(Left&& left) const {
  if constexpr (std::is_invocable_v<Left>) {
    using B = std::decay_t<std::invoke_result_t<Left>>;
    if (value_) return Either<B, A>::Right(*value_);
    return Either<B, A>::Left(std::invoke(std::forward<Left>(left)));
  } else {
    using B = std::decay_t<Left>;
    if (value_) return Either<B, A>::Right(*value_);
    return Either<B, A>::Left(std::forward<Left>(left));
  }
}
}  // namespace com::quillbeam::WrenLib::Functional
