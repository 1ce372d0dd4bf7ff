// Option<A>: the library's optional value, one A or nothing, used everywhere in place of null.
// A cheap value type (no allocation): empty options of one element type are all equal, and the
// untyped marker None converts to the empty option of any type. Iterating an option visits its value
// once, or not at all. OptionExts and OptionLinqExts hold the helpers over options.
//
// `|` picks the first present option but, being a C++ operator, evaluates both sides; use `orElse`
// with a function when the second option is costly to make.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Functional/None.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A, class B>
class Either;
template <class A>
class Option;
template <class A>
struct OptionEnumerator;

namespace option_detail {
template <class T>
struct IsOption : std::false_type {};
template <class T>
struct IsOption<Option<T>> : std::true_type {};

// Storage of a plain value (int, float, pointer, small trivially copyable struct): the value and a flag
// as two ordinary fields. The compiler keeps such an option in registers through a chain of calls,
// where the union inside std::optional often makes it spill and reload the option through memory.
// The flag is a whole word, not a byte: a byte flag beside a small value gets packed with it into one
// register, which the compiler then shifts and masks apart and back together at every step of a chain.
template <class A>
struct PlainStorage {
  A v{};
  std::uint32_t has = 0;  // 0 or 1

  constexpr PlainStorage() noexcept = default;
  constexpr explicit PlainStorage(A value) noexcept : v(value), has(1) {}
  template <class... Args>
  constexpr explicit PlainStorage(std::in_place_t, Args&&... args) : v(std::forward<Args>(args)...), has(1) {}
  constexpr bool has_value() const noexcept { return has != 0; }
  constexpr explicit operator bool() const noexcept { return has != 0; }
  constexpr const A& operator*() const noexcept { return v; }
  constexpr A& operator*() noexcept { return v; }
  constexpr void emplace(const A& value) noexcept {
    v = value;
    has = 1;
  }
};

template <class A>
using Storage = std::conditional_t<std::is_trivially_copyable_v<A> &&
                                       std::is_trivially_default_constructible_v<A> && sizeof(A) <= 16,
                                   PlainStorage<A>, std::optional<A>>;

// The shared default value that unsafeGetValue answers for an empty option.
template <class A>
const A& defaultValue() {
  static const A value{};
  return value;
}
}  // namespace option_detail

template <class T>
concept IsOption = option_detail::IsOption<std::remove_cvref_t<T>>::value;

template <class A>
class Option final {
  static_assert(!std::is_reference_v<A>, "Option holds values; use a pointer or shared_ptr for references");
  using NoneMarker = ::com::quillbeam::WrenLib::Functional::None;

 public:
  using value_type = A;

  // The empty option.
  constexpr Option() noexcept = default;
  constexpr Option(NoneMarker) noexcept {}  // NOLINT: implicit on purpose, so `F::none_` fits any option
  // A present option holding value (a null pointer included).
  constexpr explicit Option(A value) : value_(std::move(value)) {}
  // A present option holding the value made in place from args (no move of a finished value).
  template <class... Args>
  constexpr explicit Option(std::in_place_t, Args&&... args)
      : value_(std::in_place, std::forward<Args>(args)...) {}
  // A present shared pointer of a derived type is a present pointer of its base type.
  template <class B>
  requires(!std::is_same_v<A, B> && isSharedPtr<A> && isSharedPtr<B> &&
           std::is_convertible_v<B, A>) constexpr Option(const Option<B>&
                                                             other) {  // NOLINT: implicit like the pointer
                                                                       // conversion it mirrors
    if (other.isSome()) value_.emplace(other.unsafeGetValue());
  }

  // The empty option of this element type.
  static constexpr Option None() noexcept { return Option(); }

  constexpr bool isSome() const noexcept { return value_.has_value(); }
  constexpr bool isNone() const noexcept { return !value_.has_value(); }
  constexpr explicit operator bool() const noexcept { return isSome(); }

  // The held value, or A's default value when empty; for callers that have tested isSome already.
  const A& unsafeGetValue() const { return value_ ? *value_ : option_detail::defaultValue<A>(); }

  const A& get() const& {
    if (!value_) throw IllegalStateException("#get on None!");
    return *value_;
  }
  A get() && {
    if (!value_) throw IllegalStateException("#get on None!");
    return std::move(*value_);
  }
  const A& getOrThrow(std::string_view message) const {
    if (!value_) throw IllegalStateException(std::string(message));
    return *value_;
  }

  // The empty option of the same element type.
  constexpr Option none() const noexcept { return Option(); }

  // Returns isSome; stores the value into `a` when present, else A's default.
  bool valueOut(A& a) const {
    a = value_ ? *value_ : A{};
    return value_.has_value();
  }

  // Calls action with the value when present; returns this option.
  template <class Action>
  Option tap(Action&& action) const {
    if (value_) std::invoke(std::forward<Action>(action), *value_);
    return *this;
  }

  template <class IfEmpty, class IfNonEmpty>
  void voidFold(IfEmpty&& ifEmpty, IfNonEmpty&& ifNonEmpty) const {
    if (value_) {
      std::invoke(std::forward<IfNonEmpty>(ifNonEmpty), *value_);
    } else {
      std::invoke(std::forward<IfEmpty>(ifEmpty));
    }
  }

  // ifNonEmpty of the value when present, else ifEmpty: a plain value, or a function called only then.
  template <class IfEmpty, class IfNonEmpty>
  auto fold(IfEmpty&& ifEmpty, IfNonEmpty&& ifNonEmpty) const {
    using B = std::decay_t<std::invoke_result_t<IfNonEmpty, const A&>>;
    if (value_) return static_cast<B>(std::invoke(std::forward<IfNonEmpty>(ifNonEmpty), *value_));
    if constexpr (std::is_invocable_v<IfEmpty> && !std::is_convertible_v<IfEmpty, B>) {
      return static_cast<B>(std::invoke(std::forward<IfEmpty>(ifEmpty)));
    } else {
      return static_cast<B>(std::forward<IfEmpty>(ifEmpty));
    }
  }

  // This option when keepValue is true, else the empty option.
  template <class Bool>
  requires std::same_as<Bool, bool> Option filter(Bool keepValue)
  const { return keepValue ? *this : Option(); }
  // This option when present and predicate holds for the value, else the empty option.
  template <class Predicate>
  requires std::predicate<Predicate, const A&> Option filter(Predicate&& predicate)
  const { return value_ && std::invoke(std::forward<Predicate>(predicate), *value_) ? *this : Option(); }

  template <class Predicate>
  requires std::predicate<Predicate, const A&>
  bool exists(Predicate&& predicate) const {
    return value_ && std::invoke(std::forward<Predicate>(predicate), *value_);
  }
  // Present, and the value equals a under the default equality.
  template <class B>
  requires(!std::predicate<B, const A&> &&
           std::convertible_to<const B&, const A&>) bool exists(const B& a) const {
    return value_ && defaultEquals<A>(*value_, a);
  }
  // Present, and comparer(value, a) says they are equal.
  template <class Comparer>
  requires std::predicate<Comparer, const A&, const A&>
  bool exists(const A& a, Comparer&& comparer) const {
    return value_ && std::invoke(std::forward<Comparer>(comparer), *value_, a);
  }

  template <class Func>
  auto map(Func&& func) const -> Option<std::decay_t<std::invoke_result_t<Func, const A&>>> {
    using B = std::decay_t<std::invoke_result_t<Func, const A&>>;
    if (value_) return Option<B>(std::invoke(std::forward<Func>(func), *value_));
    return Option<B>();
  }

  template <class Func>
  requires IsOption<std::invoke_result_t<Func, const A&>>
  auto flatMap(Func&& func) const -> std::decay_t<std::invoke_result_t<Func, const A&>> {
    if (value_) return std::invoke(std::forward<Func>(func), *value_);
    return {};
  }
  // mapper(value, b) when this and func(value) are both present.
  template <class Func, class Mapper>
  auto flatMap(Func&& func, Mapper&& mapper) const {
    using OB = std::decay_t<std::invoke_result_t<Func, const A&>>;
    using B = typename OB::value_type;
    using C = std::decay_t<std::invoke_result_t<Mapper, const A&, const B&>>;
    if (!value_) return Option<C>();
    const OB b = std::invoke(std::forward<Func>(func), *value_);
    if (!b.isSome()) return Option<C>();
    return Option<C>(std::invoke(std::forward<Mapper>(mapper), *value_, b.unsafeGetValue()));
  }

  template <class B>
  Option<Tpl<A, B>> zip(const Option<B>& opt2) const {
    if (value_ && opt2.isSome()) return Option<Tpl<A, B>>(Tpl<A, B>{*value_, opt2.unsafeGetValue()});
    return {};
  }
  template <class B, class Mapper>
  auto zip(const Option<B>& opt2, Mapper&& mapper) const
      -> Option<std::decay_t<std::invoke_result_t<Mapper, const A&, const B&>>> {
    using C = std::decay_t<std::invoke_result_t<Mapper, const A&, const B&>>;
    if (value_ && opt2.isSome()) {
      return Option<C>(std::invoke(std::forward<Mapper>(mapper), *value_, opt2.unsafeGetValue()));
    }
    return {};
  }

  // An Either with the value on the right when present, else `left` (a value, or a function called
  // only then) on the left. Defined in Either.hpp, which the caller includes to use the result.
  template <class Left>
  auto toRight(Left&& left) const;

  // The value when present, else orElse: a plain value, or a function called only then.
  template <class OrElse>
  A getOrElse(OrElse&& orElse) const {
    if (value_) return *value_;
    if constexpr (std::is_invocable_v<OrElse> && !std::is_convertible_v<OrElse, A>) {
      return static_cast<A>(std::invoke(std::forward<OrElse>(orElse)));
    } else {
      return static_cast<A>(std::forward<OrElse>(orElse));
    }
  }
  // The value when present, else A's default (nullptr for pointers).
  A getOrNull() const { return value_ ? *value_ : A{}; }
  A orNull() const { return getOrNull(); }

  // This option when present, else the option that `other` makes (called only then).
  template <class Other>
  requires std::is_invocable_r_v<Option, Other> Option orElse(Other&& other)
  const { return value_ ? *this : std::invoke(std::forward<Other>(other)); }

  // A sequence of the value, or an empty one.
  std::vector<A> asEnum() const { return value_ ? std::vector<A>{*value_} : std::vector<A>{}; }

  // Range access: an option is a collection of zero or one element.
  const A* begin() const noexcept { return value_ ? &*value_ : nullptr; }
  const A* end() const noexcept { return value_ ? &*value_ + 1 : nullptr; }
  OptionEnumerator<A> GetEnumerator() const { return OptionEnumerator<A>(*this); }

  friend bool operator==(const Option& a, const Option& b) {
    if (a.value_) return b.value_ && defaultEquals<A>(*a.value_, *b.value_);
    return !b.value_;
  }
  // o1 when present, else o2.
  friend Option operator|(const Option& o1, const Option& o2) { return o1.value_ ? o1 : o2; }

  friend std::string toString(const Option& o) { return o.value_ ? "Some(" + text(*o.value_) + ")" : "None"; }
  friend std::ostream& operator<<(std::ostream& out, const Option& o) { return out << toString(o); }
  // The hash of the held value; every empty option of one element type hashes alike.
  friend std::int32_t hashCode(const Option& o) {
    if (o.value_) return defaultHash<A>(*o.value_);
    if constexpr (std::is_default_constructible_v<A>) {
      return defaultHash<A>(option_detail::defaultValue<A>());
    } else {
      return 0;
    }
  }

 private:
  option_detail::Storage<A> value_;
};

template <class A>
Option(A) -> Option<A>;

// Walks an option as a collection: MoveNext answers whether an unread value is held; reading
// Current records the read (and throws like `get` on an empty option).
template <class A>
struct OptionEnumerator {
  Option<A> option;
  bool read = false;

  explicit OptionEnumerator(Option<A> o) : option(std::move(o)) {}
  bool MoveNext() const noexcept { return option.isSome() && !read; }
  const A& Current() {
    read = true;
    return option.get();
  }
};

// The inner option of an option of options.
template <class A>
Option<A> flatten(const Option<Option<A>>& opt) {
  return opt.isSome() ? opt.unsafeGetValue() : Option<A>();
}

namespace OptionExts {
// The held sequence when present, else an empty one.
template <class Seq>
Seq getOrEmpty(const Option<Seq>& enumerableOpt) {
  return enumerableOpt.isSome() ? enumerableOpt.unsafeGetValue() : Seq{};
}
}  // namespace OptionExts

namespace OptionLinqExts {
// flatMap under the name the sequence-query combinators use.
template <class A, class Func, class Mapper>
auto SelectMany(const Option<A>& opt, Func&& f, Mapper&& g) {
  return opt.flatMap(std::forward<Func>(f), std::forward<Mapper>(g));
}
}  // namespace OptionLinqExts

}  // namespace com::quillbeam::WrenLib::Functional

template <class A>
struct std::hash<com::quillbeam::WrenLib::Functional::Option<A>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Functional::Option<A>& o) const {
    return static_cast<std::uint32_t>(hashCode(o));
  }
};
