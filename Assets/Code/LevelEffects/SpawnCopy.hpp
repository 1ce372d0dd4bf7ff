#pragma once
// A copy of a template as a root of the active scene, placed at a world position and rotation.

#include "engine/core/Engine.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::LevelEffects {

// nullptr when there is no active scene or the copy failed (the template logs why).
inline engine::SceneObject* spawnCopy(engine::Engine& eng, const engine::Template& tmpl,
                                      engine::Vector3 position, engine::Quaternion rotation) {
  engine::Scene* scene = eng.scenes().activeScene();
  if (scene == nullptr) return nullptr;
  engine::SceneObject* copy = tmpl.instantiate(*scene);
  if (copy == nullptr) return nullptr;
  copy->transform().setPosition(position);
  copy->transform().setRotation(rotation);
  return copy;
}

}  // namespace Assets::Code::LevelEffects
