/*
 * Gives ErrorMsg its text form and a hash over the same three fields that its equality compares.
 */
#include "Assets/Vendor/WrenLib/Logger/ErrorMsg.hpp"

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Logger {

std::string toString(const ErrorMsg& e) {
  const std::string ctx =
      e.context.isSome() ? "Some(" + contextText(e.context.unsafeGetValue()) + ")" : "None";
  return "ErrorMsg(s: " + e.s + ", reportToErrorTracking: " + (e.reportToErrorTracking ? "True" : "False") +
         ", context: " + ctx + ")";
}

std::int32_t hashCode(const ErrorMsg& e) {
  std::uint32_t h = static_cast<std::uint32_t>(Functional::defaultHash(e.s));
  // The flag is mixed in between two multiplications: a message hash of 1 with the flag set gives
  // (397 ^ 1) * 397 = 157212 before the context is added.
  h = (h * 397u ^ (e.reportToErrorTracking ? 1u : 0u)) * 397u;
  h ^= static_cast<std::uint32_t>(hashCode(e.context));
  return static_cast<std::int32_t>(h);
}

}  // namespace com::quillbeam::WrenLib::Logger
