// SceneExts: every component of a type in a scene, lazily.
#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"

namespace com::quillbeam::WrenLib::Extensions::SceneExts {

// For each root of the scene in the engine's order, every live component of type T on it and its
// descendants (depth first, parents before children), inactive ones included. T may be any polymorphic
// type (an interface); each walk keeps only the path from the root to the current object.
template <class T>
Collection::Seq<T*> findComponentsOfTypeAllUnsafe(engine::Scene& scene) {
  engine::Handle<engine::Scene> sceneHandle(scene);
  return Collection::Seq<T*>([sceneHandle] {
    struct Walk {
      engine::Handle<engine::Scene> scene;
      std::size_t nextRoot = 0;
      engine::Handle<engine::SceneObject> current;
      std::size_t nextComponent = 0;
      std::vector<std::pair<engine::Handle<engine::SceneObject>, std::size_t>> path;  // (object, next child)

      std::optional<T*> next() {
        for (;;) {
          if (engine::SceneObject* o = current.get()) {
            while (nextComponent < o->componentCount()) {
              engine::Component& c = o->componentAt(nextComponent++);
              if (c.destroyed()) continue;
              if (T* t = dynamic_cast<T*>(&c)) return t;
            }
            path.emplace_back(current, 0);
          }
          current.reset();
          while (!path.empty()) {
            auto& [object, child] = path.back();
            engine::SceneObject* o = object.get();
            if (o == nullptr || child >= o->childCount()) {
              path.pop_back();
              continue;
            }
            current = engine::Handle<engine::SceneObject>(o->child(child++));
            nextComponent = 0;
            break;
          }
          if (current.alive()) continue;
          engine::Scene* s = scene.get();
          if (s == nullptr || nextRoot >= s->rootCount()) return std::nullopt;
          current = engine::Handle<engine::SceneObject>(s->root(nextRoot++));
          nextComponent = 0;
        }
      }
    };
    auto walk = std::make_shared<Walk>();
    walk->scene = sceneHandle;
    return typename Collection::Seq<T*>::Cursor([walk] { return walk->next(); });
  });
}

// The same walk, for component types.
template <class T>
requires std::is_base_of_v<engine::Component, T> Collection::Seq<T*> findComponentsOfTypeAll(
    engine::Scene& scene) {
  return findComponentsOfTypeAllUnsafe<T>(scene);
}

}  // namespace com::quillbeam::WrenLib::Extensions::SceneExts
