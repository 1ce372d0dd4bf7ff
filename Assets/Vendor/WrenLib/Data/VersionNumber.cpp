#include "Assets/Vendor/WrenLib/Data/VersionNumber.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenLib::Data {

namespace {

// The UTF-8 form of one 16-bit character; a lone surrogate becomes U+FFFD.
std::string utf8(char16_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  std::string out;
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    const std::uint32_t v = (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u;
    out += static_cast<char>(0xE0 | (v >> 12));
    out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (v & 0x3F));
  }
  return out;
}

}  // namespace

std::string VersionNumber::asString() const {
  const std::string sep = utf8(separator);
  std::string out = fmt::format("{0}{1}{2}", major, sep, minor);
  if (bugfix != 0) out += fmt::format("{0}{1}", sep, bugfix);
  return out;
}

std::string toString(const VersionNumber& v) {
  const std::string inner = (v.minor != 0 || v.bugfix != 0)
                                ? v.asString()
                                : fmt::format("{0},sep={1}", v.asString(), utf8(v.separator));
  return fmt::format("{0}[{1}]", "VersionNumber", inner);
}

std::ostream& operator<<(std::ostream& os, const VersionNumber& v) {
  return os << toString(v);
}

}  // namespace com::quillbeam::WrenLib::Data
