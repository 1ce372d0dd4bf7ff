#pragma once
// CastBuilder: a checked down-cast, started by AnyExts::cast(value) and finished by .to<To>().

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

namespace com::quillbeam::WrenLib::Extensions {

// A value was not of the type it was cast to.
class InvalidCastException : public std::logic_error {
 public:
  explicit InvalidCastException(const std::string& message) : std::logic_error(message) {}
};

namespace cast_detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace cast_detail

template <class From>
struct CastBuilder {
  From from;

  // The value seen as `To` (a std::shared_ptr<Derived> for a shared pointer, or the value itself
  // when it already is a `To`); anything else throws InvalidCastException with errorMsg. An absent
  // (null) pointer has no run-time type and is refused as well.
  template <class To>
  To to() const {
    if constexpr (std::is_same_v<From, To>) {
      return from;
    } else if constexpr (cast_detail::IsSharedPtr<From>::value && cast_detail::IsSharedPtr<To>::value) {
      if (auto cast = std::dynamic_pointer_cast<typename To::element_type>(from)) return cast;
      throw InvalidCastException(errorMsg<To>());
    } else {
      throw InvalidCastException(errorMsg<To>());
    }
  }

  // "Can't cast <run-time type of from> to <To>".
  template <class To>
  std::string errorMsg() const {
    return fmt::format("Can't cast {0} to {1}", runtimeName(), Functional::typeName<To>());
  }

 private:
  std::string runtimeName() const {
    if constexpr (cast_detail::IsSharedPtr<From>::value) {
      if (!from) return "null";
      if constexpr (std::is_polymorphic_v<typename From::element_type>) {
        return Functional::runtimeTypeName(typeid(*from));
      } else {
        return Functional::typeName<typename From::element_type>();
      }
    } else if constexpr (std::is_polymorphic_v<From>) {
      return Functional::runtimeTypeName(typeid(from));
    } else {
      return Functional::typeName<From>();
    }
  }
};

}  // namespace com::quillbeam::WrenLib::Extensions
