#pragma once
// Whether the data files store a field, told by the field's access and its serialize markers (stated in the
// declaring type's `markers`, see ReflectionUtils.hpp):
// - a public field is stored unless it carries NonSerialized;
// - a private or protected field only when it carries SerializeField;
// - any other field (internal to the module) never.
// Only the field's own markers count: a base's marker on a field of the same name does not.

#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Utilities/ReflectionUtils.hpp"

namespace com::quillbeam::WrenLib::Extensions {

// A public field that the data files must not store.
struct NonSerialized : Utilities::Attribute {};
// A private or protected field that the data files store all the same.
struct SerializeField : Utilities::Attribute {};

enum class FieldAccess { Public, Protected, Private, Internal };

// A field as the serializer sees it: the member (with its markers) and how it is declared.
struct FieldInfo {
  Utilities::Member member;
  FieldAccess access = FieldAccess::Public;

  template <class T>
  static FieldInfo of(std::string name, FieldAccess access) {
    return {Utilities::Member::of<T>(std::move(name)), access};
  }
};

namespace FieldInfoExts {

inline bool isSerializable(const FieldInfo& field) {
  using Utilities::ReflectionUtils::hasAttribute;
  switch (field.access) {
    case FieldAccess::Public:
      return !hasAttribute<NonSerialized>(field.member);
    case FieldAccess::Protected:
    case FieldAccess::Private:
      return hasAttribute<SerializeField>(field.member);
    case FieldAccess::Internal:
      return false;
  }
  return false;
}

}  // namespace FieldInfoExts

}  // namespace com::quillbeam::WrenLib::Extensions
