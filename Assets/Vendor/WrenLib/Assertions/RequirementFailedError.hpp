#pragma once

// The error of a failed requirement (AssertionExts::require); it carries only its message.

#include <stdexcept>
#include <string>

namespace com::quillbeam::WrenLib::Assertions {

class RequirementFailedError : public std::logic_error {
 public:
  explicit RequirementFailedError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace com::quillbeam::WrenLib::Assertions
