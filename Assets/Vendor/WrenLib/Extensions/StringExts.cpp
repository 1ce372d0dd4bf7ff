/*
 * Parses, trims, compares, joins and splits UTF-8 text. parseNumber does the numeric work and
 * reports failure as an empty optional, which parseDouble turns into the error side with a
 * message. trimTo and distributeText measure in code points through codePoints and advance, so
 * their cuts fall between characters, while sameText compares bytes for the prefix and suffix
 * tests. A bad length or count throws before any output is touched, and no state is kept between
 * calls.
 */
#include "Assets/Vendor/WrenLib/Extensions/StringExts.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"

namespace com::quillbeam::WrenLib::Extensions::StringExts {

namespace {
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the caller's characters, so it must not outlive them. Text that is all
// white space becomes empty.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking the top two bits leaves 0x80
// for them alone.
bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The number of code points of a UTF-8 text.
std::size_t codePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

// The byte offset `n` code points after `from` (or the end).
std::size_t advance(std::string_view s, std::size_t from, std::size_t n) {
  std::size_t i = from;
  while (n > 0 && i < s.size()) {
    // Steps over the lead byte, then over its continuation bytes. `from` must be a code-point
    // boundary: from 0 in "éa", one step ends at byte 2.
    ++i;
    while (i < s.size() && isContinuation(s[i])) ++i;
    --n;
  }
  return i;
}

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Case folding works on single bytes through tolower, so the two texts must have equal byte
// lengths to match.
bool sameText(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::optional<double> parseNumber(std::string_view s) {
  s = trimmed(s);
  if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<double>::infinity();
  if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
  // from_chars accepts neither a leading plus nor group separators, so the number is rebuilt here
  // without them.
  std::string plain;
  plain.reserve(s.size());
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') plain += '-';
    ++i;
  }
  // Group separators are allowed between the digits of the integer part only.
  bool digitSeen = false;
  // "1,234.5" leaves "1234" in `plain` and stops at the point. Group sizes are not checked, but a
  // comma with no digit after it ends this loop and is then rejected below.
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digitSeen = true;
      plain += c;
    } else if (c == ',' && digitSeen && i + 1 < s.size() &&
               std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
      continue;
    } else {
      break;
    }
  }
  // This filter also keeps from_chars from seeing words it would accept itself, such as "inf" or
  // "nan".
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
          c == '-'))
      return std::nullopt;
    plain += c;
  }
  if (plain.empty() || plain == "-") return std::nullopt;
  double value = 0;
  const auto [end, ec] =
      std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Out of the double range: the platform's parser answers the infinity or zero of that sign.
    const bool negative = plain.front() == '-';
    const bool tiny = plain.find_first_of("eE") != std::string::npos &&
                      plain.find('-', plain.find_first_of("eE")) != std::string::npos;
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  // from_chars stops at the first character it cannot use and still reports success, so the end is
  // compared too: "1.2.3" stops after "1.2" and is refused.
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}
}  // namespace

Functional::Either<std::string, double> parseDouble(std::string_view str) {
  if (const auto v = parseNumber(str)) return Functional::Either<std::string, double>::Right(*v);
  return Functional::Either<std::string, double>::Left(fmt::format("cannot parse as double: '{0}'", str));
}

Functional::Try<system::DateTime> parseDateTime(std::string_view str) {
  return system::DateTime::tryParse(str);
}

std::string trimTo(std::string_view s, int length, bool fromRight) {
  if (length < 0)
    throw Collection::ArgumentOutOfRangeException(
        "length", fmt::format("length must not be negative, was {0}", length));
  // The length is compared in code points, not bytes, so a short text with multi-byte characters
  // is returned whole.
  const std::size_t n = codePoints(s);
  const auto wanted = static_cast<std::size_t>(length);
  if (wanted >= n) return std::string(s);
  if (!fromRight) return std::string(s.substr(0, advance(s, 0, wanted)));
  // Keeping the last characters means skipping the first n - wanted: for "abcde" and 2, three are
  // skipped and "de" remains.
  return std::string(s.substr(advance(s, 0, n - wanted)));
}

// Only the space character counts here, whereas isEmpty with `trim` also strips tabs and line
// breaks.
bool isTrimmable(std::string_view s) {
  return !s.empty() && (s.front() == ' ' || s.back() == ' ');
}

bool isEmpty(std::string_view s, bool trim) {
  return (trim ? trimmed(s) : s).empty();
}

bool isNullOrEmpty(const Functional::Option<std::string>& s, bool trim) {
  // The absence test must come first, since the value is read unchecked after it.
  return s.isNone() || isEmpty(s.unsafeGetValue(), trim);
}

std::string ensureDoesNotEndWith(std::string_view s, std::string_view suffix) {
  // One occurrence is removed, so "abab" without "ab" is still "ab".
  if (!suffix.empty() && s.ends_with(suffix)) return std::string(s.substr(0, s.size() - suffix.size()));
  return std::string(s);
}

std::string joinOpt(std::string_view s, std::string_view joined, std::string_view separator) {
  if (joined.empty()) return std::string(s);
  return fmt::format("{0}{1}{2}", s, separator, joined);
}
std::string joinOpt(std::string_view s, const Functional::Option<std::string>& joined,
                    std::string_view separator) {
  return joined.isNone() ? std::string(s) : joinOpt(s, std::string_view(joined.unsafeGetValue()), separator);
}

bool StartsWithFast(std::string_view s, std::string_view value, bool ignoreCase) {
  return s.size() >= value.size() && sameText(s.substr(0, value.size()), value, ignoreCase);
}
bool EndsWithFast(std::string_view s, std::string_view value, bool ignoreCase) {
  // The size test guards the subtraction, which would wrap around for a `value` longer than `s`.
  return s.size() >= value.size() && sameText(s.substr(s.size() - value.size()), value, ignoreCase);
}

void distributeText(std::string_view text, int charCount, std::vector<std::string>& resultsTo) {
  if (charCount < 1)
    throw Collection::ArgumentOutOfRangeException(
        "charCount", fmt::format("charCount must be at least 1, was {0}", charCount));
  // `text` must not view a string held in `resultsTo`, because those strings are destroyed here
  // before it is read.
  resultsTo.clear();
  if (text.empty()) {
    resultsTo.emplace_back();
    return;
  }
  const auto count = static_cast<std::size_t>(charCount);
  std::size_t position = 0;  // a byte offset at a code-point boundary
  // With a count of 4, "abcdef\ngh" gives "abcd", "ef" and "gh". A line feed at the very end adds
  // no empty piece, since the loop stops once it is consumed.
  while (position < text.size()) {
    const std::size_t windowEnd = advance(text, position, count);
    const std::size_t lineFeed = text.substr(position, windowEnd - position).find('\n');
    if (lineFeed != std::string_view::npos) {
      resultsTo.emplace_back(text.substr(position, lineFeed));
      // Skips the line feed as well, so even an empty piece moves the position forward.
      position += lineFeed + 1;
    } else if (windowEnd >= text.size()) {
      resultsTo.emplace_back(text.substr(position));
      return;
    } else {
      resultsTo.emplace_back(text.substr(position, windowEnd - position));
      position = windowEnd;
    }
  }
}

}  // namespace com::quillbeam::WrenLib::Extensions::StringExts
