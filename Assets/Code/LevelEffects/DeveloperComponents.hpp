#pragma once
// Two small developer components: the sprite sort order of a camera, and a drag handle that only the
// editor uses (nothing in a game build).

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::LevelEffects {

// How a camera orders overlapping transparent sprites (the camera's own setting).
using TransparencySortMode = engine::TransparencySortMode;

class SetCameraTransparencySortMode : public engine::Component {
 public:
  engine::Handle<engine::Camera> camera;
  TransparencySortMode sortMode = TransparencySortMode::Default;
  engine::Vector3 sortAxis{0, 0, 1};  // for CustomAxis

  // The camera's mode (Default for one never set).
  static TransparencySortMode modeOf(const engine::Camera& camera) { return camera.transparencySortMode; }

  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

class MouseDraggableOnlyInEditor : public engine::Component {};

}  // namespace Assets::Code::LevelEffects
