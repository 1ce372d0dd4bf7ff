#pragma once
// StringExts: helpers over texts. Comparisons are ordinal (byte by byte of the UTF-8 text, which
// orders as code points do); lengths and positions count code points, so a multi-byte character
// is never cut in half.

#include <string>
#include <string_view>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Try.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace com::quillbeam::WrenLib::Extensions::StringExts {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

// The number parsed from the text (optional sign, digits with ',' group separators, '.' decimal
// separator, exponent; "NaN", "Infinity" and "-Infinity"; white space around it), or the message
// "cannot parse as double: '<str>'".
Functional::Either<std::string, double> parseDouble(std::string_view str);

// The date-time in the text (the ISO 8601 forms DateTime::parse reads); every failure of the parser is the
// error side.
Functional::Try<system::DateTime> parseDateTime(std::string_view str);

// `s` itself when `length` is at least its length; else its first (or, fromRight, last) `length`
// characters. A negative length throws ArgumentOutOfRangeException ("length").
std::string trimTo(std::string_view s, int length, bool fromRight = false);

// Starts or ends with a space.
bool isTrimmable(std::string_view s);
// The length is 0 (after removing white space at both ends with `trim`).
bool isEmpty(std::string_view s, bool trim = false);
// True for an absent text, else isEmpty.
bool isNullOrEmpty(const Functional::Option<std::string>& s, bool trim = false);
inline bool isNullOrEmpty(std::string_view s, bool trim = false) {
  return isEmpty(s, trim);
}
inline bool nonEmpty(std::string_view s) {
  return !s.empty();
}

// `s` without one trailing `suffix` when it ends with it; else `s`.
std::string ensureDoesNotEndWith(std::string_view s, std::string_view suffix);

// `s` when `joined` is absent or empty; else s + separator + joined.
std::string joinOpt(std::string_view s, const Functional::Option<std::string>& joined,
                    std::string_view separator = ": ");
std::string joinOpt(std::string_view s, std::string_view joined, std::string_view separator = ": ");

bool StartsWithFast(std::string_view s, std::string_view value, bool ignoreCase = false);
bool EndsWithFast(std::string_view s, std::string_view value, bool ignoreCase = false);
inline StringComparison ordinalStringComparison(bool ignoreCase) {
  return ignoreCase ? StringComparison::OrdinalIgnoreCase : StringComparison::Ordinal;
}

// Clears `resultsTo` and fills it with the pieces of `text`: each at most `charCount` characters,
// cut at exactly that count, and a line feed always ends a piece (the line feed is dropped). An
// empty text gives one empty piece. A `charCount` below 1 could never advance and throws
// ArgumentOutOfRangeException ("charCount").
void distributeText(std::string_view text, int charCount, std::vector<std::string>& resultsTo);

}  // namespace com::quillbeam::WrenLib::Extensions::StringExts
