#pragma once
// IListDefaultImpls: search, removal, insertion and copy-out written once over any list that
// offers Count(), a checked operator[], Add and RemoveAt. Removal and insertion take the list by
// reference so that a value-type list (SList4) is changed in place.

#include <span>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class C, class A>
concept IndexedList = requires(C& c, const C& cc, int i, A a) {
  { cc.Count() } -> std::convertible_to<int>;
  { cc[i] } -> std::convertible_to<const A&>;
  c[i] = a;
  c.Add(a);
  c.RemoveAt(i);
};

struct IListDefaultImpls {
  // The first index whose element equals `item` by the default equality; -1 when none does.
  template <class C, class A>
  static int indexOf(const C& c, const A& item) {
    const int n = c.Count();
    for (int i = 0; i < n; ++i)
      if (Functional::defaultEquals<A>(c[i], item)) return i;
    return -1;
  }

  template <class C, class A>
  static bool contains(const C& c, const A& item) {
    return indexOf(c, item) != -1;
  }

  template <class C, class A>
  static bool remove(C& c, const A& item) {
    const int i = indexOf(c, item);
    if (i == -1) return false;
    c.RemoveAt(i);
    return true;
  }

  // Inserts `item` at `idx` (0 to the count), shifting later elements up; outside that span throws
  // ArgumentOutOfRangeException naming "idx" (the value is the caller's).
  template <class C, class A>
  static void insert(C& c, int idx, A item) {
    const int n = c.Count();
    if (idx > n) throw ArgumentOutOfRangeException("idx", "index is greater than the list size");
    if (idx < 0) throw ArgumentOutOfRangeException("idx", "index is lesser than 0");
    if (idx == n) {
      c.Add(std::move(item));
      return;
    }
    A last = c[n - 1];
    c.Add(std::move(last));
    for (int i = n - 1; i > idx; --i) c[i] = c[i - 1];
    c[idx] = std::move(item);
  }

  // Copies `srcCopyCount` elements (all from `srcCopyFrom` on when negative) of `c`, from
  // `srcCopyFrom`, into `array` from `targetStartIndex`.
  template <class C, class A>
  static void copyTo(const C& c, std::span<A> array, int targetStartIndex, int srcCopyFrom = 0,
                     int srcCopyCount = -1) {
    const int n = c.Count();
    if (targetStartIndex < 0)
      throw ArgumentOutOfRangeException("targetStartIndex",
                                        fmt::format("array index ({0}) is < 0", targetStartIndex));
    if (srcCopyFrom < 0)
      throw ArgumentOutOfRangeException("srcCopyFrom", fmt::format("array index ({0}) is < 0", srcCopyFrom));
    if (srcCopyFrom > n)
      throw ArgumentOutOfRangeException(
          "srcCopyFrom", fmt::format("array index ({0}) is > collection count ({1})", srcCopyFrom, n));
    if (srcCopyCount < 0) srcCopyCount = n - srcCopyFrom;
    const long long endIndex = static_cast<long long>(targetStartIndex) + srcCopyCount;
    if (endIndex > static_cast<long long>(array.size()))
      throw ArgumentException(
          "array", fmt::format("Target array is too small ({0}={1}, ", "targetEndIndex", endIndex) +
                       fmt::format("array length={0})", array.size()));
    for (int k = 0; k < srcCopyCount; ++k)
      array[static_cast<std::size_t>(targetStartIndex + k)] = c[srcCopyFrom + k];
  }
};

}  // namespace com::quillbeam::WrenLib::Collection
