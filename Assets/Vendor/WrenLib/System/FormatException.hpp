#pragma once

// The error of a text that does not spell a value of the type it is parsed as (a GUID, a date-time,
// a URI).

#include <stdexcept>
#include <string>

namespace com::quillbeam::WrenLib::system {

class FormatException : public std::invalid_argument {
 public:
  explicit FormatException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace com::quillbeam::WrenLib::system
