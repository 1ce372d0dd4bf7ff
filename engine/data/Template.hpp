#pragma once
// An object tree kept as data, and instantiation: building a copy of a tree in a scene.
//
// Instantiating clones the tree; every reference inside it ({"ref": id} in a template file, or a Handle to an
// object or component of the original tree) points to the copy; references outside it (assets, other objects
// of the scene) stay as they are. The copy's hooks (awake, onEnable) run once its whole tree and fields are
// in place. A template that fails to build logs its problems and gives nullptr; nothing of it stays.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataReport.hpp"

namespace engine {

class Scene;

class Template final : public Object {
 public:
  // `root` is one object of the tree form; `file` names it in messages.
  Template(std::string name, std::string file, nlohmann::json root);

  const std::string& file() const { return file_; }
  const nlohmann::json& root() const { return root_; }

  // A new copy under `parent` (keeping its local placement), or as a root of `scene`.
  SceneObject* instantiate(Transform& parent) const;
  SceneObject* instantiate(Scene& scene) const;
  // As above, with the problems in `report` instead of the log.
  SceneObject* instantiate(Scene& scene, Transform* parent, DataReport& report) const;

 private:
  std::string file_;
  nlohmann::json root_;
};

// A copy of a live object tree, under `parent` or (when null) as a root of the original's scene.
SceneObject* instantiate(SceneObject& original, Transform* parent = nullptr);
// A copy of the component's object tree; answers the copy's counterpart of `original`.
template <class T>
requires std::is_base_of_v<Component, T> T* instantiate(T& original, Transform* parent = nullptr) {
  SceneObject& object = original.sceneObject();
  std::size_t index = 0;
  while (index < object.componentCount() && &object.componentAt(index) != &original) ++index;
  SceneObject* copy = instantiate(object, parent);
  if (copy == nullptr || index >= copy->componentCount()) return nullptr;
  return dynamic_cast<T*>(&copy->componentAt(index));
}

// The tree form of a live object tree (ids for the objects and components inside it), as instantiate copies
// it and as tests write it. References outside the tree become {"asset": path} for file assets, else null.
nlohmann::json writeObjectTree(SceneObject& root);

}  // namespace engine
