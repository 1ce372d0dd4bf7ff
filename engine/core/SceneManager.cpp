/*
 * Loads, tracks and unloads scenes. A name is resolved to a source, build fills a new scene held
 * in pending_, and activate moves it to scenes_, switches its objects on and tells the listeners.
 * loadScene does all this in one call, while the async calls only queue an operation that advance
 * carries out later. Every scene leaves through destroyScene, which empties it, takes it off its
 * list and passes ownership to the engine's graveyard. The scene of surviving objects is held
 * apart in survivors_.
 */
#include "engine/core/SceneManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/detail/EngineInternal.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {
// The progress a load reports once its scene is built and waits for activation.
constexpr float kBuiltProgress = 0.9f;

// Only a dot after the last slash starts a suffix: "maps.v2/cave" stays whole, while
// "maps/cave.scene" becomes "maps/cave".
std::string_view withoutSuffix(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash))
    return path.substr(0, dot);
  return path;
}

// A path names a scene by itself, less its suffix, by its file name, or by the file name less its suffix.
bool pathMatches(std::string_view path, std::string_view nameOrPath) {
  // A scene made in code has an empty path; without this test an empty query would match it.
  if (path.empty() || nameOrPath.empty()) return false;
  if (path == nameOrPath || withoutSuffix(path) == nameOrPath) return true;
  const auto slash = path.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return file == nameOrPath || withoutSuffix(file) == nameOrPath;
}

bool names(const Scene& s, std::string_view nameOrPath) {
  return s.name() == nameOrPath || pathMatches(s.path(), nameOrPath);
}
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() = default;

std::string SceneManager::sceneNameOf(std::string_view path) {
  const auto slash = path.rfind('/');
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(withoutSuffix(last));
}

void SceneManager::registerScene(std::string path, SceneBuilder builder) {
  // Registering a path again swaps the builder but keeps its place in the list, which decides
  // between several loose matches in resolve.
  for (auto& s : registered_) {
    if (s.path == path) {
      s.build = std::move(builder);
      return;
    }
  }
  registered_.push_back({std::move(path), std::move(builder)});
}

int SceneManager::addResolver(SceneResolver resolver) {
  // Resolvers and both kinds of listener draw from one counter, so a token belongs to a single
  // entry and removeListener can search both lists with it.
  const int token = nextToken_++;
  resolvers_.emplace_back(token, std::move(resolver));
  return token;
}

void SceneManager::removeResolver(int token) {
  std::erase_if(resolvers_, [token](const auto& p) { return p.first == token; });
}

std::optional<SceneSource> SceneManager::resolve(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return std::nullopt;
  // Exact paths get a pass of their own before loose matches. With "maps/cave.scene" registered
  // first and "cave" second, the name "cave" finds the second. Resolvers are asked only when
  // neither pass matches.
  for (const auto& s : registered_)
    if (s.path == nameOrPath) return s;
  for (const auto& s : registered_)
    if (pathMatches(s.path, nameOrPath)) return s;
  for (const auto& [token, resolver] : resolvers_) {
    try {
      if (auto found = resolver(nameOrPath)) return found;
    } catch (const std::exception& e) {
      Log::error(fmt::format("Scene resolver failed for \"{}\": {}", nameOrPath, e.what()));
    }
  }
  return std::nullopt;
}

// The scene waits in pending_ with loaded_ still false, so searches over scenes_ do not see it
// until activate moves it.
Scene& SceneManager::newScene(std::string name, std::string path) {
  pending_.push_back(std::make_unique<Scene>(Scene::Key{}, engine_, std::move(name), std::move(path)));
  return *pending_.back();
}

Scene& SceneManager::createScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(Scene::Key{}, engine_, std::move(name), std::string()));
  Scene& s = *scenes_.back();
  s.loaded_ = true;
  if (!active_.alive()) active_ = &s;
  return s;
}

// Made on first use and kept out of scenes_, so a Single load, which unloads what is in that list,
// leaves it alone.
Scene& SceneManager::survivorsScene() {
  if (!survivors_) {
    survivors_ = std::make_unique<Scene>(Scene::Key{}, engine_, "SurviveSceneLoads", std::string());
    survivors_->loaded_ = true;
  }
  return *survivors_;
}

Scene& SceneManager::build(const SceneSource& source) {
  Scene& s = newScene(sceneNameOf(source.path), source.path);
  try {
    // Thrown inside the try so that a missing builder goes through the same cleanup as one that
    // fails.
    if (!source.build) throw std::runtime_error("the scene source has no builder");
    source.build(s);
  } catch (const std::exception& e) {
    const std::string what = fmt::format("Scene \"{}\" failed to load: {}", source.path, e.what());
    // Removes the half-built scene from pending_ along with the objects the builder had already
    // made.
    destroyScene(s);
    throw SceneLoadError(what);
  }
  return s;
}

void SceneManager::activate(Scene& scene, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) unloadForSingle(&scene);
  // Unloading the old scenes runs listeners, which may destroy this pending scene too, so it is
  // looked up again before it is moved.
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.get() == &scene; });
  if (it == pending_.end()) return;
  scenes_.push_back(std::move(*it));
  pending_.erase(it);
  scene.loaded_ = true;
  if (mode == LoadSceneMode::Single || !active_.alive()) active_ = &scene;
  // The changes are collected over all roots first and dispatched afterwards, so the walk over
  // roots_ is finished before the dispatch starts.
  std::vector<SceneObject*> on, off;
  for (auto& r : scene.roots_) r->collectActivation(true, on, off);
  engine_.internal().dispatchActivation(on, off);
  fireLoaded(scene, mode);
}

void SceneManager::fireLoaded(Scene& scene, LoadSceneMode mode) {
  // Works on a copy, so a listener may add or remove listeners while it runs; the change counts
  // from the next event. An exception is logged and the remaining listeners still run.
  auto listeners = loadedListeners_;
  for (auto& [token, f] : listeners) {
    try {
      f(scene, mode);
    } catch (const std::exception& e) {
      Log::exception(e);
    }
  }
}

void SceneManager::unloadForSingle(const Scene* keep) {
  // unloadScene erases from scenes_, which would break a loop over that list, so the pointers are
  // gathered first.
  std::vector<Scene*> old;
  for (auto& s : scenes_)
    if (s.get() != keep) old.push_back(s.get());
  for (Scene* s : old) unloadScene(*s);
}

Scene& SceneManager::loadScene(std::string_view nameOrPath, LoadSceneMode mode) {
  auto source = resolve(nameOrPath);
  if (!source) {
    const std::string what = fmt::format(
        "Scene \"{}\" cannot be loaded: no scene source is registered or found under that name or path",
        nameOrPath);
    Log::error(what);
    throw SceneLoadError(what);
  }
  DispatchScope scope(engine_);
  Scene* s = nullptr;
  try {
    s = &build(*source);
  } catch (const SceneLoadError& e) {
    Log::error(e.what());
    throw;
  }
  // Activation comes after a successful build, so a builder that fails leaves the loaded scenes in
  // place even in Single mode.
  activate(*s, mode);
  return *s;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(std::string_view nameOrPath,
                                                                 LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>(std::string(nameOrPath), mode);
  // The source is fixed at the time of the request; registering another builder before the load
  // runs does not change it. An unknown name returns an operation that has already failed and is
  // not queued.
  op->source_ = resolve(nameOrPath);
  if (!op->source_) {
    const std::string what = fmt::format(
        "Scene \"{}\" cannot be loaded: no scene source is registered or found under that name or path",
        nameOrPath);
    Log::error(what);
    op->fail(what);
    return op;
  }
  loads_.push_back(op);
  return op;
}

bool SceneManager::setActiveScene(Scene& scene) {
  // A scene still being built is not loaded and is refused.
  if (!scene.isLoaded() || scene.destroyed()) return false;
  active_ = &scene;
  return true;
}

bool SceneManager::unloadScene(Scene& scene) {
  if (isSurvivorsScene(scene)) {
    Log::error("The scene of objects that survive scene loads cannot be unloaded");
    return false;
  }
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
  if (it == scenes_.end() || scene.destroyed()) return false;
  // The active role passes to the first other loaded scene before this one is destroyed, or to
  // none if it was the last.
  if (active_.get() == &scene) {
    active_.reset();
    for (auto& s : scenes_)
      if (s.get() != &scene) {
        active_ = s.get();
        break;
      }
  }
  DispatchScope dispatch(engine_);
  destroyScene(scene);
  return true;
}

// Serves loaded scenes, pending ones and the survivors scene alike. The order matters: objects go
// first, then the scene leaves its list, then listeners hear of it while it can still be read, and
// only then is it marked destroyed.
void SceneManager::destroyScene(Scene& scene) {
  DispatchScope dispatch(engine_);
  // Hooks may create objects in the scene while it goes; keep destroying until it is empty (bounded).
  for (int guard = 0; !scene.roots_.empty() && guard < 1000000; ++guard)
    scene.roots_.front()->destroyImmediate();
  scene.loaded_ = false;
  // Holds the scene alive while the listeners run, after its list has let go of it.
  std::unique_ptr<Scene> owned;
  for (auto* list : {&scenes_, &pending_}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &scene; });
    if (it != list->end()) {
      owned = std::move(*it);
      list->erase(it);
      break;
    }
  }
  if (!owned && survivors_.get() == &scene) owned = std::move(survivors_);
  auto listeners = unloadedListeners_;
  for (auto& [token, f] : listeners) {
    try {
      f(scene);
    } catch (const std::exception& e) {
      Log::exception(e);
    }
  }
  scene.markDead();
  // The graveyard takes the scene instead of it being freed here, because callers further up may
  // still hold a reference to it.
  if (owned) engine_.internal().graveyard.push_back(std::move(owned));
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(Scene& scene) {
  auto op = std::make_shared<AsyncOperation>();
  // Only scenes_ is searched, so pending scenes and the survivors scene are turned down here.
  const bool loaded =
      std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
  if (!loaded) {
    const std::string what = fmt::format("Scene \"{}\" cannot be unloaded: it is not loaded", scene.name());
    Log::error(what);
    op->fail(what);
    return op;
  }
  // Queued as a handle, since the scene may be destroyed by other means before advance gets to it.
  unloads_.emplace_back(Handle<Scene>(scene), op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(std::string_view nameOrPath) {
  if (Scene* s = findScene(nameOrPath); s && !isSurvivorsScene(*s)) return unloadSceneAsync(*s);
  auto op = std::make_shared<AsyncOperation>();
  const std::string what = fmt::format("Scene \"{}\" cannot be unloaded: it is not loaded", nameOrPath);
  Log::error(what);
  op->fail(what);
  return op;
}

Scene* SceneManager::findScene(std::string_view nameOrPath) const {
  // Scenes are tried in the order of scenes_, so the earliest match wins; the survivors scene
  // comes last.
  for (const auto& s : scenes_)
    if (names(*s, nameOrPath)) return s.get();
  if (survivors_ && names(*survivors_, nameOrPath)) return survivors_.get();
  return nullptr;
}

void SceneManager::forEachLoaded(const std::function<void(Scene&)>& f) const {
  for (const auto& s : scenes_) f(*s);
  if (survivors_) f(*survivors_);
}

SceneObject* SceneManager::findObject(std::string_view path, bool includeInactive) const {
  for (const auto& s : scenes_)
    if (SceneObject* o = s->findObject(path, includeInactive)) return o;
  if (survivors_) return survivors_->findObject(path, includeInactive);
  return nullptr;
}

int SceneManager::onSceneLoaded(std::function<void(Scene&, LoadSceneMode)> f) {
  const int token = nextToken_++;
  loadedListeners_.emplace_back(token, std::move(f));
  return token;
}

int SceneManager::onSceneUnloaded(std::function<void(Scene&)> f) {
  const int token = nextToken_++;
  unloadedListeners_.emplace_back(token, std::move(f));
  return token;
}

void SceneManager::removeListener(int token) {
  std::erase_if(loadedListeners_, [token](const auto& p) { return p.first == token; });
  std::erase_if(unloadedListeners_, [token](const auto& p) { return p.first == token; });
}

void SceneManager::advance() {
  DispatchScope dispatch(engine_);
  // Loads: build at the first end of frame, activate at the next. Higher priority first, then request order.
  auto loads = loads_;
  std::stable_sort(loads.begin(), loads.end(),
                   [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
  // Walks a sorted copy, because activation runs listeners that may queue further loads; those
  // wait for the next call. Priorities 0, 5, 0 run as 5, then the two zeros in request order.
  for (auto& op : loads) {
    if (op->isDone()) continue;
    if (!op->built_) {
      try {
        Scene& s = build(*op->source_);
        op->scene_ = &s;
        op->built_ = true;
        op->setProgress(kBuiltProgress);
      } catch (const SceneLoadError& e) {
        Log::error(e.what());
        op->fail(e.what());
      }
      continue;
    }
    // A load held back stays in loads_ and is looked at again on each call, without blocking the
    // loads behind it.
    if (!op->allowSceneActivation) continue;
    if (Scene* s = op->scene()) {
      // Two Single loads can activate in the same call: the one with higher priority goes first
      // and the later one then unloads its scene.
      activate(*s, op->mode());
      op->complete();
    } else {
      op->fail(fmt::format("Scene \"{}\" was destroyed before it was activated", op->nameOrPath()));
    }
  }
  std::erase_if(loads_, [](const auto& op) { return op->isDone(); });

  // Taken out before the loop so that requests made while scenes unload go to the fresh list and
  // run on the next call.
  auto unloads = std::move(unloads_);
  unloads_.clear();
  for (auto& [scene, op] : unloads) {
    // If one scene was queued twice, the first operation completes and the second fails, as the
    // scene has left scenes_ by then.
    if (Scene* s = scene.get(); s && unloadScene(*s)) {
      op->complete();
    } else {
      op->fail("the scene was already unloaded");
    }
  }
}

// Drops queued work, then destroys pending scenes, loaded scenes and last the survivors scene.
// Each loop takes the front scene afresh, since destroyScene erases it from the list.
void SceneManager::unloadAll() {
  DispatchScope dispatch(engine_);
  loads_.clear();
  unloads_.clear();
  while (!pending_.empty()) destroyScene(*pending_.front());
  while (!scenes_.empty()) destroyScene(*scenes_.front());
  active_.reset();
  if (survivors_) destroyScene(*survivors_);
}

}  // namespace engine
