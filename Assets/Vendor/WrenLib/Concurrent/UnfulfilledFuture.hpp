// UnfulfilledFuture: the marker of the future that never completes. All markers are equal.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

struct UnfulfilledFuture {
  friend constexpr bool operator==(UnfulfilledFuture, UnfulfilledFuture) noexcept { return true; }
  // The hash of the text "UnfulfilledFuture", so every marker hashes alike.
  friend std::int32_t hashCode(UnfulfilledFuture) {
    static const std::int32_t h = Functional::defaultHash(std::string("UnfulfilledFuture"));
    return h;
  }
  friend std::string toString(UnfulfilledFuture) { return "UnfulfilledFuture"; }
  friend std::ostream& operator<<(std::ostream& o, UnfulfilledFuture) { return o << "UnfulfilledFuture"; }
};

}  // namespace com::quillbeam::WrenLib::Concurrent
