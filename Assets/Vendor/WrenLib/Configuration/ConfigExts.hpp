#pragma once

// Parser combinators. Each answers a new parser and passes the path on unchanged. Exceptions thrown
// by the functions given to `map` and `flatMap` are not caught; those given to `flatMapTry` become
// errors. `and` and `or` are operator words in C++, hence `and_` and `or_`.

#include <exception>
#include <type_traits>
#include <utility>

#include "Assets/Vendor/WrenLib/Configuration/Config.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"

namespace com::quillbeam::WrenLib::Configuration::ConfigExts {

namespace detail {
template <class F, class A>
constexpr bool takesPath = std::is_invocable_v<F, const ConfigPath&, const A&>;

template <class A, class F>
decltype(auto) call(F& f, const ConfigPath& path, const A& a) {
  if constexpr (takesPath<F, A>) {
    return f(path, a);
  } else {
    return f(a);
  }
}

template <class A, class F>
using ResultOf = std::decay_t<decltype(call<A>(std::declval<F&>(), std::declval<const ConfigPath&>(),
                                               std::declval<const A&>()))>;

template <class T>
struct IsEither : std::false_type {};
template <class L, class R>
struct IsEither<Functional::Either<L, R>> : std::true_type {};
}  // namespace detail

// A value is mapped by f, (path, value) -> C or value -> C; an error passes through.
template <class A, class F>
auto map(ConfigParser<A> aParser, F f) {
  using C = detail::ResultOf<A, F>;
  return ConfigParser<C>([aParser = std::move(aParser), f = std::move(f)](
                             const ConfigPath& path, const ConfigNode& node) mutable -> Config::Result<C> {
    auto a = aParser(path, node);
    if (a.isLeft()) return Config::Result<C>::Left(a.leftOrThrow());
    return Config::Result<C>::Right(detail::call<A>(f, path, a.rightOrThrow()));
  });
}

// f gives Option<C> ((path, value) or value): nothing is the WRONG_TYPE error for C whose node is
// the value f refused. Or f gives Either<ConfigLookupError, C> from (path, value): its result.
template <class A, class F>
auto flatMap(ConfigParser<A> aParser, F f) {
  using FR = detail::ResultOf<A, F>;
  if constexpr (detail::IsEither<FR>::value) {
    using C = std::decay_t<decltype(std::declval<FR>().rightOrThrow())>;
    return ConfigParser<C>([aParser = std::move(aParser), f = std::move(f)](
                               const ConfigPath& path, const ConfigNode& node) mutable -> Config::Result<C> {
      auto a = aParser(path, node);
      if (a.isLeft()) return Config::Result<C>::Left(a.leftOrThrow());
      return detail::call<A>(f, path, a.rightOrThrow());
    });
  } else {
    using C = typename FR::value_type;
    return ConfigParser<C>([aParser = std::move(aParser), f = std::move(f)](
                               const ConfigPath& path, const ConfigNode& node) mutable -> Config::Result<C> {
      auto a = aParser(path, node);
      if (a.isLeft()) return Config::Result<C>::Left(a.leftOrThrow());
      const A& value = a.rightOrThrow();
      auto c = detail::call<A>(f, path, value);
      if (c.isNone()) return Config::parseErrorEFor<C>(path, value);
      return Config::Result<C>::Right(std::move(c).get());
    });
  }
}

// The value of f(path, value); a ConfigFetchException thrown by f gives its own error, any other
// exception an EXCEPTION error holding it.
template <class A, class F>
auto flatMapTry(ConfigParser<A> aParser, F f) {
  using C = std::decay_t<std::invoke_result_t<F&, const ConfigPath&, const A&>>;
  return ConfigParser<C>([aParser = std::move(aParser), f = std::move(f)](
                             const ConfigPath& path, const ConfigNode& node) mutable -> Config::Result<C> {
    auto a = aParser(path, node);
    if (a.isLeft()) return Config::Result<C>::Left(a.leftOrThrow());
    try {
      return Config::Result<C>::Right(f(path, a.rightOrThrow()));
    } catch (const ConfigFetchException& e) {
      return Config::Result<C>::Left(e.error);
    } catch (...) {
      return Config::Result<C>::Left(ConfigLookupError::fromException(std::current_exception()));
    }
  });
}

// a1's value, else a2's result on the same node (a1's error is dropped unread).
template <class A>
ConfigParser<A> or_(ConfigParser<A> a1, ConfigParser<A> a2) {
  return [a1 = std::move(a1), a2 = std::move(a2)](const ConfigPath& path, const ConfigNode& node) {
    auto r = a1(path, node);
    if (r.isRight()) return r;
    return a2(path, node);
  };
}

// Both parsers on the same node, a1p first; the first error, or both values as a pair.
template <class A1, class A2>
ConfigParser<Tpl<A1, A2>> and_(ConfigParser<A1> a1p, ConfigParser<A2> a2p) {
  return [a1p = std::move(a1p), a2p = std::move(a2p)](const ConfigPath& path,
                                                      const ConfigNode& node) -> Config::Result<Tpl<A1, A2>> {
    auto r1 = a1p(path, node);
    if (r1.isLeft()) return Config::Result<Tpl<A1, A2>>::Left(r1.leftOrThrow());
    auto r2 = a2p(path, node);
    if (r2.isLeft()) return Config::Result<Tpl<A1, A2>>::Left(r2.leftOrThrow());
    return Config::Result<Tpl<A1, A2>>::Right(Tpl<A1, A2>{r1.rightOrThrow(), r2.rightOrThrow()});
  };
}

}  // namespace com::quillbeam::WrenLib::Configuration::ConfigExts
