// Str<A>: the display text of A passed as an object (a typeclass instance); LambdaStr builds one from
// a function; StrOps::s shows ints, bools, IStr values and values with an instance.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IStr.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A>
class Str {
 public:
  virtual ~Str() = default;
  virtual std::string asString(const A& a) const = 0;
};

template <class A>
class LambdaStr final : public Str<A> {
 public:
  explicit LambdaStr(Fn<A, std::string> asString) : _asString(std::move(asString)) {}
  std::string asString(const A& a) const override { return _asString(a); }

 private:
  Fn<A, std::string> _asString;
};

namespace StrOps {
// Decimal, "-" before negative values, no grouping.
inline std::string s(std::int32_t i) {
  return std::to_string(i);
}
// "true" or "false".
inline std::string s(bool b) {
  return b ? "true" : "false";
}
inline std::string s(const IStr& a) {
  return a.asString();
}
template <class A>
std::string s(const A& a, const Str<A>& str) {
  return str.asString(a);
}
template <class A>
std::string s(const A& a, const std::shared_ptr<const Str<A>>& str) {
  return str->asString(a);
}
}  // namespace StrOps

}  // namespace com::quillbeam::WrenLib::Functional
