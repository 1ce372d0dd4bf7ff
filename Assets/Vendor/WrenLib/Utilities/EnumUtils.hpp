#pragma once

// The declared values of an enumeration, as one immutable set per enumeration type.
//
// C++ cannot list an enumeration's values by itself: an enumeration states them by specialising
// EnumTraits with a `values` array, or, when its values run from 0 to a last `Count` enumerator,
// gets them from that range without further code.

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"

namespace com::quillbeam::WrenLib::Utilities {

template <class E>
concept CountedEnum = std::is_enum_v<E> && requires {
  E::Count;
};

/// Specialise with `static constexpr std::array<E, N> values{...};` for an enumeration without `Count`.
template <class E>
struct EnumTraits;

template <CountedEnum E>
struct EnumTraits<E> {
  static constexpr std::size_t count = static_cast<std::size_t>(E::Count);
  static constexpr std::array<E, count> values = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<E, count>{static_cast<E>(I)...};
  }
  (std::make_index_sequence<count>{});
};

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
  { EnumTraits<E>::values.size() } -> std::convertible_to<std::size_t>;
};

namespace EnumUtils {

/// All declared values of E. Made on the first request for E; later requests return the same set.
template <ListedEnum E>
const Collection::ImmutableHashSet<E>& GetValues() {
  static const auto* set = new Collection::ImmutableHashSet<E>(
      Collection::ImmutableHashSet<E>::CreateRange(EnumTraits<E>::values));
  return *set;
}

}  // namespace EnumUtils

}  // namespace com::quillbeam::WrenLib::Utilities
