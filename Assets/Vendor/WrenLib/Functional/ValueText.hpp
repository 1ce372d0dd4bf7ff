// ValueText: the one text form of any value, shared by every toString of the library.
//
//   bool -> "True"/"False"; integers in decimal; floating point in the shortest text that reads back
//   to the same value (no trailing ".0"; "NaN", "Infinity", "-Infinity"); texts as they are;
//   collections as "[a, b, c]"; pairs as "[key, value]"; shared/raw pointers as their target's text
//   (empty for null); exceptions as "Type: message"; a type with a `toString` (found by
//   argument-dependent lookup, or a member) by that; any other type by its name.
#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <ostream>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

namespace com::quillbeam::WrenLib::Functional {

namespace value_text_detail {
// Hooks are found by argument-dependent lookup only.
void toString() = delete;

template <class T>
concept HasAdlToString = requires(const T& v) {
  { toString(v) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasMemberToString = requires(const T& v) {
  { v.toString() } -> std::convertible_to<std::string>;
};
template <class T>
struct IsPair : std::false_type {};
template <class K, class V>
struct IsPair<std::pair<K, V>> : std::true_type {};
template <class T>
struct IsSmartPtr : std::false_type {};
template <class T>
struct IsSmartPtr<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPtr<std::unique_ptr<T, D>> : std::true_type {};
}  // namespace value_text_detail

std::string formatDouble(double v);
std::string formatFloat(float v);
// The address of an untyped pointer ("0x..."). Out of line, like the two above, so that this header does
// not pull the formatting library into every file.
std::string formatPointer(const void* p);
// "Type: message" of a caught exception; "unknown exception" for one that is no std::exception.
std::string describeException(const std::exception_ptr& ex);
std::string describeException(const std::exception& ex);

template <class T>
std::string text(const T& v);

// Appends the texts of the items of `range`, separated by `separator`.
template <class R>
void appendJoined(std::string& out, const R& range, std::string_view separator) {
  bool first = true;
  for (const auto& item : range) {
    if (!first) out.append(separator);
    first = false;
    out.append(text(item));
  }
}

template <class T>
std::string text(const T& v) {
  using namespace value_text_detail;
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return v ? "True" : "False";
  } else if constexpr (std::is_same_v<U, char>) {
    return std::string(1, v);
  } else if constexpr (std::is_integral_v<U>) {
    return std::to_string(v);
  } else if constexpr (std::is_same_v<U, float>) {
    return formatFloat(v);
  } else if constexpr (std::is_floating_point_v<U>) {
    return formatDouble(static_cast<double>(v));
  } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return std::string();
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    if constexpr (std::is_pointer_v<U>) {
      if (v == nullptr) return std::string();
    }
    return std::string(std::string_view(v));
  } else if constexpr (HasAdlToString<U>) {
    return std::string(toString(v));
  } else if constexpr (HasMemberToString<U>) {
    return std::string(v.toString());
  } else if constexpr (std::is_enum_v<U>) {
    return std::to_string(+static_cast<std::underlying_type_t<U>>(v));
  } else if constexpr (std::is_same_v<U, std::exception_ptr>) {
    return describeException(v);
  } else if constexpr (std::is_base_of_v<std::exception, U>) {
    return describeException(v);
  } else if constexpr (IsSmartPtr<U>::value || std::is_pointer_v<U>) {
    if (!v) return std::string();
    if constexpr (std::is_void_v<std::remove_cv_t<std::remove_pointer_t<decltype(&*v)>>>) {
      return formatPointer(static_cast<const void*>(v));
    } else {
      return text(*v);
    }
  } else if constexpr (IsPair<U>::value) {
    return "[" + text(v.first) + ", " + text(v.second) + "]";
  } else if constexpr (std::ranges::input_range<const U>) {
    std::string out = "[";
    appendJoined(out, v, ", ");
    out += "]";
    return out;
  } else if constexpr (std::is_polymorphic_v<U>) {
    return runtimeTypeName(typeid(v));
  } else {
    return typeName<U>();
  }
}

}  // namespace com::quillbeam::WrenLib::Functional
