#pragma once

// Texts and absence tests of editor-set engine references.

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <typeinfo>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::stage_serialization::detail {

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<engine::Handle<T>> : std::true_type {};
template <class T>
inline constexpr bool isHandle = IsHandle<std::remove_cvref_t<T>>::value;

// "name (Type)" of a live object, "null" for an empty or destroyed one.
template <class T>
std::string objectText(const engine::Handle<T>& h) {
  const T* o = h.get();
  if (!o) return "null";
  const engine::Object* obj;
  if constexpr (std::is_base_of_v<engine::Object, T>) {
    obj = o;
  } else {
    obj = dynamic_cast<const engine::Object*>(o);
  }
  return fmt::format("{0} ({1})", obj->name(), Functional::runtimeTypeName(typeid(*obj)));
}

// The text of an editor-set value: engine references as objectText, others as their value text.
template <class A>
std::string valueText(const A& a) {
  if constexpr (isHandle<A>) {
    return objectText(a);
  } else {
    return Functional::text(a);
  }
}

// True for a reference to no object (empty, or the object destroyed); values are never absent.
template <class A>
bool isAbsent(const A& a) {
  if constexpr (isHandle<A>) {
    return !a.alive();
  } else {
    (void)a;
    return false;
  }
}

}  // namespace com::quillbeam::WrenLib::stage_serialization::detail
