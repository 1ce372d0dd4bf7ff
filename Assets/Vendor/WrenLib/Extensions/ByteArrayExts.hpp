#pragma once
// ByteArrayExts: helpers over byte arrays.

#include <cstdint>
#include <span>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"

namespace com::quillbeam::WrenLib::Extensions::ByteArrayExts {

// The 16 bytes of a globally unique identifier folded into 64 bits: bytes 0-7 and bytes 8-15,
// each read as a little-endian number, added with wrap-around. Later bytes are ignored; fewer than
// 16 throw ArgumentException ("data").
inline std::uint64_t guidAsULong(std::span<const std::uint8_t> data) {
  if (data.size() < 16)
    throw Collection::ArgumentException("data", fmt::format("a GUID needs 16 bytes, got {0}", data.size()));
  auto le = [&](std::size_t from) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(data[from + i]) << (8 * i);
    return v;
  };
  return le(0) + le(8);
}

}  // namespace com::quillbeam::WrenLib::Extensions::ByteArrayExts
