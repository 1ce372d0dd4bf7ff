/*
 * Draws a rope mesh through the listed transforms. Start makes sure the object has a mesh filter
 * and a mesh renderer, then builds the generator on that filter. Each late update refreshes the
 * mesh, after the frame's ordinary updates have moved the objects.
 */
#include "Assets/Code/Ropes/SimpleRopeGenerator.hpp"

#include <stdexcept>
#include "engine/core/FieldVisitor.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace Assets::Code {

void SimpleRopeGenerator::start() {
  auto* filter = getComponent<engine::MeshFilter>();
  if (filter == nullptr) filter = &sceneObject().addComponent<engine::MeshFilter>();
  if (getComponent<engine::MeshRenderer>() == nullptr) sceneObject().addComponent<engine::MeshRenderer>();
  try {
    rope_ = std::make_unique<com::quillbeam::WrenLib::Components::RopeMeshGenerator>(subSegments, width,
                                                                                     segments, *filter);
  } catch (const std::invalid_argument& e) {
    // Too few objects or sub-segments in the data: no rope, and said so.
    engine::Log::error(std::string("SimpleRopeGenerator: ") + e.what(), &sceneObject());
  }
}

void SimpleRopeGenerator::lateUpdate() {
  // rope_ is null when the generator refused its data in start, and then nothing is refreshed.
  if (rope_) rope_->update();
}

void SimpleRopeGenerator::fields(engine::FieldVisitor& v) {
  v.field("subSegments", subSegments);
  v.field("width", width);
  v.field("segments", segments);
}

}  // namespace Assets::Code
