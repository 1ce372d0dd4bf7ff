// Fn and Act: the function types of the library. Fn<P1, ..., R> takes P1.. and returns R (the last
// type argument); Act<P1, ...> takes its arguments and returns nothing. Callables have no equality:
// code that must remove a callback it registered keeps a token for it instead.
#pragma once

#include <functional>

namespace fn_detail {
template <class... Ts>
struct FnSig;
template <class R>
struct FnSig<R> {
  using type = std::function<R()>;
};
template <class P1, class R>
struct FnSig<P1, R> {
  using type = std::function<R(P1)>;
};
template <class P1, class P2, class R>
struct FnSig<P1, P2, R> {
  using type = std::function<R(P1, P2)>;
};
template <class P1, class P2, class P3, class R>
struct FnSig<P1, P2, P3, R> {
  using type = std::function<R(P1, P2, P3)>;
};
template <class P1, class P2, class P3, class P4, class R>
struct FnSig<P1, P2, P3, P4, R> {
  using type = std::function<R(P1, P2, P3, P4)>;
};
}  // namespace fn_detail

// A function of zero to four arguments; the last type argument is the result.
template <class... Ts>
using Fn = typename fn_detail::FnSig<Ts...>::type;

// An action of its arguments (Act<> is the plain action without arguments).
template <class... Ps>
using Act = std::function<void(Ps...)>;
