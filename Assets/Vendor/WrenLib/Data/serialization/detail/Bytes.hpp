#pragma once

// Little-endian field access and rope joining shared by the reader-writers.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/ISerializedRW.hpp"

namespace com::quillbeam::WrenLib::Data::serialization::detail {

// Bytes from `start` to the end, or -1 for a start outside the array (the end itself is inside:
// zero bytes remain there).
inline std::int64_t remaining(ByteSpan s, std::int32_t start) {
  if (start < 0 || static_cast<std::size_t>(start) > s.size()) return -1;
  return static_cast<std::int64_t>(s.size()) - start;
}

// Whether a part that started at `pos` and read `bytesRead` bytes stayed inside the array; a reader
// that claims otherwise is treated as failed rather than trusted.
// The end must also stay a valid int32 start index for the part after it.
inline bool staysInside(ByteSpan s, std::int64_t pos, std::int32_t bytesRead) {
  return bytesRead >= 0 && pos + bytesRead <= static_cast<std::int64_t>(s.size()) &&
         pos + bytesRead <= std::numeric_limits<std::int32_t>::max();
}

template <class U>
U readLE(const byte* p) {
  U v = 0;
  for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
  return v;
}

template <class U>
void writeLE(byte* p, U v) {
  for (std::size_t i = 0; i < sizeof(U); ++i) p[i] = static_cast<byte>(v >> (8 * i));
}

// Byte by byte: push_back stays inline while the buffer has room, where a resize is a call and a fill.
template <class U>
void appendLE(std::vector<byte>& out, U v) {
  for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<byte>(v >> (8 * i)));
}

template <class U>
ByteRope ropeOf(U v) {
  std::vector<byte> bytes(sizeof(U));
  writeLE(bytes.data(), v);
  return ByteRope::a(std::move(bytes));
}

// All parts in order as one rope, building its array list once (a chain of `+` would copy the
// list of arrays at every step).
inline ByteRope join(std::vector<ByteRope>&& parts) {
  if (parts.empty()) return ByteRope();
  std::size_t n = 0;
  for (const auto& p : parts) n += 1 + p.rest.size();
  std::vector<Collection::ImmutableArray<byte>> rest;
  rest.reserve(n - 1);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) rest.push_back(std::move(parts[i].first));
    for (const auto& arr : parts[i].rest) rest.push_back(arr);
  }
  return ByteRope(std::move(parts[0].first),
                  Collection::ImmutableList<Collection::ImmutableArray<byte>>(std::move(rest)));
}

inline ByteRope join(ByteRope a, ByteRope b) {
  std::vector<ByteRope> parts;
  parts.reserve(2);
  parts.push_back(std::move(a));
  parts.push_back(std::move(b));
  return join(std::move(parts));
}

}  // namespace com::quillbeam::WrenLib::Data::serialization::detail
