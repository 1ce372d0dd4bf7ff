// IStr: a value that gives its own display text.
#pragma once

#include <string>

namespace com::quillbeam::WrenLib::Functional {

class IStr {
 public:
  virtual std::string asString() const = 0;

 protected:
  ~IStr() = default;  // not owned through this interface
};

}  // namespace com::quillbeam::WrenLib::Functional
