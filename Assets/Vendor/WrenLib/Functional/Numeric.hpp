// Numeric<A>: addition, subtraction and conversion from int, on top of a comparison (a typeclass).
// NumericOps holds the ready-made instances (made once, on first use). Integer arithmetic wraps.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Comparable.hpp"
#include "Assets/Vendor/WrenLib/Functional/CompareResult.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Functional {

// Gives generic code arithmetic and ordering for a number type through one object, so an algorithm
// can take the instance as a parameter instead of relying on operators. Each concrete class
// supplies add, subtract, fromInt and an int-valued Compare; the base derives compare from that
// Compare, so the two orderings cannot disagree. The classes hold no fields of their own, which
// lets NumericOps hand every caller the same const instance of each.
template <class A>
class Numeric : public Comparable<A> {
 public:
  virtual A add(const A& a1, const A& a2) const = 0;
  // a1 - a2.
  virtual A subtract(const A& a1, const A& a2) const = 0;
  virtual A fromInt(std::int32_t i) const = 0;
  CompareResult compare(const A& a1, const A& a2) const override {
    // The this-> is required: Compare comes from a base that depends on A, and an unqualified name
    // would not be looked up there.
    return CompareResultExts::asCmpRes(this->Compare(a1, a2));
  }
};

class NumericInt final : public Numeric<std::int32_t> {
 public:
  std::int32_t add(const std::int32_t& a1, const std::int32_t& a2) const override {
    // Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic and converted
    // back: 2147483647 + 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a1) + static_cast<std::uint32_t>(a2));
  }
  std::int32_t subtract(const std::int32_t& a1, const std::int32_t& a2) const override {
    // Unsigned for the same reason as add: -2147483648 - 1 gives 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a1) - static_cast<std::uint32_t>(a2));
  }
  std::int32_t fromInt(std::int32_t i) const override { return i; }
  int Compare(const std::int32_t& a1, const std::int32_t& a2) const override {
    return defaultCompare(a1, a2);
  }
};

class NumericUInt final : public Numeric<std::uint32_t> {
 public:
  std::uint32_t add(const std::uint32_t& a1, const std::uint32_t& a2) const override { return a1 + a2; }
  // Never negative: 2 - 3 gives 4294967295.
  std::uint32_t subtract(const std::uint32_t& a1, const std::uint32_t& a2) const override { return a1 - a2; }
  // The bits of i read as unsigned: -1 gives 2^32 - 1.
  std::uint32_t fromInt(std::int32_t i) const override { return static_cast<std::uint32_t>(i); }
  int Compare(const std::uint32_t& a1, const std::uint32_t& a2) const override {
    return defaultCompare(a1, a2);
  }
};

class NumericUShort final : public Numeric<std::uint16_t> {
 public:
  std::uint16_t add(const std::uint16_t& a1, const std::uint16_t& a2) const override {
    // The operands are promoted to int, so the cast does the wrapping: 65535 + 1 is 65536, stored
    // as 0.
    return static_cast<std::uint16_t>(a1 + a2);
  }
  std::uint16_t subtract(const std::uint16_t& a1, const std::uint16_t& a2) const override {
    return static_cast<std::uint16_t>(a1 - a2);
  }
  // Keeps the low 16 bits: 65536 gives 0 and -1 gives 65535.
  std::uint16_t fromInt(std::int32_t i) const override { return static_cast<std::uint16_t>(i); }
  // The difference itself, not only its sign.
  int Compare(const std::uint16_t& a1, const std::uint16_t& a2) const override {
    // Cannot overflow, since the result lies between -65535 and 65535; the same shortcut on 32-bit
    // values could.
    return static_cast<int>(a1) - static_cast<int>(a2);
  }
};

class NumericFloat final : public Numeric<float> {
 public:
  float add(const float& a1, const float& a2) const override { return a1 + a2; }
  float subtract(const float& a1, const float& a2) const override { return a1 - a2; }
  // Rounds beyond 24 significant bits: 16777217 becomes 16777216.
  float fromInt(std::int32_t i) const override { return static_cast<float>(i); }
  int Compare(const float& a1, const float& a2) const override { return defaultCompare(a1, a2); }
};

class NumericDouble final : public Numeric<double> {
 public:
  double add(const double& a1, const double& a2) const override { return a1 + a2; }
  double subtract(const double& a1, const double& a2) const override { return a1 - a2; }
  // Exact for every 32-bit integer.
  double fromInt(std::int32_t i) const override { return static_cast<double>(i); }
  int Compare(const double& a1, const double& a2) const override { return defaultCompare(a1, a2); }
};

namespace NumericOps {
namespace detail {
// One static per N, initialized once even under concurrent first calls. As the pointer is never
// deleted, the returned reference stays valid while other statics are destroyed at exit.
template <class N>
const std::shared_ptr<const N>& instance() {
  static const auto* i = new std::shared_ptr<const N>(std::make_shared<const N>());  // leaked on purpose
  return *i;
}
}  // namespace detail

inline const std::shared_ptr<const NumericInt>& integer() {
  return detail::instance<NumericInt>();
}
inline const std::shared_ptr<const NumericUInt>& uInteger() {
  return detail::instance<NumericUInt>();
}
inline const std::shared_ptr<const NumericUShort>& ushort_() {
  return detail::instance<NumericUShort>();
}
inline const std::shared_ptr<const NumericFloat>& flt() {
  return detail::instance<NumericFloat>();
}
inline const std::shared_ptr<const NumericDouble>& dbl() {
  return detail::instance<NumericDouble>();
}
}  // namespace NumericOps

}  // namespace com::quillbeam::WrenLib::Functional
