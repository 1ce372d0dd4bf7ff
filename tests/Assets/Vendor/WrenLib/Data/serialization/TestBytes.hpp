#pragma once
// Hex texts of byte arrays for the format tests, and a watch on the largest single allocation made
// while it is open (the test executable replaces the global allocation functions to feed it).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"

namespace serialization_test {

inline std::string hex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) out += ' ';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0xF];
  }
  return out;
}

// "01 02 ff" -> {1, 2, 255}; spaces are ignored.
inline std::vector<std::uint8_t> fromHex(std::string_view text) {
  std::vector<std::uint8_t> out;
  int pending = -1;
  for (char c : text) {
    if (c == ' ') continue;
    const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    if (pending < 0) {
      pending = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(pending * 16 + v));
      pending = -1;
    }
  }
  return out;
}

template <class A>
std::vector<std::uint8_t> bytesOf(const com::quillbeam::WrenLib::Data::serialization::RW<A>& rw, const A& a) {
  return rw->serialize(a).toArray();
}

// Records the largest allocation requested between its construction and its destruction.
class AllocationWatch {
 public:
  AllocationWatch();
  ~AllocationWatch();
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;
  std::size_t largest() const;
};

}  // namespace serialization_test
