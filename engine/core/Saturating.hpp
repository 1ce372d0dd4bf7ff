#pragma once
// Adds that stop at the limits of their type instead of wrapping. Counters, totals and currency read from a
// save or handed over by another party can sit anywhere in their range; one more reward must leave them at
// the maximum, never turn them negative (or undefined, for a signed type).

#include <concepts>
#include <limits>
#include <type_traits>

namespace engine {

// a + b, held to T's range. `b` may be of another integer type (an int64 amount added to an int32 count):
// the sum is the exact one, then held to the range.
template <std::integral T, std::integral U>
requires(!std::same_as<T, bool> && !std::same_as<U, bool>) constexpr T saturatingAdd(T a, U b) {
  T out{};
  if (!__builtin_add_overflow(a, b, &out)) return out;
  // `a` is in range, so only the sign of `b` can carry the sum past a limit.
  if constexpr (std::is_signed_v<U>) {
    if (b < 0) return std::numeric_limits<T>::min();
  }
  return std::numeric_limits<T>::max();
}

// a - b, held to T's range.
template <std::integral T, std::integral U>
requires(!std::same_as<T, bool> && !std::same_as<U, bool>) constexpr T saturatingSub(T a, U b) {
  T out{};
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  if constexpr (std::is_signed_v<U>) {
    if (b < 0) return std::numeric_limits<T>::max();
  }
  return std::numeric_limits<T>::min();
}

}  // namespace engine
