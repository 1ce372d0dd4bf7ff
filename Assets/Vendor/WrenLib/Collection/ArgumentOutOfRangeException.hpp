#pragma once
// Argument errors that name the offending parameter, for callers that want to know which
// argument was refused; what() is the message alone.

#include <stdexcept>
#include <string>
#include <utility>

namespace com::quillbeam::WrenLib::Collection {

class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  ArgumentOutOfRangeException(std::string paramName, const std::string& message)
      : std::out_of_range(message), paramName_(std::move(paramName)) {}
  const std::string& paramName() const noexcept { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(std::string paramName, const std::string& message)
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& paramName() const noexcept { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace com::quillbeam::WrenLib::Collection
