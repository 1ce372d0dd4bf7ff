/*
 * Turns version numbers into text, converting the 16-bit separator to UTF-8 first because fmt does
 * not mix character types.
 */
#include "Assets/Vendor/WrenLib/Data/VersionNumber.hpp"

#include <fmt/format.h>

#include "engine/text/Utf8.hpp"

namespace com::quillbeam::WrenLib::Data {

namespace {

// The UTF-8 form of one 16-bit character; a lone surrogate becomes U+FFFD.
std::string utf8(char16_t c) {
  std::string out;
  engine::Utf8::append(out, c);
  return out;
}

}  // namespace

std::string VersionNumber::asString() const {
  const std::string sep = utf8(separator);
  std::string out = fmt::format("{0}{1}{2}", major, sep, minor);
  // Only a zero bugfix is dropped; a zero minor stays, so 1.0.2 prints in full and 1.0.0 gives
  // "1.0".
  if (bugfix != 0) out += fmt::format("{0}{1}", sep, bugfix);
  return out;
}

std::string toString(const VersionNumber& v) {
  // With '-' as separator, 3-0-0 prints "VersionNumber[3-0,sep=-]", but 3-0-1 prints
  // "VersionNumber[3-0-1]".
  const std::string inner = (v.minor != 0 || v.bugfix != 0)
                                ? v.asString()
                                : fmt::format("{0},sep={1}", v.asString(), utf8(v.separator));
  return fmt::format("{0}[{1}]", "VersionNumber", inner);
}

std::ostream& operator<<(std::ostream& os, const VersionNumber& v) {
  return os << toString(v);
}

}  // namespace com::quillbeam::WrenLib::Data
