#pragma once
// A running continuous sound, on a scene object of its own ("Continuous Sound"): every frame (late) it
// sets the loop's volume from the target's distance to the camera, its volume multiplier and the
// setting of the sound's type (re-read every frame, so switching the setting mutes or restores the loop
// within a frame; a lead-in already playing keeps its volume). Once the target is destroyed, inactive or
// forgotten (`stop`), the loop fades to silence at 10 volume units per second of real time and the
// helper's object is destroyed.

#include <memory>

#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::modules::module_sounds {

class ContinuousSoundHelper : public engine::Component {
 public:
  // Empty once stopped.
  engine::Handle<engine::Transform> target;
  engine::Handle<ContinuousSoundInfo> soundInfo;
  // The loop's source.
  engine::Handle<engine::AudioSource> audio;
  float volumeMultiplier = 1.0f;
  // The setting of the sound's type; constant false until init.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> audioEnabled;

  ContinuousSoundHelper();

  // A new "Continuous Sound" object with a helper playing `soundInfo` for `target` (the object survives
  // scene loads when the sound is music).
  static ContinuousSoundHelper& playWithVolume(engine::SceneObject& target, ContinuousSoundInfo& soundInfo,
                                               float volume);
  // Starts the sound on the helper's own object (never on the target).
  void init(engine::SceneObject& go, ContinuousSoundInfo& soundInfo, float volumeMultiplier);

  // Distance volume x multiplier x setting.
  float calculateVolume() const;
  // 1 when the sound's setting is on now, else 0.
  float settingsVolumeMultiplier() const;

  // Forgets the target: the sound fades out and the helper removes itself.
  void stop() { target.reset(); }
  // Lowers the multiplier to 0 over `duration` seconds of real time; the helper keeps running silently
  // while its target exists.
  void fadeOut(float duration);

  void lateUpdate() override;

 private:
  engine::Steps fadeOutEnumerator(float duration);
};

}  // namespace Assets::modules::module_sounds
