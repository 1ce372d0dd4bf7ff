#pragma once
// A looping sound tied to a moving object (an engine, a rocket, a fire): an optional lead-in clip played
// once, then the loop, started on the audio clock exactly when the lead-in ends. Its loudness follows the
// distance between the object and the main camera (x and y only) along `curve`, over distance divided by
// `maxDistance`; values below 0.02 count as silence.
//   {"kind": "asset", "type": "ContinuousSoundInfo", "_type": "Sound", "group": {...},
//    "optionalPreloop": {"asset": "..."}, "loop": {"asset": "..."}, "curve": {"keys": [...]},
//    "maxDistance": 50}

#include "Assets/Plugins/modules/module-sounds/SoundInfoBase.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Camera.hpp"

namespace Assets::modules::module_sounds {

class ContinuousSoundInfo : public SoundInfoBase {
 public:
  // The engine's main camera, cached once found.
  class CameraFinder {
   public:
    // The cached camera; when none is cached (or it was destroyed) and the engine has a main camera,
    // that one is cached first.
    static com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Camera>> mainCamera();
    // Its position, or the origin without a camera.
    static engine::Vector3 mainCameraPos();
    static void resetForTests();
  };

  // Empty: no lead-in.
  engine::Handle<engine::AudioClip> optionalPreloop;
  engine::Handle<engine::AudioClip> loop;
  // Normalised distance (distance / maxDistance) -> volume. Without keys, until an asset gives some, the
  // sound is silent.
  engine::AnimationCurve curve = engine::AnimationCurve(std::vector<engine::Keyframe>{});
  float maxDistance = 50.0f;

  // The volume for a sound at `position` (in world units) with this asset's curve and distance.
  float calculateVolume(const engine::Vector3& position) const;
  static float calculateVolume(const engine::Vector3& position, const engine::AnimationCurve& curve,
                               float maxDistance);

  // Adds the sources to `go`: the lead-in (when set) starts now and keeps the volume it started with;
  // the loop starts when the lead-in ends. Returns the loop's source, the one to steer afterwards.
  engine::AudioSource& play(engine::SceneObject& go, float volume) const;

  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::module_sounds
