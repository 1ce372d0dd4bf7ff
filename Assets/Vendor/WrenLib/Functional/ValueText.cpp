/*
 * Turns floating-point numbers, raw addresses and exceptions into strings for text(); an
 * exception_ptr is unwrapped by rethrowing it and then goes to the overload that joins type name
 * and message.
 */
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

#include <fmt/format.h>

#include <cmath>

namespace com::quillbeam::WrenLib::Functional {

namespace {
template <class F>
std::string formatFloating(F v) {
  // fmt would print "nan" and "inf", so these cases are answered before it is reached.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // fmt's default form is the shortest text that reads back to the same value.
  return fmt::format("{}", v);
}
}  // namespace

std::string formatDouble(double v) {
  return formatFloating(v);
}
std::string formatFloat(float v) {
  return formatFloating(v);
}

std::string formatPointer(const void* p) {
  return fmt::format("{}", p);
}

std::string describeException(const std::exception& ex) {
  return runtimeTypeName(typeid(ex)) + ": " + ex.what();
}

std::string describeException(const std::exception_ptr& ex) {
  // Must come first: rethrowing a null exception_ptr is not allowed. Null gives an empty text.
  if (!ex) return std::string();
  try {
    std::rethrow_exception(ex);
  } catch (const std::exception& e) {
    return describeException(e);
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace com::quillbeam::WrenLib::Functional
