/*
 * Checks an absolute URI and rewrites it into one canonical text, on which equality and hashing
 * rest. The constructor works in passes: it reads the scheme, checks every remaining character,
 * then splits the authority into user info, host and port and reassembles the parts. Any failed
 * check throws out of the constructor, so no partly filled Uri exists. Path, query, fragment and
 * user info keep their letter case and escapes as written, so "%2f" and "%2F" make different URIs.
 */
#include "Assets/Vendor/WrenLib/System/Uri.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/System/FormatException.hpp"

namespace com::quillbeam::WrenLib::system {

namespace {

bool isAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHex(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Answers false for '%', which the constructor accepts separately after checking the two digits
// that follow.
bool Uri::staysAsIs(char c) {
  if (isAlpha(c) || isDigit(c)) return true;
  switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':  // unreserved
    case ':':
    case '/':
    case '?':
    case '#':
    case '[':
    case ']':
    case '@':  // gen-delims
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':  // sub-delims
      return true;
    default:
      return false;
  }
}

namespace {

[[noreturn]] void invalid(std::string_view text) {
  throw FormatException(fmt::format("Invalid URI: '{0}'.", text));
}

// Expects the scheme already in lower case. The empty result for other schemes also serves the
// constructor as the test for whether an empty path becomes "/".
std::string_view defaultPort(std::string_view scheme) {
  if (scheme == "http") return "80";
  if (scheme == "https") return "443";
  if (scheme == "ftp") return "21";
  return {};
}

}  // namespace

Uri::Uri(std::string_view text) {
  std::size_t colon = 0;
  while (colon < text.size() && text[colon] != ':') ++colon;
  // The scheme must be non-empty, end at a colon and start with a letter, so "1a:b" and ":b" are
  // refused.
  if (colon == 0 || colon >= text.size() || !isAlpha(text[0])) invalid(text);
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    if (!(isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.')) invalid(text);
    _scheme += lower(c);
  }
  const std::string_view rest = text.substr(colon + 1);
  if (rest.empty()) invalid(text);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (!staysAsIs(c) && c != '%') invalid(text);
    // Both digits must lie inside the text; testing the length first keeps rest[i + 1] and rest[i
    // + 2] in range.
    if (c == '%' && (i + 2 >= rest.size() || !isHex(rest[i + 1]) || !isHex(rest[i + 2]))) invalid(text);
  }
  _text = _scheme + ":";
  // Without "//" there is no authority: "mailto:A@b" keeps its rest unchanged and the host stays
  // empty.
  if (rest.substr(0, 2) != "//") {
    _text += rest;
    return;
  }
  // scheme://[userinfo@]host[:port][path][?query][#fragment]
  const std::string_view afterSlashes = rest.substr(2);
  const std::size_t authorityEnd = afterSlashes.find_first_of("/?#");
  const std::string_view authority = afterSlashes.substr(0, authorityEnd);
  const std::string_view tail =
      authorityEnd == std::string_view::npos ? std::string_view() : afterSlashes.substr(authorityEnd);
  // The last '@' ends the user info, and the '@' stays part of it so that it can be appended back
  // unchanged.
  const std::size_t at = authority.rfind('@');
  const std::string_view userInfo =
      at == std::string_view::npos ? std::string_view() : authority.substr(0, at + 1);
  const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
  std::string_view host = hostPort;
  std::string_view port;
  const std::size_t bracket = hostPort.rfind(']');
  const std::size_t portColon = hostPort.rfind(':');
  // A colon inside brackets belongs to the address: in "[::1]" the last colon comes before the
  // ']', so there is no port.
  if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
    host = hostPort.substr(0, portColon);
    port = hostPort.substr(portColon + 1);
    // At most five digits reach std::stoi, so the conversion cannot overflow before the range
    // check.
    if (port.empty() || port.size() > 5) invalid(text);
    for (char c : port)
      if (!isDigit(c)) invalid(text);
    if (std::stoi(std::string(port)) > 65535) invalid(text);
  }
  if (host.empty() && _scheme != "file") invalid(text);
  // A host is a name without colons or brackets, or one bracketed address: a colon left in a name would
  // read back as a port once the scheme's default port is dropped from the text.
  if (host.find_first_of(":[]") != std::string_view::npos &&
      (host.size() < 2 || host.front() != '[' || host.back() != ']' ||
       host.substr(1, host.size() - 2).find_first_of("[]") != std::string_view::npos)) {
    invalid(text);
  }
  for (char c : host) _host += lower(c);
  _text += "//";
  _text += userInfo;
  _text += _host;
  if (!port.empty() && port != defaultPort(_scheme)) {
    _text += ':';
    _text += port;
  }
  // Web schemes always have a path; other schemes keep theirs as written.
  if (!defaultPort(_scheme).empty() && (tail.empty() || tail.front() != '/')) _text += '/';
  _text += tail;
}

// Turns only FormatException into an empty Option; other exceptions pass through.
Functional::Option<Uri> Uri::tryCreate(std::string_view text) {
  try {
    return Functional::Option<Uri>(Uri(text));
  } catch (const FormatException&) {
    return Functional::Option<Uri>();
  }
}

// Hashes the same canonical text that operator== compares, so equal URIs have equal hashes.
std::int32_t Uri::hashCode() const {
  return Functional::defaultHash(_text);
}

}  // namespace com::quillbeam::WrenLib::system
