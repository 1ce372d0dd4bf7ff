#pragma once
// IListExts: helpers over indexable lists (std::vector, std::span, the immutable lists and arrays,
// SList4, Deque, ...): index access as an Option, checked access with a descriptive error, random
// picks from the engine's random source or a seeded Rng, and an in-place shuffle.

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Data/Range.hpp"
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Extensions/detail/ListAccess.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "engine/core/Random.hpp"

namespace com::quillbeam::WrenLib::Extensions::IListExts {

using Functional::Option;

// The element at `index`; outside 0 .. count - 1 throws ArgumentOutOfRangeException ("index").
template <class L>
decltype(auto) a(const L& list, int index) {
  const int n = detail::countOf(list);
  if (index < 0 || index >= n)
    throw Collection::ArgumentOutOfRangeException(
        "index", fmt::format("Index invalid for IList<{0}> (count={1}): {2}",
                             Functional::typeName<detail::ListElem<L>>(), n, index));
  return detail::elementAt(list, index);
}

template <class L>
Option<detail::ListElem<L>> get(const L& list, int index) {
  if (index < 0 || index >= detail::countOf(list)) return {};
  return Option<detail::ListElem<L>>(detail::elementAt(list, index));
}

// The first element (present even when it is a null pointer).
template <class L>
Option<detail::ListElem<L>> headOption(const L& list) {
  return get(list, 0);
}

template <class L>
bool isEmpty(const L& list) {
  return detail::countOf(list) == 0;
}
template <class L>
bool nonEmpty(const L& list) {
  return detail::countOf(list) != 0;
}

// Whether the predicate holds for some element, walking by index.
template <class L, class Predicate>
bool anyGCFree(const L& list, Predicate&& predicate) {
  const int n = detail::countOf(list);
  for (int i = 0; i < n; ++i)
    if (predicate(detail::elementAt(list, i))) return true;
  return false;
}

template <class L, class Predicate>
Option<int> indexWhere(const L& list, Predicate&& predicate) {
  const int n = detail::countOf(list);
  for (int i = 0; i < n; ++i)
    if (predicate(detail::elementAt(list, i))) return Option<int>(i);
  return {};
}

// A uniform index from the engine's global random source; None for an empty list.
template <class L>
Option<int> randomIndex(const L& list) {
  const int n = detail::countOf(list);
  if (n == 0) return {};
  return Option<int>(engine::Random::global().range(0, n));
}
// An index drawn from `rng` over 0 .. count - 1; `rng` is replaced by the advanced generator.
// None for an empty list, and `rng` is left as it was.
template <class L>
Option<int> randomIndex(const L& list, Data::Rng& rng) {
  const int n = detail::countOf(list);
  if (n == 0) return {};
  Data::Rng next;
  const int i = rng.nextIntInRange(Data::Range(0, n - 1), next);
  rng = next;
  return Option<int>(i);
}

template <class L>
Option<detail::ListElem<L>> random(const L& list) {
  return randomIndex(list).map([&](int i) { return detail::ListElem<L>(detail::elementAt(list, i)); });
}
template <class L>
Option<detail::ListElem<L>> random(const L& list, Data::Rng& rng) {
  return randomIndex(list, rng).map([&](int i) { return detail::ListElem<L>(detail::elementAt(list, i)); });
}

// Reorders the list in place: while n > 1, draw k over the whole list's index range (fixed once),
// n = n - 1, swap the elements at k and n. `rng` is replaced by the advanced generator; a list of
// 0 or 1 elements keeps its order and leaves `rng` as it was.
template <class L>
void shuffle(L& list, Data::Rng& rng) {
  const int count = detail::countOf(list);
  const Data::Range whole(0, count - 1);
  int n = count;
  Data::Rng state = rng;
  while (n > 1) {
    Data::Rng next;
    const int k = state.nextIntInRange(whole, next);
    state = next;
    --n;
    if (k != n) {
      using std::swap;
      swap(detail::elementAt(list, k), detail::elementAt(list, n));
    }
  }
  rng = state;
}

// `start`, the elements' texts by index with `separator` between them, `end`. Unlike the sequence
// form, the separator is not checked.
template <class L>
std::string mkString(const L& iter, std::string_view separator, std::string_view start = {},
                     std::string_view end = {}) {
  std::string sb(start);
  const int n = detail::countOf(iter);
  for (int i = 0; i < n; ++i) {
    if (i > 0) sb += separator;
    sb += Functional::text(detail::elementAt(iter, i));
  }
  sb += end;
  return sb;
}

}  // namespace com::quillbeam::WrenLib::Extensions::IListExts
