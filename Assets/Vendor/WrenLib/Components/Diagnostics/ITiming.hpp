// ITiming: named, nested scopes of work whose durations are reported when they close.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Components/Diagnostics/FrameTimingScope.hpp"

namespace com::quillbeam::WrenLib::Components {

class ITiming {
 public:
  virtual ~ITiming() = default;
  // Opens `name`; the returned scope closes the innermost scope when disposed.
  virtual FrameTimingScope frameScope(const std::string& name) = 0;
  virtual void openScope(const std::string& name) = 0;
  // Counts one iteration of the innermost scope.
  virtual void scopeIteration() = 0;
  // Closes the innermost scope and reports it.
  virtual void closeScope() = 0;
};

}  // namespace com::quillbeam::WrenLib::Components
