/*
 * Converts GUIDs between text and their 16-byte form, and hashes them. Both text readers go
 * through parseImpl, which reports unreadable text as an empty Option; parse turns that into a
 * FormatException, while tryParse passes it on. Reading and writing text index the same TextToByte
 * table, so the two stay inverse to each other only as long as both use it.
 */
#include "Assets/Vendor/WrenLib/System/Guid.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Vendor/WrenLib/System/FormatException.hpp"

namespace com::quillbeam::WrenLib::system {

namespace {

// Where each hex-digit pair of the text lands in the byte form: the first three groups are
// little-endian fields.
constexpr int TextToByte[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// Returns 0 to 15, or -1 for a character that is not a hex digit; parseImpl refuses the text on a
// negative value.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Trims white space first, since the length of what remains selects the form.
Functional::Option<Guid> parseImpl(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool dashed;
  if (text.size() == 32) {
    dashed = false;
  } else if (text.size() == 36) {
    dashed = true;
  } else if (text.size() == 38 &&
             ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    text = text.substr(1, 36);
    dashed = true;
  } else {
    return Functional::Option<Guid>();
  }
  Guid::Bytes bytes{};
  std::size_t pos = 0;
  for (int i = 0; i < 16; ++i) {
    // i counts bytes, not characters: groups of 4, 2, 2, 2 and 6 bytes put a dash before bytes 4,
    // 6, 8 and 10.
    if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) {
      if (text[pos] != '-') return Functional::Option<Guid>();
      ++pos;
    }
    // The length check leaves exactly 32 digit places plus any dashes, so pos + 1 stays inside the
    // text. A dash in a digit place yields -1 and is refused below.
    const int hi = hexValue(text[pos]);
    const int lo = hexValue(text[pos + 1]);
    if (hi < 0 || lo < 0) return Functional::Option<Guid>();
    // The first pair of the text goes to byte 3; "a1" there gives 10 * 16 + 1 = 161.
    bytes[static_cast<std::size_t>(TextToByte[i])] = static_cast<std::uint8_t>(hi * 16 + lo);
    pos += 2;
  }
  return Functional::Option<Guid>(Guid(bytes));
}

}  // namespace

// Copies the bytes in the order given, without the field swapping that parse applies.
Guid Guid::fromByteArray(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != 16)
    throw std::invalid_argument(fmt::format("a GUID is 16 bytes, was given {0}", bytes.size()));
  Bytes b{};
  for (std::size_t i = 0; i < 16; ++i) b[i] = bytes[i];
  return Guid(b);
}

Guid Guid::parse(std::string_view text) {
  auto g = parseImpl(text);
  if (g.isNone())
    throw FormatException(fmt::format(
        "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx), was '{0}'.",
        text));
  return g.unsafeGetValue();
}

Functional::Option<Guid> Guid::tryParse(std::string_view text) {
  return parseImpl(text);
}

std::string Guid::toString() const {
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += fmt::format("{0:02x}", _bytes[static_cast<std::size_t>(TextToByte[i])]);
  }
  return out;
}

// XORs four 32-bit words built low byte first, so the result does not depend on the machine's byte
// order.
std::int32_t Guid::hashCode() const {
  std::uint32_t h = 0;
  for (std::size_t i = 0; i < 16; i += 4)
    h ^= static_cast<std::uint32_t>(_bytes[i]) | static_cast<std::uint32_t>(_bytes[i + 1]) << 8 |
         static_cast<std::uint32_t>(_bytes[i + 2]) << 16 | static_cast<std::uint32_t>(_bytes[i + 3]) << 24;
  return static_cast<std::int32_t>(h);
}

}  // namespace com::quillbeam::WrenLib::system
