#pragma once

// The exception of a failed `get`: it carries the lookup error, and its message is the error's text.

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Configuration/ConfigLookupError.hpp"

namespace com::quillbeam::WrenLib::Configuration {

class ConfigFetchException : public std::runtime_error {
 public:
  explicit ConfigFetchException(ConfigLookupError error_)
      : std::runtime_error(toString(error_)), error(std::move(error_)) {}

  ConfigLookupError error;
};

}  // namespace com::quillbeam::WrenLib::Configuration
