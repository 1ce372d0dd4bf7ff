/*
 * Parses JSON text with a depth limit, reporting the library's exceptions as text, and carries
 * non-finite floats through JSON as strings. `quoteOverflowingNumbers` works on the text before it
 * is parsed: a quoted number is then a string that `toFloat` refuses, so only that entry fails.
 */
#include "engine/json/JsonText.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::JsonText {

namespace {
struct TooDeep {};
}  // namespace

std::optional<nlohmann::json> parse(std::string_view text, std::string& error, int maxDepth) {
  // The library's parser is iterative; the depth is counted as it goes and parsing stops at the first
  // value too deep.
  auto guard = [maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    // Throws because returning false would only drop the value and go on. With a `maxDepth` of 1,
    // [1] parses, while [[1]] stops at the inner 1, whose depth is 2.
    if (depth > maxDepth) throw TooDeep{};
    return true;
  };
  try {
    return nlohmann::json::parse(text, guard);
  } catch (const TooDeep&) {
    error = "nests deeper than " + std::to_string(maxDepth) + " levels";
  } catch (const nlohmann::json::out_of_range& e) {
    // This handler must stay ahead of the next one, which catches the base class of
    // `out_of_range`.
    error = std::string("holds a number out of range: ") + e.what();
  } catch (const nlohmann::json::exception& e) {
    error = std::string("is not valid JSON: ") + e.what();
  }
  return std::nullopt;
}

std::string quoteOverflowingNumbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out += c;
      // Copies a backslash together with the character it escapes, so an escaped quote does not
      // end the string.
      if (c == '\\' && i + 1 < text.size()) {
        out += text[i + 1];
        i += 2;
        continue;
      }
      if (c == '"') inString = false;
      ++i;
      continue;
    }
    if (c == '"') {
      inString = true;
      out += c;
      ++i;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i + 1;
      while (end < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == 'e' ||
              text[end] == 'E' || text[end] == '+' || text[end] == '-')) {
        ++end;
      }
      // Copied because `strtod` needs a terminated string. 1e999 overflows to infinity and gets
      // quotes; 1e-999 underflows towards 0 and stays a number.
      const std::string token(text.substr(i, end - i));
      const double v = std::strtod(token.c_str(), nullptr);
      if (std::isinf(v)) {
        out += '"' + token + '"';
      } else {
        out += token;
      }
      i = end;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

nlohmann::json fromFloat(double v) {
  // The library would write NaN and infinities as null, losing which one it was.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

bool toFloat(const nlohmann::json& j, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (!j.is_string()) return false;
  const auto& s = j.get_ref<const std::string&>();
  if (s == "Infinity") {
    out = std::numeric_limits<double>::infinity();
  } else if (s == "-Infinity") {
    out = -std::numeric_limits<double>::infinity();
  } else if (s == "NaN") {
    out = std::numeric_limits<double>::quiet_NaN();
  } else {
    return false;
  }
  return true;
}

}  // namespace engine::JsonText
