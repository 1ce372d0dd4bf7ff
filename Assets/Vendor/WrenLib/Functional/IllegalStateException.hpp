// IllegalStateException: the library's exception for states that must never happen
// (an unknown enumeration case, a value demanded from an empty option).
#pragma once

#include <stdexcept>
#include <string>

namespace com::quillbeam::WrenLib {

class IllegalStateException : public std::logic_error {
 public:
  IllegalStateException() : std::logic_error("How did I get here?") {}
  explicit IllegalStateException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace com::quillbeam::WrenLib
