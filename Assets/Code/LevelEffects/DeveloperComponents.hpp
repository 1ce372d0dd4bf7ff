#pragma once
// Two small developer components: the sprite sort order of a camera, and a drag handle that only the
// editor uses (nothing in a game build).

#include <cstdint>
#include <span>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::Code::LevelEffects {

// How a camera orders overlapping transparent sprites.
enum class TransparencySortMode : std::uint8_t {
  Default = 0,
  Perspective = 1,
  Orthographic = 2,
  CustomAxis = 3
};
std::span<const engine::EnumEntry> enumEntries(TransparencySortMode);

class SetCameraTransparencySortMode : public engine::Component {
 public:
  engine::Handle<engine::Camera> camera;
  TransparencySortMode sortMode = TransparencySortMode::Default;
  engine::Vector3 sortAxis{0, 0, 1};  // for CustomAxis

  // The mode set on each camera by this component (Default for one never set).
  static TransparencySortMode modeOf(const engine::Camera& camera);

  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

class MouseDraggableOnlyInEditor : public engine::Component {};

}  // namespace Assets::Code::LevelEffects
