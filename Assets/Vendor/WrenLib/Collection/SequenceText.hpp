#pragma once
// The text helpers of sequences (part of IEnumerableExts): joining elements into a text
// (mkString and its preset forms) and the recursive debug text of nested sequences
// (asDebugString), with AnyExts::asDebugString, the debug text of any value.
// Kept with the collections so that they can print themselves; the names stay IEnumerableExts/AnyExts.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Collection/detail/SequenceKinds.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Extensions::IEnumerableExts {

namespace detail {
[[noreturn]] inline void nullSeparator() {
  throw std::runtime_error("separator can't contain the null character");
}
template <class R, class AppendSep>
std::string mkStringImpl(const R& xs, AppendSep&& appendSeparator, std::string_view start,
                         std::string_view end) {
  std::string sb(start);
  bool first = true;
  for (const auto& x : xs) {
    if (!first) appendSeparator(sb);
    first = false;
    sb += Functional::text(x);
  }
  sb += end;
  return sb;
}
}  // namespace detail

// `start`, each element's text with `appendSeparator` run before every element but the first, then
// `end`. An empty `start` or `end` adds nothing (as an absent one does).
template <std::ranges::input_range R, class AppendSep>
requires std::invocable<AppendSep&, std::string&> std::string mkString(const R& xs, AppendSep appendSeparator,
                                                                       std::string_view start = {},
                                                                       std::string_view end = {}) {
  return detail::mkStringImpl(xs, appendSeparator, start, end);
}

// With one separator character between the elements; the character of code 0 is refused before
// anything is walked (std::runtime_error).
template <std::ranges::input_range R>
std::string mkString(const R& xs, char separator, std::string_view start = {}, std::string_view end = {}) {
  if (separator == '\0') detail::nullSeparator();
  return detail::mkStringImpl(
      xs, [separator](std::string& sb) { sb += separator; }, start, end);
}

// With a separator text between the elements; a separator containing the character of code 0 is
// refused before anything is walked (std::runtime_error).
template <std::ranges::input_range R>
std::string mkString(const R& xs, std::string_view separator, std::string_view start = {},
                     std::string_view end = {}) {
  if (separator.find('\0') != std::string_view::npos) detail::nullSeparator();
  return detail::mkStringImpl(
      xs, [separator](std::string& sb) { sb += separator; }, start, end);
}
template <std::ranges::input_range R>
std::string mkString(const R& xs, const char* separator, std::string_view start = {},
                     std::string_view end = {}) {
  return mkString(xs, std::string_view(separator), start, end);
}

template <std::ranges::input_range R>
std::string mkStringEnum(const R& xs, std::string_view separator = ", ", std::string_view start = "[",
                         std::string_view end = "]") {
  return mkString(xs, separator, start, end);
}

// One element per line, each indented by two spaces.
template <std::ranges::input_range R>
std::string mkStringEnumNewLines(const R& xs, std::string_view separator = ",\n  ",
                                 std::string_view start = "[\n  ", std::string_view end = "\n]") {
  return mkString(xs, separator, start, end);
}

template <class R>
requires Extensions::detail::Sequence<R>
void asStringRec(const R& xs, std::string& sb, bool newlines, bool fullClasses, int indent = 0);

namespace detail {
template <class T>
void appendDebugElement(const T& x, std::string& sb, bool newlines, bool fullClasses, int indent) {
  namespace d = Extensions::detail;
  if constexpr (d::Text<T>) {
    if constexpr (std::is_pointer_v<T>) {
      if (x == nullptr) return;
    }
    sb += std::string_view(x);
  } else if constexpr (d::Sequence<T>) {
    asStringRec(x, sb, newlines, fullClasses, indent + 1);
  } else if constexpr (d::IsSharedPtr<T>::value) {
    if (!x) return;  // an absent element adds nothing
    appendDebugElement(*x, sb, newlines, fullClasses, indent);
  } else {
    sb += Functional::text(x);
  }
}
}  // namespace detail

// Appends the debug text of one sequence level: its type name, "[", the elements (texts as they
// stand, nested sequences recursively one level deeper, other values by their text), "]"; with
// `newlines`, each element on its own line indented by `indent` times two spaces.
template <class R>
requires Extensions::detail::Sequence<R>
void asStringRec(const R& xs, std::string& sb, bool newlines, bool fullClasses, int indent) {
  sb += Extensions::detail::sequenceTypeName<R>(fullClasses);
  sb += '[';
  bool first = true;
  for (const auto& x : xs) {
    if (!first) sb += ',';
    if (newlines) {
      sb += '\n';
      sb.append(static_cast<std::size_t>(indent) * 2, ' ');
    } else if (!first) {
      sb += ' ';
    }
    first = false;
    detail::appendDebugElement(x, sb, newlines, fullClasses, indent);
  }
  if (newlines) {
    sb += '\n';
    if (indent > 1) sb.append(static_cast<std::size_t>(indent - 1) * 2, ' ');
  }
  sb += ']';
}

// The recursive debug text of a sequence ("List[1, 2]" without line breaks).
template <class R>
requires Extensions::detail::Sequence<R> std::string asDebugString(const R& xs, bool newlines = true,
                                                                   bool fullClasses = false) {
  std::string sb;
  asStringRec(xs, sb, newlines, fullClasses, 1);
  return sb;
}
// A shared sequence; "null" when absent.
template <class R>
requires Extensions::detail::Sequence<R> std::string asDebugString(const std::shared_ptr<R>& xs,
                                                                   bool newlines = true,
                                                                   bool fullClasses = false) {
  return xs ? asDebugString(*xs, newlines, fullClasses) : std::string("null");
}

}  // namespace com::quillbeam::WrenLib::Extensions::IEnumerableExts

namespace com::quillbeam::WrenLib::Extensions::AnyExts {

// The debug text of any value: a text quoted in single quotes; a sequence by its recursive debug
// text with line breaks and short type names; an absent (null) pointer "null"; anything else its
// own text.
template <class A>
std::string asDebugString(const A& a) {
  namespace d = Extensions::detail;
  if constexpr (d::Text<A>) {
    if constexpr (std::is_pointer_v<A>) {
      if (a == nullptr) return "null";
    }
    return "'" + std::string(std::string_view(a)) + "'";
  } else if constexpr (d::Sequence<A>) {
    return IEnumerableExts::asDebugString(a, true, false);
  } else if constexpr (d::IsSharedPtr<A>::value || std::is_pointer_v<A>) {
    if (!a) return "null";
    return asDebugString(*a);
  } else {
    return Functional::text(a);
  }
}

}  // namespace com::quillbeam::WrenLib::Extensions::AnyExts
