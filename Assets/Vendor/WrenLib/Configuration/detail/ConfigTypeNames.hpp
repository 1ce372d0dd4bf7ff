/*
 * Picks the display name of a config value type at compile time. configTypeName strips the type
 * and asks a trait in detail, where listed types have fixed short names and any other type falls
 * back to its full type name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

namespace com::quillbeam::WrenLib::Configuration {

namespace detail {
template <class A>
struct ConfigTypeNameOf {
  static std::string get() { return Functional::typeFullName<A>(); }
};
#define WREN_CONFIG_TYPE_NAME(T, N)        \
  template <>                              \
  struct ConfigTypeNameOf<T> {             \
    static std::string get() { return N; } \
  };
WREN_CONFIG_TYPE_NAME(ConfigNode, "object")
WREN_CONFIG_TYPE_NAME(ConfigMapPtr, "map")
WREN_CONFIG_TYPE_NAME(ConfigListPtr, "list")
WREN_CONFIG_TYPE_NAME(std::string, "string")
WREN_CONFIG_TYPE_NAME(std::int32_t, "int32")
WREN_CONFIG_TYPE_NAME(std::uint32_t, "uint32")
WREN_CONFIG_TYPE_NAME(std::int64_t, "int64")
WREN_CONFIG_TYPE_NAME(std::uint64_t, "uint64")
WREN_CONFIG_TYPE_NAME(std::uint16_t, "uint16")
WREN_CONFIG_TYPE_NAME(std::uint8_t, "byte")
WREN_CONFIG_TYPE_NAME(float, "float32")
WREN_CONFIG_TYPE_NAME(double, "float64")
WREN_CONFIG_TYPE_NAME(bool, "bool")
WREN_CONFIG_TYPE_NAME(system::DateTime, "DateTime")
#undef WREN_CONFIG_TYPE_NAME
}  // namespace detail

template <class A>
std::string configTypeName() {
  // The trait matches exact types, so const std::string& has to lose its const and reference here,
  // or it would miss "string" and get the fallback name.
  return detail::ConfigTypeNameOf<std::remove_cvref_t<A>>::get();
}

}  // namespace com::quillbeam::WrenLib::Configuration
