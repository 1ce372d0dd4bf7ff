/*
 * Holds the accessors, field lists and registration of small data components. ObjectCloner turns
 * handles that may be unset into options, so callers test for a value instead of checking handles,
 * and PrefabConnectionExposer records which prefab an instance belongs to.
 */
#include "Assets/Vendor/WrenLib/Components/Misc/EditorDataComponents.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
constexpr engine::EnumEntry kLockedAxes[] = {{"X", 0}, {"Y", 1}, {"Z", 2}};
}

std::span<const engine::EnumEntry> enumEntries(ObjectCloner::LockedAxis) {
  return kLockedAxes;
}

Functional::Option<engine::Handle<engine::Transform>> ObjectCloner::parent() const {
  if (!_parent) return {};
  return Functional::Option<engine::Handle<engine::Transform>>(_parent);
}

Functional::Option<ObjectCloner::EditorData> ObjectCloner::editorData() const {
  // The prefab decides: without it there is no data, even when a source transform is set. With it,
  // a missing source transform just leaves that option empty.
  if (!_prefab) return {};
  EditorData d{_prefab, {}};
  if (_sourceTransform)
    d.sourceTransform = Functional::Option<engine::Handle<engine::Transform>>(_sourceTransform);
  return Functional::Option<EditorData>(d);
}

void ObjectCloner::fields(engine::FieldVisitor& v) {
  v.field("_parent", _parent);
  v.field("_prefab", _prefab);
  v.field("_sourceTransform", _sourceTransform);
  v.field("_lockedAxis", _lockedAxis, kLockedAxes);
}

// Adds a component without looking for an existing one, so call it once per instance.
PrefabConnectionExposer& PrefabConnectionExposer::expose(engine::SceneObject& instance,
                                                         engine::SceneObject& prefab) {
  auto& c = instance.addComponent<PrefabConnectionExposer>();
  c.instance = engine::Handle<engine::SceneObject>(instance);
  c.prefab = engine::Handle<engine::SceneObject>(prefab);
  return c;
}

ENGINE_COMPONENT(ObjectCloner);
ENGINE_COMPONENT(PrefabConnectionExposer);
ENGINE_COMPONENT(CommentComponent);
ENGINE_COMPONENT(InspectorStateExposer);

}  // namespace com::quillbeam::WrenLib::Components
