#pragma once
// Loaded scenes, the active scene, and loading and unloading.
//
// The manager knows scenes by "scene sources": a path and a builder that creates the scene's objects. Sources
// are registered in code (tests), or found by resolvers (the data module resolves scene files of its data
// tree). A scene is found by its path or by its name (the path's last part without its suffix).
//
// Single mode unloads every loaded scene but the survivors scene, then loads; additive mode only adds. An
// asynchronous load finishes over frames at the end of the frame: the first end of frame builds the objects
// (progress 0.9), the next one activates them (awake and onEnable run) and completes the operation.
// Objects marked to survive scene loads live in a scene of their own that is never unloaded.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

class Engine;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

struct SceneSource {
  std::string path;
  SceneBuilder build;
};

// Answers the source for a name or path, or nothing when it does not know it.
using SceneResolver = std::function<std::optional<SceneSource>(std::string_view nameOrPath)>;

// A scene that is neither registered nor found by a resolver, or whose builder failed.
class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneLoadOperation final : public AsyncOperation {
 public:
  SceneLoadOperation(std::string nameOrPath, LoadSceneMode mode)
      : nameOrPath_(std::move(nameOrPath)), mode_(mode) {}
  const std::string& nameOrPath() const { return nameOrPath_; }
  LoadSceneMode mode() const { return mode_; }
  // The scene once built (nullptr before, after a failure, or once it is unloaded).
  Scene* scene() const { return scene_.get(); }
  // While false, a built scene waits at progress 0.9 without being activated.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string nameOrPath_;
  LoadSceneMode mode_;
  Handle<Scene> scene_;
  std::optional<SceneSource> source_;
  bool built_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Sources.
  void registerScene(std::string path, SceneBuilder builder);
  int addResolver(SceneResolver resolver);
  void removeResolver(int token);
  std::optional<SceneSource> resolve(std::string_view nameOrPath) const;
  bool canLoad(std::string_view nameOrPath) const { return resolve(nameOrPath).has_value(); }
  // "Levels/Desert.stage" -> "Desert".
  static std::string sceneNameOf(std::string_view path);

  // A new, empty, loaded scene (made the active scene when there is none).
  Scene& createScene(std::string name);
  // Loads at once. Throws SceneLoadError (after logging it) for an unknown scene or a failing builder.
  Scene& loadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads over the next frames. An unknown scene gives an operation that is already done and failed (logged).
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view nameOrPath,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads at once: its objects are destroyed (onDisable, onDestroy). The survivors scene is never unloaded.
  bool unloadScene(Scene& scene);
  // Unloads at the end of this frame; the operation completes then. Fails for scenes that are not loaded.
  std::shared_ptr<AsyncOperation> unloadSceneAsync(Scene& scene);
  std::shared_ptr<AsyncOperation> unloadSceneAsync(std::string_view nameOrPath);

  // The scene new objects go to; nullptr when no scene is loaded.
  Scene* activeScene() const { return active_.get(); }
  // Only a loaded scene can be active.
  bool setActiveScene(Scene& scene);

  // Loaded scenes in load order, the survivors scene excluded.
  std::size_t sceneCount() const { return scenes_.size(); }
  Scene& sceneAt(std::size_t index) const { return *scenes_.at(index); }
  // A loaded scene by name or path (the survivors scene included), or nullptr.
  Scene* findScene(std::string_view nameOrPath) const;
  // The scene of objects that survive scene loads; made on first use.
  Scene& survivorsScene();
  bool isSurvivorsScene(const Scene& scene) const { return survivors_ && survivors_.get() == &scene; }

  // An object by path in the loaded scenes (see Scene::findObject), the survivors scene last.
  SceneObject* findObject(std::string_view path, bool includeInactive = false) const;
  // Every live component of type T in the loaded scenes, inactive objects included.
  template <class T>
  std::vector<T*> findComponentsOfType(bool includeInactive = true) const {
    std::vector<T*> out;
    forEachLoaded([&](Scene& s) {
      auto part = s.componentsOfType<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    });
    return out;
  }

  // Notices; each returns a token for removal.
  int onSceneLoaded(std::function<void(Scene&, LoadSceneMode)> f);
  int onSceneUnloaded(std::function<void(Scene&)> f);
  void removeListener(int token);

  // Engine internals: advances asynchronous loads and unloads (end of frame); unloads everything (shutdown).
  void advance();
  void unloadAll();

 private:
  void forEachLoaded(const std::function<void(Scene&)>& f) const;
  Scene& newScene(std::string name, std::string path);
  // Builds a scene from its source (not yet loaded); throws SceneLoadError when the builder throws.
  Scene& build(const SceneSource& source);
  void activate(Scene& scene, LoadSceneMode mode);
  void unloadForSingle(const Scene* keep);
  void destroyScene(Scene& scene);
  void fireLoaded(Scene& scene, LoadSceneMode mode);

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> scenes_;   // loaded
  std::vector<std::unique_ptr<Scene>> pending_;  // built, awaiting activation
  std::unique_ptr<Scene> survivors_;
  Handle<Scene> active_;
  std::vector<SceneSource> registered_;
  std::vector<std::pair<int, SceneResolver>> resolvers_;
  std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
  std::vector<std::pair<Handle<Scene>, std::shared_ptr<AsyncOperation>>> unloads_;
  std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> loadedListeners_;
  std::vector<std::pair<int, std::function<void(Scene&)>>> unloadedListeners_;
  int nextToken_ = 1;
};

}  // namespace engine
