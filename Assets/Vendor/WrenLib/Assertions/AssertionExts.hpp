#pragma once

// require: throws a RequirementFailedError when a condition does not hold.

#include <fmt/args.h>
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Assertions/RequirementFailedError.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Assertions::AssertionExts {

namespace detail {
/// `message` with its numbered placeholders ({0}, {1}, ...) filled by the argument texts. A message
/// that does not parse is kept as written, so that the requirement's failure is still what is reported.
template <class... Args>
std::string fillMessage(std::string_view message, const Args&... args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  (store.push_back(Functional::text(args)), ...);
  try {
    return fmt::vformat(message, store);
  } catch (const fmt::format_error&) {
    return std::string(message);
  }
}
}  // namespace detail

/// Does nothing when `requirement` holds; otherwise throws a RequirementFailedError with `message`
/// filled from `args`. `any` is the value the requirement is about (it reads as `x.require(...)`).
template <class A, class... Args>
void require(const A& any, bool requirement, std::string_view message, const Args&... args) {
  (void)any;
  if (requirement) return;
  throw RequirementFailedError(detail::fillMessage(message, args...));
}

}  // namespace com::quillbeam::WrenLib::Assertions::AssertionExts
