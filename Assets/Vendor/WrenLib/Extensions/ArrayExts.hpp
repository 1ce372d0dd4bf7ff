#pragma once
// ArrayExts: helpers over plain arrays (std::vector, std::span).

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Extensions::ArrayExts {

// `count` elements copied from `startIndex` on (all up to the end for a negative count); a bad
// start or count throws ArgumentOutOfRangeException naming "startIndex" or "count".
template <class T>
std::vector<T> slice(std::span<const T> a, int startIndex, int count = -1) {
  const long long length = static_cast<long long>(a.size());
  if (startIndex < 0)
    throw Collection::ArgumentOutOfRangeException("startIndex",
                                                  fmt::format("{0}({1}) < 0", "startIndex", startIndex));
  if (startIndex >= length)
    throw Collection::ArgumentOutOfRangeException(
        "startIndex", fmt::format("{0}({1}) >= array length ({2})", "startIndex", startIndex, length));
  const long long n = count < 0 ? length - startIndex : count;
  const long long endIdxExclusive = startIndex + n;
  if (endIdxExclusive > length)
    throw Collection::ArgumentOutOfRangeException(
        "count", fmt::format("{0}({1}) is too big (arr size: {2}, {3}={4})", "count", n, length,
                             "endIdxExclusive", endIdxExclusive));
  return std::vector<T>(a.begin() + startIndex, a.begin() + endIdxExclusive);
}
template <class T>
std::vector<T> slice(const std::vector<T>& a, int startIndex, int count = -1) {
  return slice(std::span<const T>(a), startIndex, count);
}

// A new array of mapper(element), computed in index order.
template <class T, class Mapper>
auto map(std::span<const T> source, Mapper&& mapper) {
  using B = std::decay_t<std::invoke_result_t<Mapper&, const T&>>;
  std::vector<B> out;
  out.reserve(source.size());
  for (const T& x : source) out.push_back(mapper(x));
  return out;
}
template <class T, class Mapper>
auto map(const std::vector<T>& source, Mapper&& mapper) {
  return map(std::span<const T>(source), mapper);
}

// In place: the elements after `idx` move one slot towards the start and the last slot receives
// `replaceLastElementWith`; the length stays. An index outside the array throws
// ArgumentOutOfRangeException ("idx") and changes nothing.
template <class T>
void removeAt(std::span<T> arr, int idx, T replaceLastElementWith) {
  if (idx < 0 || static_cast<std::size_t>(idx) >= arr.size())
    throw Collection::ArgumentOutOfRangeException(
        "idx", fmt::format("{0}({1}) is outside the array (length {2})", "idx", idx, arr.size()));
  for (std::size_t i = static_cast<std::size_t>(idx); i + 1 < arr.size(); ++i) arr[i] = std::move(arr[i + 1]);
  arr[arr.size() - 1] = std::move(replaceLastElementWith);
}
template <class T>
void removeAt(std::vector<T>& arr, int idx, T replaceLastElementWith) {
  removeAt(std::span<T>(arr), idx, std::move(replaceLastElementWith));
}

// Whether some element equals `a` by the default equality.
template <class T>
bool contains(std::span<const T> arr, const T& a) {
  for (const T& x : arr)
    if (Functional::defaultEquals(x, a)) return true;
  return false;
}
template <class T>
bool contains(const std::vector<T>& arr, const T& a) {
  return contains(std::span<const T>(arr), a);
}

}  // namespace com::quillbeam::WrenLib::Extensions::ArrayExts
