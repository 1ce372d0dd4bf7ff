#pragma once
// Builds scene objects from the tree form of scene and template files.
//
// An object:
//   {"id": 1, "name": "Car", "active": true, "layer": 0, "tag": "Player",
//    "transform": {"position": [x, y, z], "rotation": [z] | [x, y, z] (degrees) | [x, y, z, w], "scale":
//    [..]}, "components": [{"type": "Rigidbody2D", "id": 2, "enabled": true, <fields>...}], "children":
//    [<object>, ...]}
// Every key is optional. "id"s (integers, unique in the file) name objects and components for {"ref": id}
// fields; a ref to an object in a component-typed field means that object's first component of the type.
// "transform" may carry a "type" (a registered Transform subclass) and an "id", and that type's fields.
//
// Building goes in three passes so that hooks see a complete tree: create every object and component, then
// fill every field (references resolve to objects made in the first pass), then activate.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/DataReport.hpp"
#include "engine/data/JsonFieldReader.hpp"

namespace engine {

class Scene;
class SceneObject;
class Component;
class Transform;

class ObjectTreeReader final : public RefResolver {
 public:
  // Generations of "children" below a root that are built; deeper ones are reported and left out, so that
  // building (which recurses) cannot run out of stack.
  static constexpr int kMaxDepth = 200;

  // `file` names the file in messages. `allowInstanceRefs` accepts {"instance": [slot, generation]}
  // references to live objects (copies of live trees only, never files).
  ObjectTreeReader(DataReport& report, std::string file, bool allowInstanceRefs = false);

  // Pass 1. Builds `object` under `parent`, or as a root of `scene`. With `guard`, the new root is kept
  // inactive until activate(), so no hook runs before the fields are in place (the scene is live).
  SceneObject* build(const nlohmann::json& object, Scene& scene, Transform* parent, bool guard);
  // Pass 2.
  void fillFields();
  // Pass 3: guarded roots take their own active flag.
  void activate();
  // Destroys every root built (after a failure).
  void destroyBuilt();

  bool resolve(const nlohmann::json& value, ObjectRefField& field, std::string& error) override;

 private:
  struct Pending {
    Component* component;
    const nlohmann::json* json;
    std::string path;
    bool isTransform;
    bool enabled;
  };
  SceneObject* buildObject(const nlohmann::json& object, Scene& scene, SceneObject* parent, bool guard,
                           const std::string& parentPath, const std::string& field, int depth);
  void registerId(const nlohmann::json& holder, Object& target, const std::string& path,
                  const std::string& field);
  void issue(const std::string& path, const std::string& field, std::string message);

  DataReport& report_;
  std::string file_;
  bool allowInstanceRefs_;
  std::map<std::int64_t, Object*> ids_;
  std::vector<Pending> pending_;
  std::vector<std::pair<SceneObject*, bool>> guarded_;
  std::vector<SceneObject*> roots_;
};

}  // namespace engine
