// DefaultEq, DefaultHash, DefaultOrder: the default equality, hash code and ordering of any type,
// used wherever a container or union compares, hashes or orders values of a type parameter.
//
//  - values compare with operator==; floating-point NaN equals NaN (as an equality comparer does);
//  - shared objects (std::shared_ptr<T>) use T's own equality when T has one, else identity;
//  - hash codes are 32-bit; integers hash to themselves, strings by FNV-1a, types with a
//    `hashCode` (found by argument-dependent lookup, or a member) by that;
//  - ordering: numbers naturally (NaN below every number), texts ordinally by bytes, types with a
//    `compareTo` by that, else operator<=> / operator<.
#pragma once

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <string_view>
#include <type_traits>

namespace com::quillbeam::WrenLib::Functional {

namespace default_eq_detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Hooks are found by argument-dependent lookup only.
void hashCode() = delete;
void compareTo() = delete;

template <class T>
concept HasAdlHashCode = requires(const T& v) {
  { hashCode(v) } -> std::convertible_to<std::int32_t>;
};
template <class T>
concept HasMemberHashCode = requires(const T& v) {
  { v.hashCode() } -> std::convertible_to<std::int32_t>;
};
template <class T>
concept HasAdlCompareTo = requires(const T& a, const T& b) {
  { compareTo(a, b) } -> std::convertible_to<int>;
};
template <class T>
concept HasMemberCompareTo = requires(const T& a, const T& b) {
  { a.compareTo(b) } -> std::convertible_to<int>;
};
template <class T>
concept StdHashable = requires(const T& v) {
  { std::hash<T>{}(v) } -> std::convertible_to<std::size_t>;
};

inline std::int32_t fnv1a(std::string_view s) noexcept {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<std::int32_t>(h);
}
}  // namespace default_eq_detail

template <class T>
inline constexpr bool isSharedPtr = default_eq_detail::IsSharedPtr<std::remove_cvref_t<T>>::value;

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t>;

// The default equality of T.
template <class T>
bool defaultEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (isSharedPtr<T>) {
    using E = typename T::element_type;
    if (a.get() == b.get()) return true;
    if constexpr (std::equality_comparable<E>) {
      if (!a || !b) return false;
      return *a == *b;
    } else {
      return false;  // identity
    }
  } else if constexpr (TextLike<T>) {
    return std::string_view(a) == std::string_view(b);
  } else {
    return a == b;
  }
}

// The default hash code of T (32 bits).
template <class T>
std::int32_t defaultHash(const T& v) {
  using namespace default_eq_detail;
  if constexpr (std::is_same_v<T, bool>) {
    return v ? 1 : 0;
  } else if constexpr (std::is_enum_v<T>) {
    return defaultHash(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (sizeof(T) <= 4) {
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    } else {
      const auto u = static_cast<std::uint64_t>(v);
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(u ^ (u >> 32)));
    }
  } else if constexpr (std::is_same_v<T, float>) {
    if (v == 0.0f) return 0;  // +0 and -0 are equal
    if (std::isnan(v)) return static_cast<std::int32_t>(0x7fc00000u);
    return static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    const double d = static_cast<double>(v);
    if (d == 0.0) return 0;
    if (std::isnan(d)) return static_cast<std::int32_t>(0x7ff80000u);
    const auto u = std::bit_cast<std::uint64_t>(d);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u ^ (u >> 32)));
  } else if constexpr (TextLike<T>) {
    return fnv1a(std::string_view(v));
  } else if constexpr (HasAdlHashCode<T>) {
    return static_cast<std::int32_t>(hashCode(v));
  } else if constexpr (HasMemberHashCode<T>) {
    return static_cast<std::int32_t>(v.hashCode());
  } else if constexpr (isSharedPtr<T>) {
    using E = typename T::element_type;
    if (!v) return 0;
    if constexpr (HasAdlHashCode<E> || HasMemberHashCode<E> || StdHashable<E>) {
      return defaultHash(*v);
    } else if constexpr (std::equality_comparable<E>) {
      return 0;  // equal by content but without a hash of its own: one bucket keeps hashing consistent
    } else {
      return defaultHash(reinterpret_cast<std::uintptr_t>(v.get()));  // identity
    }
  } else if constexpr (std::is_pointer_v<T>) {
    return defaultHash(reinterpret_cast<std::uintptr_t>(v));
  } else if constexpr (StdHashable<T>) {
    return defaultHash(static_cast<std::uint64_t>(std::hash<T>{}(v)));
  } else if constexpr (std::ranges::input_range<const T>) {
    // Collections held by value compare by content, so they hash by content too.
    std::uint32_t h = 0;
    for (const auto& item : v) {
      h = h * 397u ^ static_cast<std::uint32_t>(defaultHash<std::remove_cvref_t<decltype(item)>>(item));
    }
    return static_cast<std::int32_t>(h);
  } else {
    static_assert(sizeof(T) == 0, "no default hash code for this type: give it a hashCode");
  }
}

// The default three-way comparison of T: negative, zero or positive.
template <class T>
int defaultCompare(const T& a, const T& b) {
  using namespace default_eq_detail;
  if constexpr (std::is_floating_point_v<T>) {
    const bool an = std::isnan(a), bn = std::isnan(b);
    if (an || bn) return an && bn ? 0 : (an ? -1 : 1);
    return a < b ? -1 : (b < a ? 1 : 0);
  } else if constexpr (TextLike<T>) {
    const int c = std::string_view(a).compare(std::string_view(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else if constexpr (HasAdlCompareTo<T>) {
    const int c = compareTo(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else if constexpr (HasMemberCompareTo<T>) {
    const int c = a.compareTo(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else if constexpr (std::three_way_comparable<T>) {
    const auto c = a <=> b;
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

// Function objects over the defaults, for containers: std::unordered_map<K, V, DefaultHash<K>, DefaultEq<K>>.
template <class T>
struct DefaultEq {
  bool operator()(const T& a, const T& b) const { return defaultEquals(a, b); }
};
template <class T>
struct DefaultHash {
  std::size_t operator()(const T& v) const { return static_cast<std::uint32_t>(defaultHash(v)); }
};
template <class T>
struct DefaultOrder {
  int operator()(const T& a, const T& b) const { return defaultCompare(a, b); }
};
// A strict-weak-ordering "less" over DefaultOrder, for std::map and std::sort.
template <class T>
struct DefaultLess {
  bool operator()(const T& a, const T& b) const { return defaultCompare(a, b) < 0; }
};

// The record convention's hash step: (hash * 397) XOR next, in wrapping 32-bit arithmetic.
constexpr std::int32_t hashCombine397(std::int32_t hash, std::int32_t next) noexcept {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(hash) * 397u) ^
                                   static_cast<std::uint32_t>(next));
}

}  // namespace com::quillbeam::WrenLib::Functional
