// Comparable<A>: a three-way comparison of A passed as an object (a typeclass instance).
// ComparableLambda builds one from a function; ComparableOps holds the factories, the ready-made
// instances of the primitive types (each made once, on first use) and comap.
//
// Float and double instances are total orders: NaN equals NaN and is below every number. Texts are
// ordered by their bytes (UTF-8), which is code-point order.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/CompareResult.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Functional {

// Marker of typeclasses that decide equality.
template <class A>
class Eql {
 public:
  virtual ~Eql() = default;
};

template <class A>
class Comparable : public Eql<A> {
 public:
  virtual CompareResult compare(const A& a1, const A& a2) const = 0;
  // The comparer form: negative, zero or positive.
  virtual int Compare(const A& a1, const A& a2) const = 0;
};

template <class A>
class ComparableLambda final : public Comparable<A> {
 public:
  explicit ComparableLambda(Fn<A, A, CompareResult> compare) : _compare(std::move(compare)) {}
  CompareResult compare(const A& a1, const A& a2) const override { return _compare(a1, a2); }
  int Compare(const A& a1, const A& a2) const override { return CompareResultExts::asInt(_compare(a1, a2)); }

 private:
  Fn<A, A, CompareResult> _compare;
};

namespace ComparableOps {

// An instance over a function answering a CompareResult, or a signed integer whose sign is the order.
template <class A, class Func>
requires std::invocable<Func, const A&, const A&> std::shared_ptr<const Comparable<A>> lambda(Func compare) {
  using R = std::invoke_result_t<Func, const A&, const A&>;
  if constexpr (std::is_same_v<std::decay_t<R>, CompareResult>) {
    return std::make_shared<ComparableLambda<A>>(std::move(compare));
  } else {
    return std::make_shared<ComparableLambda<A>>([f = std::move(compare)](const A& a1, const A& a2) {
      return CompareResultExts::asCmpRes(f(a1, a2));
    });
  }
}

namespace detail {
template <class A>
const std::shared_ptr<const Comparable<A>>& standard() {
  // Leaked on purpose: instances stay usable from other statics at exit.
  static const auto* instance = new std::shared_ptr<const Comparable<A>>(
      lambda<A>([](const A& a, const A& b) { return defaultCompare(a, b); }));
  return *instance;
}
}  // namespace detail

inline const std::shared_ptr<const Comparable<std::int32_t>>& integer() {
  return detail::standard<std::int32_t>();
}
inline const std::shared_ptr<const Comparable<std::uint32_t>>& uint_() {
  return detail::standard<std::uint32_t>();
}
inline const std::shared_ptr<const Comparable<std::int64_t>>& long_() {
  return detail::standard<std::int64_t>();
}
inline const std::shared_ptr<const Comparable<std::int16_t>>& short_() {
  return detail::standard<std::int16_t>();
}
inline const std::shared_ptr<const Comparable<std::uint16_t>>& ushort_() {
  return detail::standard<std::uint16_t>();
}
inline const std::shared_ptr<const Comparable<std::uint64_t>>& ulong_() {
  return detail::standard<std::uint64_t>();
}
inline const std::shared_ptr<const Comparable<float>>& float_() {
  return detail::standard<float>();
}
inline const std::shared_ptr<const Comparable<double>>& double_() {
  return detail::standard<double>();
}
inline const std::shared_ptr<const Comparable<bool>>& bool_() {
  return detail::standard<bool>();
}
inline const std::shared_ptr<const Comparable<std::string>>& string_() {
  return detail::standard<std::string>();
}

// A comparison of B that maps both values to A and compares them with cmp.
template <class B, class A, class Mapper>
std::shared_ptr<const Comparable<B>> comap(std::shared_ptr<const Comparable<A>> cmp, Mapper mapper) {
  return lambda<B>([cmp = std::move(cmp), mapper = std::move(mapper)](const B& b1, const B& b2) {
    const A a1 = mapper(b1);
    const A a2 = mapper(b2);
    return cmp->compare(a1, a2);
  });
}

}  // namespace ComparableOps

}  // namespace com::quillbeam::WrenLib::Functional
