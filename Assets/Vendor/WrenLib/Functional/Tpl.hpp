// Tpl: immutable tuples of two to four elements (_1 .. _4), with element-wise default equality,
// the 17/29 hash, lexicographic ordering, "(a,b)" text and structured bindings
// (auto [a, b] = t;). TupleExts and TupleGeneratedExts hold the small tuple helpers.
#pragma once

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace tpl_detail {
namespace wf = com::quillbeam::WrenLib::Functional;

// hash = hash * 29 + next, starting from 17, in wrapping 32-bit arithmetic.
constexpr std::int32_t step(std::int32_t hash, std::int32_t next) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash) * 29u + static_cast<std::uint32_t>(next));
}

template <class... Ts>
std::int32_t hashOf(const Ts&... elements) {
  std::int32_t h = 17;
  ((h = step(h, wf::defaultHash(elements))), ...);
  return h;
}

template <class... Ts>
std::string textOf(const Ts&... elements) {
  std::string out = "(";
  bool first = true;
  ((out += (first ? "" : ","), out += wf::text(elements), first = false), ...);
  out += ")";
  return out;
}

// The first non-zero comparison of the pairs, in order; zero when all are equal.
template <class... Pairs>
int compareOf(const Pairs&... pairs) {
  int r = 0;
  ((r == 0 ? (r = wf::defaultCompare(pairs.first, pairs.second), 0) : 0), ...);
  return r;
}
}  // namespace tpl_detail

template <class... Ps>
struct Tpl;

#define WREN_TPL_COMMON(...)                                          \
  friend std::int32_t hashCode(const Tpl& t) {                        \
    return tpl_detail::hashOf(__VA_ARGS__);                           \
  }                                                                   \
  friend std::string toString(const Tpl& t) {                         \
    return tpl_detail::textOf(__VA_ARGS__);                           \
  }                                                                   \
  friend std::ostream& operator<<(std::ostream& o, const Tpl& t) {    \
    return o << toString(t);                                          \
  }                                                                   \
  friend std::weak_ordering operator<=>(const Tpl& a, const Tpl& b) { \
    return a.compareTo(b) <=> 0;                                      \
  }

template <class P1, class P2>
struct Tpl<P1, P2> {
  P1 _1;
  P2 _2;

  int compareTo(const Tpl& o) const {
    return tpl_detail::compareOf(std::pair<const P1&, const P1&>(_1, o._1),
                                 std::pair<const P2&, const P2&>(_2, o._2));
  }
  friend bool operator==(const Tpl& a, const Tpl& b) {
    namespace wf = com::quillbeam::WrenLib::Functional;
    return wf::defaultEquals(a._1, b._1) && wf::defaultEquals(a._2, b._2);
  }
  WREN_TPL_COMMON(t._1, t._2)
};

template <class P1, class P2, class P3>
struct Tpl<P1, P2, P3> {
  P1 _1;
  P2 _2;
  P3 _3;

  int compareTo(const Tpl& o) const {
    return tpl_detail::compareOf(std::pair<const P1&, const P1&>(_1, o._1),
                                 std::pair<const P2&, const P2&>(_2, o._2),
                                 std::pair<const P3&, const P3&>(_3, o._3));
  }
  friend bool operator==(const Tpl& a, const Tpl& b) {
    namespace wf = com::quillbeam::WrenLib::Functional;
    return wf::defaultEquals(a._1, b._1) && wf::defaultEquals(a._2, b._2) && wf::defaultEquals(a._3, b._3);
  }
  WREN_TPL_COMMON(t._1, t._2, t._3)
};

template <class P1, class P2, class P3, class P4>
struct Tpl<P1, P2, P3, P4> {
  P1 _1;
  P2 _2;
  P3 _3;
  P4 _4;

  int compareTo(const Tpl& o) const {
    return tpl_detail::compareOf(
        std::pair<const P1&, const P1&>(_1, o._1), std::pair<const P2&, const P2&>(_2, o._2),
        std::pair<const P3&, const P3&>(_3, o._3), std::pair<const P4&, const P4&>(_4, o._4));
  }
  friend bool operator==(const Tpl& a, const Tpl& b) {
    namespace wf = com::quillbeam::WrenLib::Functional;
    return wf::defaultEquals(a._1, b._1) && wf::defaultEquals(a._2, b._2) && wf::defaultEquals(a._3, b._3) &&
           wf::defaultEquals(a._4, b._4);
  }
  WREN_TPL_COMMON(t._1, t._2, t._3, t._4)
};

#undef WREN_TPL_COMMON

template <class... Ps>
Tpl(Ps...) -> Tpl<Ps...>;

template <class... Ps>
struct std::hash<Tpl<Ps...>> {
  std::size_t operator()(const Tpl<Ps...>& t) const { return static_cast<std::uint32_t>(hashCode(t)); }
};

namespace TupleExts {
// A new tuple of t._1 and f applied to t._2.
template <class P1, class P2, class Fn_>
auto map2(const Tpl<P1, P2>& t, Fn_&& f) -> Tpl<P1, std::decay_t<std::invoke_result_t<Fn_, const P2&>>> {
  return {t._1, std::forward<Fn_>(f)(t._2)};
}
}  // namespace TupleExts

namespace TupleGeneratedExts {
// Calls the two-argument action f with the elements of t.
template <class P1, class P2, class Fn_>
void ua(const Tpl<P1, P2>& t, Fn_&& f) {
  std::forward<Fn_>(f)(t._1, t._2);
}
}  // namespace TupleGeneratedExts
