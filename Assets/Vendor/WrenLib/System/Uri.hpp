#pragma once

// An absolute URI (scheme ":" and the rest, RFC 3986), held in its canonical text: the scheme and
// host in lower case, and for http, https and ftp the default port left out and an empty path
// written as "/". Texts with characters a URI may not hold (spaces, controls, non-ASCII,
// a "%" not followed by two hex digits) are refused rather than escaped.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::system {

class Uri final {
 public:
  // Throws FormatException for a text that is not an absolute URI.
  explicit Uri(std::string_view text);
  static Functional::Option<Uri> tryCreate(std::string_view text);
  // True for a character that may stand in a URI as it is: a letter, a digit, an unreserved or a reserved
  // character. "%" is not one: it starts an escape ("%" and two hex digits).
  static bool staysAsIs(char c);

  const std::string& scheme() const { return _scheme; }
  // Empty when the URI has no authority.
  const std::string& host() const { return _host; }
  // The canonical text.
  const std::string& toString() const { return _text; }

  friend bool operator==(const Uri& a, const Uri& b) { return a._text == b._text; }
  std::int32_t hashCode() const;

  friend std::string toString(const Uri& u) { return u._text; }
  friend std::ostream& operator<<(std::ostream& o, const Uri& u) { return o << u._text; }

 private:
  std::string _scheme;
  std::string _host;
  std::string _text;
};

}  // namespace com::quillbeam::WrenLib::system
