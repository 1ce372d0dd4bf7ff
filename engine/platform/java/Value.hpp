#pragma once
// The values that cross the simulated Java boundary, converted by their C++ type as the interop converts
// them: text is java.lang.String, int32 is int, int64 is long, bool is boolean, a text vector is String[],
// an object handle is its Java object, a proxy is the Java side of a native interface implementation,
// and nullptr is Java null.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::java {

class JavaObject;
class InterfaceProxy;

using Value =
    std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, double, std::string,
                 std::vector<std::string>, std::shared_ptr<JavaObject>, std::shared_ptr<InterfaceProxy>>;
using Args = std::vector<Value>;

// Java null: also an object or proxy slot holding no pointer.
bool isNull(const Value& v);

// The Java type of the value as messages name it ("int", "java.lang.String", "null", an object's class).
std::string javaTypeOf(const Value& v);

// The value as the call log writes it: null, true, 3, "text", ["a", "b"], the object's class name, or
// proxy(interface).
std::string describe(const Value& v);
std::vector<std::string> describeAll(const Args& args);

namespace value_detail {
[[noreturn]] void mismatch(const Value& v, std::string_view wanted);
}

// The value as T. A mismatched type is a std::invalid_argument naming both types; Java null reads as a
// null object or proxy pointer, and fails for every other T. A Java int widens to int64 and double.
template <class T>
T as(const Value& v) {
  if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>> ||
                std::is_same_v<T, std::shared_ptr<InterfaceProxy>>) {
    if (std::holds_alternative<std::nullptr_t>(v)) return nullptr;
  }
  if constexpr (std::is_same_v<T, std::int64_t>) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  }
  if constexpr (std::is_same_v<T, double>) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  }
  if (auto* t = std::get_if<T>(&v)) return *t;
  value_detail::mismatch(v, javaTypeOf(Value(T{})));
}

// A text that may be Java null.
std::optional<std::string> asOptString(const Value& v);

}  // namespace engine::java
