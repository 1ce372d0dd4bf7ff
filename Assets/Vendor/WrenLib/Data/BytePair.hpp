#pragma once

// Two bytes. Public fields, so `auto [b1, b2] = pair;` takes it apart.

#include <cstdint>

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Data {

/// A record: "BytePair(b1: 1, b2: 2)", field equality, hash b1 × 397 XOR b2.
struct BytePair final {
  std::uint8_t b1 = 0;
  std::uint8_t b2 = 0;

  WREN_RECORD(BytePair, b1, b2)
};

}  // namespace com::quillbeam::WrenLib::Data
