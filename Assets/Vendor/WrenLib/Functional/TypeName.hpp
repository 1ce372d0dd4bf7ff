// TypeName: readable names of C++ types for messages and texts ("int", "string", "Option<int>").
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace com::quillbeam::WrenLib::Functional {

namespace type_name_detail {
// The demangled name of a type_info, with the standard library's noise removed
// (std::__cxx11::basic_string<char, ...> becomes std::string).
std::string demangle(const std::type_info& info);
// The name without namespaces (also inside template arguments).
std::string simpleName(std::string_view fullName);
}  // namespace type_name_detail

// The full name of T, namespaces included.
template <class T>
std::string typeFullName() {
  return type_name_detail::demangle(typeid(T));
}

// The simple name of T (no namespaces), as messages name types.
template <class T>
std::string typeName() {
  return type_name_detail::simpleName(typeFullName<T>());
}

// The simple name of the dynamic type of a polymorphic object.
std::string runtimeTypeName(const std::type_info& info);

}  // namespace com::quillbeam::WrenLib::Functional
