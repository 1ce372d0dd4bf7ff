/*
 * Keeps two terrain pieces laid end to end under the moving camera: start fills both, then each
 * fixed step compares the camera's x with lastGenerated and may rebuild one piece further along
 * and swap the two handles.
 */
#include "Assets/Code/Hills/HillTerrain.hpp"

#include <utility>
#include "engine/core/FieldVisitor.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code {

void HillTerrain::swapTerrans() {
  std::swap(terrain1, terrain2);
}

void HillTerrain::generate(engine::Terrain2D& terrain, float offset) {
  HillGeneratorBase* g = generator.get();
  if (g == nullptr) return;
  g->generateSegment(points_, offset, static_cast<double>(offset) + size, spacing);
  terrain.setPoints(points_);
  terrain.rebuild(false);
}

void HillTerrain::start() {
  if (auto* t = terrain1.get()) generate(*t, 0);
  if (auto* t = terrain2.get()) generate(*t, size);
  lastGenerated = 2 * size;
}

// With size 100 and lastGenerated 200, x = 151 rewrites the left piece to 200..300 and
// lastGenerated becomes 300; going back then takes x below 133.3, since 300 - 166.7 = 133.3.
void HillTerrain::follow(float cx) {
  if (cx > lastGenerated - 0.5f * size) {
    if (auto* t = terrain1.get()) generate(*t, lastGenerated);
    lastGenerated += size;
    swapTerrans();
  } else if (cx < lastGenerated - (5.0f / 3.0f) * size) {
    lastGenerated -= size;
    if (auto* t = terrain2.get()) generate(*t, lastGenerated - 2 * size);
    swapTerrans();
  }
}

void HillTerrain::fixedUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  follow(camera->transform().position().x);
}

void HillTerrain::fields(engine::FieldVisitor& v) {
  v.field("generator", generator);
  v.field("terrain1", terrain1);
  v.field("terrain2", terrain2);
  v.field("size", size);
  v.field("spacing", spacing);
}

}  // namespace Assets::Code
