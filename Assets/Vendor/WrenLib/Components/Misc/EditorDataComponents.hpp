// Components that only carry editor data: nothing in the running game acts on them.
//
// ObjectCloner             settings of an editor tool that clones a template along a line.
// PrefabConnectionExposer  which template a scene object was made from.
// CommentComponent, InspectorStateExposer  no data.
#pragma once

#include <cstdint>
#include <span>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"

namespace com::quillbeam::WrenLib::Components {

class ObjectCloner : public engine::Component {
 public:
  enum class LockedAxis : std::int32_t { X = 0, Y = 1, Z = 2 };

  struct EditorData {
    engine::Handle<engine::Template> prefab;
    // Where clones start: `_sourceTransform`, or the template root's own transform when unset.
    Functional::Option<engine::Handle<engine::Transform>> sourceTransform;
  };

  engine::Handle<engine::Transform> _parent;
  engine::Handle<engine::Template> _prefab;
  engine::Handle<engine::Transform> _sourceTransform;
  LockedAxis _lockedAxis = LockedAxis::Z;

  Functional::Option<engine::Handle<engine::Transform>> parent() const;
  LockedAxis lockedAxis() const { return _lockedAxis; }
  // None without a template. Without `_sourceTransform` the source is None here: a template's root is
  // data, not a live transform, until it is instantiated.
  Functional::Option<EditorData> editorData() const;

  void fields(engine::FieldVisitor& v) override;
};

std::span<const engine::EnumEntry> enumEntries(ObjectCloner::LockedAxis);

class PrefabConnectionExposer : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> instance;
  engine::Handle<engine::SceneObject> prefab;

  // Adds the component to `instance` and fills both fields.
  static PrefabConnectionExposer& expose(engine::SceneObject& instance, engine::SceneObject& prefab);

  void fields(engine::FieldVisitor& v) override {
    v.field("instance", instance);
    v.field("prefab", prefab);
  }
};

class CommentComponent : public engine::Component {};
class InspectorStateExposer : public engine::Component {};

}  // namespace com::quillbeam::WrenLib::Components
