#pragma once
// PrivateConstructor: makes objects through constructors their type keeps to itself, picked at run time by
// the arguments given. A type opens its constructors in one of two ways:
//
//   class Token {
//     friend class reflection::PrivateConstructor;
//     using NonPublicConstructors = reflection::Constructors<Token(int), Token(std::string, int)>;
//     explicit Token(int id);
//     Token(std::string name, int id);
//   };
//
// or, for a type that cannot name this class a friend, a creator registered once at start-up:
//
//   PrivateConstructor::registerCreator<Handle, void*>([](void* raw) { return Handle::wrap(raw); });
//
//   auto make = PrivateConstructor::creator<Token>();
//   Token t = make({std::any(std::string("a")), std::any(3)});
//
// An argument matches a parameter only when it holds exactly the parameter's type (without const and
// reference). No matching constructor throws std::invalid_argument naming the type and the argument types.

#include <any>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

namespace com::quillbeam::WrenLib::reflection {

// The constructors a type opens to PrivateConstructor, as signatures `T(P...)`.
template <class... Signatures>
struct Constructors {};

class PrivateConstructor {
 public:
  using Arguments = std::vector<std::any>;

  // A function from an argument array to a new A, made by the constructor of A whose parameters match.
  template <class A>
  static std::function<A(const Arguments&)> creator() {
    std::vector<Candidate<A>> candidates;
    if constexpr (requires { typename A::NonPublicConstructors; }) {
      addListed<A>(candidates, typename A::NonPublicConstructors{});
    }
    for (const auto& c : registered<A>()) candidates.push_back(c);
    return [candidates = std::move(candidates)](const Arguments& args) -> A {
      for (const auto& c : candidates) {
        if (matches(c.parameters, args)) return c.make(args);
      }
      fail<A>(args);
    };
  }

  // Adds a creator for A taking P...; it joins those of the creators asked for afterwards.
  template <class A, class... P>
  static void registerCreator(std::function<A(P...)> make) {
    registered<A>().push_back(
        {{std::type_index(typeid(std::decay_t<P>))...}, [make = std::move(make)](const Arguments& args) -> A {
           return call(make, args, std::index_sequence_for<P...>{});
         }});
  }

 private:
  template <class A>
  struct Candidate {
    std::vector<std::type_index> parameters;
    std::function<A(const Arguments&)> make;
  };

  template <class A>
  static std::vector<Candidate<A>>& registered() {
    static std::vector<Candidate<A>> creators;
    return creators;
  }

  template <class A, class... Signatures>
  static void addListed(std::vector<Candidate<A>>& out, Constructors<Signatures...>) {
    (addOne<A>(out, static_cast<Signatures*>(nullptr)), ...);
  }

  template <class A, class R, class... P>
  static void addOne(std::vector<Candidate<A>>& out, R (*)(P...)) {
    static_assert(std::is_same_v<R, A>, "a listed constructor makes the type that lists it");
    out.push_back({{std::type_index(typeid(std::decay_t<P>))...}, [](const Arguments& args) -> A {
                     return construct<A, P...>(args, std::index_sequence_for<P...>{});
                   }});
  }

  template <class A, class... P, std::size_t... I>
  static A construct(const Arguments& args, std::index_sequence<I...>) {
    return A(std::any_cast<const std::decay_t<P>&>(args[I])...);
  }

  template <class F, std::size_t... I>
  static auto call(const F& make, const Arguments& args, std::index_sequence<I...>) {
    return make(std::any_cast<const std::decay_t<typename ArgOf<F, I>::type>&>(args[I])...);
  }

  template <class F, std::size_t I>
  struct ArgOf;
  template <class R, class... P, std::size_t I>
  struct ArgOf<std::function<R(P...)>, I> {
    using type = std::tuple_element_t<I, std::tuple<P...>>;
  };

  static bool matches(const std::vector<std::type_index>& parameters, const Arguments& args) {
    if (parameters.size() != args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (std::type_index(args[i].type()) != parameters[i]) return false;
    }
    return true;
  }

  template <class A>
  [[noreturn]] static void fail(const Arguments& args) {
    std::string types;
    for (const auto& a : args) {
      if (!types.empty()) types += ", ";
      types += a.has_value() ? Functional::type_name_detail::demangle(a.type()) : "(empty)";
    }
    throw std::invalid_argument("Type " + Functional::type_name_detail::demangle(typeid(A)) +
                                " does not have a non public constructor taking (" + types + ")!");
  }
};

}  // namespace com::quillbeam::WrenLib::reflection
