#pragma once
// A scene: a named, ordered list of root scene objects. Loaded scenes are listed by the SceneManager.
// While a scene is being built (before its load finishes) its objects are not active in the hierarchy, so no
// hook runs until the whole tree and its fields are in place.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

class Engine;
class SceneManager;

class Scene final : public Object {
 public:
  ~Scene() override;

  // The path it was loaded from ("" for a scene made in code); name() is the path's last part less its
  // suffix.
  const std::string& path() const { return path_; }
  bool isLoaded() const { return loaded_; }
  Engine& engine() const { return *engine_; }

  std::size_t rootCount() const { return roots_.size(); }
  SceneObject& root(std::size_t index) const { return *roots_.at(index); }
  std::vector<SceneObject*> rootObjects() const;
  // A new root object, last among the roots.
  SceneObject& createObject(std::string name);

  // An object by path of names: "/A/B" starts at a root; "A/B" may start at any object of the scene.
  SceneObject* findObject(std::string_view path, bool includeInactive = false) const;
  // Every live component of type T in the scene, depth first, inactive objects included unless excluded.
  template <class T>
  std::vector<T*> componentsOfType(bool includeInactive = true) const {
    std::vector<T*> out;
    for (const auto& r : roots_) {
      auto part = r->getComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

  struct Key {
   private:
    friend class SceneManager;
    Key() = default;
  };
  Scene(Key, Engine& engine, std::string name, std::string path);

 private:
  friend class SceneManager;
  friend class SceneObject;
  friend class Transform;
  friend class Engine;

  // Ownership moves of root objects (parenting, survival).
  std::unique_ptr<SceneObject> takeRoot(SceneObject& object);
  void insertRoot(std::unique_ptr<SceneObject> object, std::size_t index);
  int rootIndex(const SceneObject& object) const;
  void markDead() { markDestroyed(); }

  Engine* engine_;
  std::string path_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool loaded_ = false;
};

}  // namespace engine
