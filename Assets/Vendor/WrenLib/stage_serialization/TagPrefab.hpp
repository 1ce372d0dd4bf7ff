#pragma once

// A typed reference to an object template chosen in the editor. `TagPrefab<>` is the untyped base
// and holds the factory; the editor's concrete kinds are SceneObjectPrefab, TransformPrefab and
// TextPrefab (and those of later modules). An empty template gives an absent `prefab`, which is not
// checked here.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/stage_serialization/detail/ObjectText.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"

namespace com::quillbeam::WrenLib::Data {

template <class A = void>
class TagPrefab;

template <>
class TagPrefab<void> {
 public:
  virtual ~TagPrefab() = default;

  template <class A>
  static TagPrefab<A> a(engine::Handle<A> prefab) {
    return TagPrefab<A>(prefab);
  }
};

template <class A>
class TagPrefab : public TagPrefab<void> {
 public:
  TagPrefab() = default;
  explicit TagPrefab(engine::Handle<A> prefab) : _prefab(prefab) {}

  const engine::Handle<A>& prefab() const { return _prefab; }

  // The same object, or the same template (two empty ones count as the same).
  virtual bool Equals(const TagPrefab<A>& other) const { return this == &other || _prefab == other._prefab; }
  // False for an object of another kind.
  bool Equals(const TagPrefab<void>& other) const {
    if (this == &other) return true;
    const auto* typed = dynamic_cast<const TagPrefab<A>*>(&other);
    return typed != nullptr && Equals(*typed);
  }
  friend bool operator==(const TagPrefab& l, const TagPrefab& r) { return l.Equals(r); }

  // 0 for an empty or destroyed template, else the template's instance id.
  std::int32_t GetHashCode() const {
    const A* p = _prefab.get();
    if (!p) return 0;
    if constexpr (std::is_base_of_v<engine::Object, A>) {
      return p->instanceId();
    } else {
      return dynamic_cast<const engine::Object&>(*p).instanceId();
    }
  }

  // "TagPrefab(_prefab: Car (SceneObject))".
  virtual std::string ToString() const {
    return "TagPrefab(_prefab: " + stage_serialization::detail::objectText(_prefab) + ")";
  }

  void fields(engine::FieldVisitor& v) { v.field("_prefab", _prefab); }

 protected:
  engine::Handle<A> _prefab;
};

template <class A>
std::string toString(const TagPrefab<A>& p) {
  return p.ToString();
}
template <class A>
std::ostream& operator<<(std::ostream& os, const TagPrefab<A>& p) {
  return os << p.ToString();
}

class SceneObjectPrefab final : public TagPrefab<engine::SceneObject> {
 public:
  using TagPrefab::TagPrefab;
};

class TransformPrefab final : public TagPrefab<engine::Transform> {
 public:
  using TagPrefab::TagPrefab;
};

class TextPrefab final : public TagPrefab<engine::Text> {
 public:
  using TagPrefab::TagPrefab;
};

}  // namespace com::quillbeam::WrenLib::Data

template <class A>
struct std::hash<com::quillbeam::WrenLib::Data::TagPrefab<A>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Data::TagPrefab<A>& p) const noexcept {
    return static_cast<std::size_t>(p.GetHashCode());
  }
};
