/*
 * Resamples the chosen hill source on every update outside play, so the preview follows edits.
 */
#include "Assets/Code/Hills/HillGeneratorDisplay.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

void HillGeneratorDisplay::refresh() {
  // Without a generator the list keeps its previous points.
  if (auto* g = generator.get()) g->generateSegment(list, 0, size, spacing);
}

void HillGeneratorDisplay::update() {
  if (!engine().isPlaying()) refresh();
}

void HillGeneratorDisplay::fields(engine::FieldVisitor& v) {
  v.field("size", size);
  v.field("spacing", spacing);
  v.field("generator", generator);
}

}  // namespace Assets::Code
