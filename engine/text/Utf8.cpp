/*
 * Checks, repairs and decodes UTF-8 through one reader, sequenceAt, so isValid, sanitize and
 * decode agree on what is malformed. The loops step by the returned length, or by `consumed` when
 * it is 0; since `consumed` is at least 1, they always reach the end. append goes the other way,
 * from a code point to bytes, and sanitize uses it to write the replacement.
 */
#include "engine/text/Utf8.hpp"

#include <cstdint>

namespace engine::Utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence at `i` (its code point in `cp`), or 0 when malformed; on failure
// `consumed` is the length of the maximal ill-formed subpart (at least 1).
std::size_t sequenceAt(std::string_view s, std::size_t i, std::size_t& consumed, char32_t& cp) {
  const auto b0 = static_cast<std::uint8_t>(s[i]);
  consumed = 1;
  cp = b0;
  if (b0 < 0x80) return 1;
  std::size_t len;
  std::uint8_t lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. They end in
  // the last branch, as do stray continuation bytes.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // overlong below
    if (b0 == 0xED) hi = 0x9F;  // surrogates above
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;  // overlong below
    if (b0 == 0xF4) hi = 0x8F;  // past U+10FFFF above
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < len; ++k) {
    // `consumed` already covers the bytes that fitted, so E2 82 at the end of the text is one
    // malformed sequence of two bytes.
    if (i + k >= s.size()) return 0;
    const auto b = static_cast<std::uint8_t>(s[i + k]);
    const std::uint8_t l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
    // The byte that does not fit is not consumed and is read afresh as a possible lead: E2 41
    // gives U+FFFD and then 'A'.
    if (b < l || b > h) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
    consumed = k + 1;
  }
  return len;
}

}  // namespace

bool isValid(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<std::uint8_t>(bytes[i]) < 0x80) {  // most texts are mostly ASCII
      ++i;
      continue;
    }
    std::size_t consumed;
    char32_t cp;
    const std::size_t n = sequenceAt(bytes, i, consumed, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string sanitize(std::string_view bytes) {
  if (isValid(bytes)) return std::string(bytes);
  std::string out;
  // U+FFFD takes three bytes, so replacing a single bad byte makes the text longer; the spare 8
  // covers a few of those before the string has to grow.
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t consumed;
    char32_t cp;
    const std::size_t n = sequenceAt(bytes, i, consumed, cp);
    if (n == 0) {
      append(out, kReplacement);
      i += consumed;
    } else {
      out.append(bytes.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::u32string decode(std::string_view bytes) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t consumed;
    char32_t cp;
    const std::size_t n = sequenceAt(bytes, i, consumed, cp);
    if (n == 0) {
      out.push_back(kReplacement);
      i += consumed;
    } else {
      out.push_back(cp);
      i += n;
    }
  }
  return out;
}

void append(std::string& out, char32_t c) {
  // This comes before the length is chosen, so the replacement takes the three-byte branch and the
  // output stays well-formed.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC splits into 0x2, 0x02 and 0x2C, giving E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace engine::Utf8
