#pragma once

// A globally unique identifier: 16 bytes, kept in the byte order of the GUID structure's byte
// form (the first 32-bit field and the two 16-bit fields little-endian, then the last 8 bytes as
// they stand), so 00112233-4455-6677-8899-aabbccddeeff is the bytes
// 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff.

#include <array>
#include <compare>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::system {

class Guid final {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  // The empty GUID, all zeros.
  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : _bytes(bytes) {}
  // Throws std::invalid_argument unless `bytes` holds exactly 16 bytes.
  static Guid fromByteArray(std::span<const std::uint8_t> bytes);
  static constexpr Guid empty() { return Guid(); }

  constexpr const Bytes& toByteArray() const { return _bytes; }

  // The text forms "D" (00112233-4455-6677-8899-aabbccddeeff), "N" (32 hex digits), "B" (the D form
  // in braces) and "P" (in parentheses), in either letter case, with white space around allowed.
  // Throws FormatException.
  static Guid parse(std::string_view text);
  static Functional::Option<Guid> tryParse(std::string_view text);

  // The "D" form in lower case.
  std::string toString() const;

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
  std::int32_t hashCode() const;

  friend std::string toString(const Guid& g) { return g.toString(); }
  friend std::ostream& operator<<(std::ostream& o, const Guid& g) { return o << g.toString(); }

 private:
  Bytes _bytes{};
};

}  // namespace com::quillbeam::WrenLib::system

template <>
struct std::hash<com::quillbeam::WrenLib::system::Guid> {
  std::size_t operator()(const com::quillbeam::WrenLib::system::Guid& g) const {
    return static_cast<std::uint32_t>(g.hashCode());
  }
};
