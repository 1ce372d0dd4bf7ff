#pragma once

// A node of a parsed configuration tree: a map from text keys to nodes, a list of nodes, a text, a
// number of one of the integer or float kinds, a bool, a date-time, or no value. Maps and lists
// are shared and never changed, so nodes copy cheaply.
//
// Map entries are kept in key order, so texts of a map read the same on every run.

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace com::quillbeam::WrenLib::Configuration {

class ConfigNode;
using ConfigMap = std::map<std::string, ConfigNode, std::less<>>;
using ConfigList = std::vector<ConfigNode>;
using ConfigMapPtr = std::shared_ptr<const ConfigMap>;
using ConfigListPtr = std::shared_ptr<const ConfigList>;

class ConfigNode final {
 public:
  // The kinds, in the order of the variant's alternatives.
  enum class Kind : std::uint8_t {
    None,
    Map,
    List,
    Text,
    Int32,
    UInt32,
    Int64,
    UInt64,
    UInt16,
    Float,
    Double,
    Bool,
    DateTime
  };
  using Value =
      std::variant<std::monostate, ConfigMapPtr, ConfigListPtr, std::string, std::int32_t, std::uint32_t,
                   std::int64_t, std::uint64_t, std::uint16_t, float, double, bool, system::DateTime>;

  // No value.
  ConfigNode() = default;
  ConfigNode(ConfigMap map);    // NOLINT: a tree reads as nested literals
  ConfigNode(ConfigList list);  // NOLINT
  ConfigNode(ConfigMapPtr map);
  ConfigNode(ConfigListPtr list);
  ConfigNode(std::string text);                  // NOLINT
  ConfigNode(const char* text);                  // NOLINT
  ConfigNode(std::int32_t v) : _value(v) {}      // NOLINT
  ConfigNode(std::uint32_t v) : _value(v) {}     // NOLINT
  ConfigNode(std::int64_t v) : _value(v) {}      // NOLINT
  ConfigNode(std::uint64_t v) : _value(v) {}     // NOLINT
  ConfigNode(std::uint16_t v) : _value(v) {}     // NOLINT
  ConfigNode(float v) : _value(v) {}             // NOLINT
  ConfigNode(double v) : _value(v) {}            // NOLINT
  ConfigNode(bool v) : _value(v) {}              // NOLINT
  ConfigNode(system::DateTime v) : _value(v) {}  // NOLINT

  Kind kind() const { return static_cast<Kind>(_value.index()); }
  bool isNone() const { return kind() == Kind::None; }
  const Value& value() const { return _value; }

  // The held value when it is of exactly that C++ type, else null.
  template <class T>
  const T* as() const {
    return std::get_if<T>(&_value);
  }

  // The name of the node's kind, as "actual-type" of errors reports it ("null" for no value).
  const char* typeName() const;

  friend bool operator==(const ConfigNode& a, const ConfigNode& b);

 private:
  Value _value;
};

// The node's own text: a text as it stands, numbers and bools by their text, a list as "[a, b]",
// a map as "[[key, value], ...]", "null" for no value.
std::string toString(const ConfigNode& node);
std::string toString(const ConfigMap& map);
std::ostream& operator<<(std::ostream& o, const ConfigNode& node);

// The debug text: a text in single quotes, a list or map as its listing one entry per line
// ("List[\n  1,\n  'a'\n]", "Dictionary[\n  [b, 5]\n]"), "null" for no value, anything else its
// own text.
std::string asDebugString(const ConfigNode& node);
std::string asDebugString(const ConfigMap& map);

// The names that errors give the types parsers produce; a type without one of its own is named by
// its C++ name.
template <class A>
std::string configTypeName();

}  // namespace com::quillbeam::WrenLib::Configuration

#include "Assets/Vendor/WrenLib/Configuration/detail/ConfigTypeNames.hpp"
