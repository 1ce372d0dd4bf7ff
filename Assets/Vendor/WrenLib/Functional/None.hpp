// None: the untyped empty marker; converts to the empty Option of any element type.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenLib::Functional {

struct None {
  friend constexpr bool operator==(None, None) noexcept { return true; }
  friend std::string toString(None) { return "None"; }
  friend constexpr std::int32_t hashCode(None) noexcept { return 0; }
  friend std::ostream& operator<<(std::ostream& o, None) { return o << "None"; }
};

}  // namespace com::quillbeam::WrenLib::Functional
