/*
 * Owns a scene's root objects in roots_, whose order is the order of the roots, and finds objects
 * by path. takeRoot and insertRoot hand ownership out and in, so a root can move without being
 * destroyed. findObject splits the path into names and lets match follow them down the tree,
 * starting at the roots alone or at each object in turn.
 */
#include "engine/core/Scene.hpp"

#include <functional>

namespace engine {

Scene::Scene(Key, Engine& engine, std::string name, std::string path)
    : Object(std::move(name)), engine_(&engine), path_(std::move(path)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::rootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

SceneObject& Scene::createObject(std::string name) {
  roots_.push_back(std::make_unique<SceneObject>(SceneObject::Key{}, *this, std::move(name)));
  SceneObject& ref = *roots_.back();
  // Comes after the push, so the object is already among the roots when its activation is worked
  // out.
  ref.refreshActivation();
  return ref;
}

std::unique_ptr<SceneObject> Scene::takeRoot(SceneObject& object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == &object) {
      auto owned = std::move(*it);
      roots_.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void Scene::insertRoot(std::unique_ptr<SceneObject> object, std::size_t index) {
  // An index past the end appends, so one noted before other roots left stays usable.
  if (index > roots_.size()) index = roots_.size();
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

int Scene::rootIndex(const SceneObject& object) const {
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == &object) return static_cast<int>(i);
  return -1;
}

namespace {
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const auto part = path.substr(0, slash);
    // Empty parts are dropped, so "/A//B/" gives A and B.
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

SceneObject* match(SceneObject& o, const std::vector<std::string_view>& parts, std::size_t i,
                   bool includeInactive) {
  if (o.destroyed() || o.name() != parts[i]) return nullptr;
  if (i + 1 == parts.size()) return (includeInactive || o.activeInHierarchy()) ? &o : nullptr;
  // A failure deeper down moves on to the next child: for "P/A/B" with two children named A, the
  // second is tried when the first has no B.
  for (std::size_t k = 0; k < o.childCount(); ++k)
    if (SceneObject* f = match(o.child(k), parts, i + 1, includeInactive)) return f;
  return nullptr;
}
}  // namespace

SceneObject* Scene::findObject(std::string_view path, bool includeInactive) const {
  const bool fromRoot = !path.empty() && path.front() == '/';
  const auto parts = splitPath(path);
  if (parts.empty()) return nullptr;
  for (const auto& r : roots_) {
    if (fromRoot) {
      if (SceneObject* f = match(*r, parts, 0, includeInactive)) return f;
      continue;
    }
    SceneObject* found = nullptr;
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
      if (found) return;
      // The object itself is tested before its children, so the first hit in depth-first order
      // wins.
      if ((found = match(o, parts, 0, includeInactive))) return;
      for (std::size_t k = 0; k < o.childCount() && !found; ++k) walk(o.child(k));
    };
    walk(*r);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace engine
