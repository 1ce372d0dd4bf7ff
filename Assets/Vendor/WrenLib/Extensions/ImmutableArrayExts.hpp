#pragma once
// Helpers over immutable arrays: ImmutableArrayExts (look-ups), ImmutableArrayBuilderExts
// (searching) and ImmutableArrayUnsafe (wrapping a vector without copying it).

#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Extensions {

namespace ImmutableArrayExts {
template <class T>
Functional::Option<T> get(const Collection::ImmutableArray<T>& list, int index) {
  if (index < 0 || index >= list.Length()) return {};
  return Functional::Option<T>(list[static_cast<std::size_t>(index)]);
}
template <class T>
bool nonEmpty(const Collection::ImmutableArray<T>& list) {
  return !list.IsEmpty();
}
}  // namespace ImmutableArrayExts

namespace ImmutableArrayBuilderExts {
// The index of the first element for which the predicate holds (of an array or of its builder).
template <class L, class Predicate>
Functional::Option<int> indexWhere(const L& list, Predicate&& predicate) {
  int i = 0;
  for (const auto& x : list) {
    if (predicate(x)) return Functional::Option<int>(i);
    ++i;
  }
  return {};
}
}  // namespace ImmutableArrayBuilderExts

namespace ImmutableArrayUnsafe {
// An immutable array over `arr` itself; the caller hands the vector over.
template <class T>
Collection::ImmutableArray<T> createByMove(std::vector<T>&& arr) {
  return Collection::ImmutableArray<T>::adopt(std::move(arr));
}
}  // namespace ImmutableArrayUnsafe

}  // namespace com::quillbeam::WrenLib::Extensions
