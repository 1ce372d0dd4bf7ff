// Record: text, equality and hash code of a record from one list of its fields.
//
//   struct CarSlots {
//     std::vector<Slot> slots;
//     int _count;
//     WREN_RECORD(CarSlots, slots, _count)
//   };
//
// gives (fields walked in the listed order):
//   toString   "CarSlots(slots: [a, b], _count: 2)": type name, each field as "name: text" with
//              collections in "[...]", bools "True"/"False", options "Some(..)"/"None";
//   operator== field by field under the default equality, stopping at the first difference;
//   hashCode   hash(f1), then hash = (hash * 397) ^ hash(fi), in wrapping 32-bit arithmetic;
//   operator<< the text, and std::hash through hashCode.
// The macro leaves the class in `public:` access. A record held by std::shared_ptr compares and hashes
// by these too wherever the default equality is used.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class R>
concept IsRecord = requires(const R& r) {
  { R::recordTypeName } -> std::convertible_to<std::string_view>;
  { R::recordFieldList } -> std::convertible_to<std::string_view>;
  r.recordFields();
};

namespace record_detail {
// "a, b ,c" -> {"a", "b", "c"}.
std::vector<std::string_view> splitFieldNames(std::string_view list);

template <class R>
const std::vector<std::string_view>& fieldNames() {
  static const std::vector<std::string_view> names = splitFieldNames(R::recordFieldList);
  return names;
}

template <class T>
bool fieldEquals(const T& a, const T& b) {
  return defaultEquals<std::remove_cvref_t<T>>(a, b);
}
}  // namespace record_detail

template <IsRecord R>
std::string recordToString(const R& r) {
  const auto& names = record_detail::fieldNames<R>();
  std::string out(R::recordTypeName);
  out += "(";
  std::size_t index = 0;
  std::apply(
      [&](const auto&... field) {
        ((out += (index == 0 ? "" : ", "), out += names[index], out += ": ", out += text(field), ++index),
         ...);
      },
      r.recordFields());
  out += ")";
  return out;
}

template <IsRecord R>
bool recordEquals(const R& a, const R& b) {
  if (&a == &b) return true;
  const auto fa = a.recordFields();
  const auto fb = b.recordFields();
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (record_detail::fieldEquals(std::get<I>(fa), std::get<I>(fb)) && ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(fa)>>{});
}

template <IsRecord R>
std::int32_t recordHash(const R& r) {
  std::int32_t hash = 0;
  bool first = true;
  std::apply(
      [&](const auto&... field) {
        ((hash = first ? defaultHash<std::remove_cvref_t<decltype(field)>>(field)
                       : hashCombine397(hash, defaultHash<std::remove_cvref_t<decltype(field)>>(field)),
          first = false),
         ...);
      },
      r.recordFields());
  return hash;
}

}  // namespace com::quillbeam::WrenLib::Functional

template <class R>
requires com::quillbeam::WrenLib::Functional::IsRecord<R>
struct std::hash<R> {
  std::size_t operator()(const R& r) const {
    return static_cast<std::uint32_t>(com::quillbeam::WrenLib::Functional::recordHash(r));
  }
};

#define WREN_RECORD(Type, ...)                                                            \
 public:                                                                                  \
  static constexpr std::string_view recordTypeName = #Type;                               \
  static constexpr std::string_view recordFieldList = #__VA_ARGS__;                       \
  auto recordFields() const {                                                             \
    return std::tie(__VA_ARGS__);                                                         \
  }                                                                                       \
  friend bool operator==(const Type& wrenRecordA, const Type& wrenRecordB) {              \
    return ::com::quillbeam::WrenLib::Functional::recordEquals(wrenRecordA, wrenRecordB); \
  }                                                                                       \
  friend std::string toString(const Type& wrenRecord) {                                   \
    return ::com::quillbeam::WrenLib::Functional::recordToString(wrenRecord);             \
  }                                                                                       \
  friend std::int32_t hashCode(const Type& wrenRecord) {                                  \
    return ::com::quillbeam::WrenLib::Functional::recordHash(wrenRecord);                 \
  }                                                                                       \
  friend std::ostream& operator<<(std::ostream& wrenOut, const Type& wrenRecord) {        \
    return wrenOut << ::com::quillbeam::WrenLib::Functional::recordToString(wrenRecord);  \
  }
