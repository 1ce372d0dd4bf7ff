// OperatorUtils: applies a comparison Operator to two values of a type with a natural ordering.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Operator.hpp"

namespace com::quillbeam::WrenLib::Functional::OperatorUtils {

// a `op` b under the default ordering of T; an operator value outside the enumeration is an
// out-of-range argument "op".
template <class T>
bool compare(Operator op, const T& a, const T& b) {
  const int r = defaultCompare(a, b);
  switch (op) {
    case Operator::Less:
      return r < 0;
    case Operator::LessOrEqual:
      return r <= 0;
    case Operator::Equals:
      return r == 0;
    case Operator::GreaterOrEqual:
      return r >= 0;
    case Operator::Greater:
      return r > 0;
  }
  throw std::out_of_range(fmt::format(
      "Specified argument was out of the range of valid values. (Parameter 'op')\nActual value was {0}.",
      static_cast<int>(op)));
}

}  // namespace com::quillbeam::WrenLib::Functional::OperatorUtils
