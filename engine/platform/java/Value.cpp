/*
 * Sorts and prints the variant that crosses the simulated Java boundary by visiting it with one
 * lambda per kind of value. javaTypeOf supplies the type name and describe the text; mismatch
 * joins both into the exception that as<T> throws. An object or proxy slot may hold a null
 * pointer, so the visitors test the pointer before they use it.
 */
#include "engine/platform/java/Value.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/java/InterfaceProxy.hpp"
#include "engine/platform/java/JavaObject.hpp"

namespace engine::java {

namespace {
// Inherits the call operator of each lambda, so ordinary overload resolution picks the branch for
// the alternative held.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
// Lets Overload{...} deduce its base types from the lambdas in the braces.
template <class... F>
Overload(F...) -> Overload<F...>;

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}
}  // namespace

// The typed lambdas win over the generic one because a non-template match is preferred. False, 0
// and empty text are therefore not null.
bool isNull(const Value& v) {
  return std::visit(Overload{[](std::nullptr_t) { return true; },
                             [](const std::shared_ptr<JavaObject>& o) { return o == nullptr; },
                             [](const std::shared_ptr<InterfaceProxy>& p) { return p == nullptr; },
                             [](const auto&) { return false; }},
                    v);
}

std::string javaTypeOf(const Value& v) {
  return std::visit(
      Overload{[](std::nullptr_t) -> std::string { return "null"; },
               [](bool) -> std::string { return "boolean"; },
               [](std::int32_t) -> std::string { return "int"; },
               [](std::int64_t) -> std::string { return "long"; },
               [](float) -> std::string { return "float"; }, [](double) -> std::string { return "double"; },
               [](const std::string&) -> std::string { return "java.lang.String"; },
               [](const std::vector<std::string>&) -> std::string { return "java.lang.String[]"; },
               [](const std::shared_ptr<JavaObject>& o) -> std::string {
                 // as<T> relies on this: it builds Value(T{}) to name the wanted type, which for
                 // objects is a null pointer.
                 if (!o) return "java.lang.Object";
                 // A released object is not asked for its class; it falls back to the base type.
                 return o->disposed() ? "java.lang.Object" : o->className();
               },
               [](const std::shared_ptr<InterfaceProxy>& p) -> std::string {
                 return p ? p->javaInterface() : "java.lang.Object";
               }},
      v);
}

std::string describe(const Value& v) {
  return std::visit(
      Overload{[](std::nullptr_t) -> std::string { return "null"; },
               [](bool b) -> std::string { return b ? "true" : "false"; },
               [](std::int32_t i) { return fmt::format("{}", i); },
               [](std::int64_t i) { return fmt::format("{}", i); },
               [](float f) { return fmt::format("{}", f); }, [](double d) { return fmt::format("{}", d); },
               [](const std::string& s) { return quoted(s); },
               [](const std::vector<std::string>& xs) {
                 std::string out = "[";
                 for (std::size_t i = 0; i < xs.size(); ++i) {
                   // The separator goes before each element but the first, so an empty vector
                   // gives [].
                   if (i) out += ", ";
                   out += quoted(xs[i]);
                 }
                 return out + "]";
               },
               [](const std::shared_ptr<JavaObject>& o) -> std::string {
                 if (!o) return "null";
                 return o->disposed() ? "<released>" : o->className();
               },
               [](const std::shared_ptr<InterfaceProxy>& p) -> std::string {
                 return p ? "proxy(" + p->javaInterface() + ")" : "null";
               }},
      v);
}

std::vector<std::string> describeAll(const Args& args) {
  std::vector<std::string> out;
  out.reserve(args.size());
  for (const auto& a : args) out.push_back(describe(a));
  return out;
}

namespace value_detail {
// Reading an int32 3 as std::string throws "Java value 3 is a int, not a java.lang.String".
void mismatch(const Value& v, std::string_view wanted) {
  throw std::invalid_argument(
      fmt::format("Java value {} is a {}, not a {}", describe(v), javaTypeOf(v), wanted));
}
}  // namespace value_detail

// Only the nullptr alternative gives nullopt; a null object or proxy pointer reaches
// as<std::string> and throws.
std::optional<std::string> asOptString(const Value& v) {
  if (std::holds_alternative<std::nullptr_t>(v)) return std::nullopt;
  return as<std::string>(v);
}

}  // namespace engine::java
