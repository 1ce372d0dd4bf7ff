#include "Assets/Vendor/WrenLib/Data/serialization/detail/Utf8.hpp"

#include <cstdint>

namespace com::quillbeam::WrenLib::Data::serialization::detail {

namespace {

// The length of the well-formed sequence at `i`, or 0 when malformed; on failure `consumed` is the
// length of the maximal ill-formed subpart (at least 1).
std::size_t sequenceAt(std::string_view s, std::size_t i, std::size_t& consumed) {
  const auto b0 = static_cast<std::uint8_t>(s[i]);
  consumed = 1;
  if (b0 < 0x80) return 1;
  std::size_t len;
  std::uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < len; ++k) {
    if (i + k >= s.size()) return 0;
    const auto b = static_cast<std::uint8_t>(s[i + k]);
    const std::uint8_t l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
    if (b < l || b > h) return 0;
    consumed = k + 1;
  }
  return len;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<std::uint8_t>(bytes[i]) < 0x80) {  // most texts are mostly ASCII
      ++i;
      continue;
    }
    std::size_t consumed;
    const std::size_t n = sequenceAt(bytes, i, consumed);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string sanitizeUtf8(std::string_view bytes) {
  if (isValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t consumed;
    const std::size_t n = sequenceAt(bytes, i, consumed);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      i += consumed;
    } else {
      out.append(bytes.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace com::quillbeam::WrenLib::Data::serialization::detail
