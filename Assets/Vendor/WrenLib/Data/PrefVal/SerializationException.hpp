#pragma once

// A stored value could not be turned back into its type.

#include <stdexcept>
#include <string>

namespace com::quillbeam::WrenLib::Data {

class SerializationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace com::quillbeam::WrenLib::Data
