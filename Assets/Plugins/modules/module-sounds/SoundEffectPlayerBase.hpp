#pragma once
// The base of the components that play sound assets: optionally on enable, optionally stopped on
// disable, at a volume that depends on where the component stands. The position-to-volume function is
// process-wide: 1 everywhere by default; a level run installs its own for its duration and puts the
// previous one back when it ends.

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::modules::module_sounds {

class SoundEffectPlayerBase : public engine::Component {
 public:
  using VolumeFromPosition = std::function<float(const engine::Vector3& worldPosition)>;

  bool playOnEnable = false;
  bool stopOnDisable = false;

  // The function in use; assign to replace it (keep the old one to restore it).
  static VolumeFromPosition& volumeFromPosition();
  // The default: 1 for every position.
  static float fullVolume(const engine::Vector3&) { return 1.0f; }

  virtual void stop() = 0;
  virtual void playWithVolume(float volume) = 0;

  // At this component's world position.
  void play();
  void playAtPosition(const engine::Vector3& position);

  void onEnable() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::module_sounds
