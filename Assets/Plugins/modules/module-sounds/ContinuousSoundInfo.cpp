/*
 * Computes how loud a looping sound is from its distance to the main camera, and sets up the
 * sources that play it. The volume functions ask CameraFinder for the camera position on each
 * call, while play takes a finished volume from its caller and does no distance work itself. Later
 * volume changes have to be made on the source play returns.
 */
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"

#include <cmath>

#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::modules::module_sounds {

namespace F = com::quillbeam::WrenLib::Functional;

namespace {
engine::Handle<engine::Camera>& cachedCamera() {
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&ContinuousSoundInfo::CameraFinder::resetForTests);
  static engine::Handle<engine::Camera> camera;
  return camera;
}
}  // namespace

F::Option<engine::Handle<engine::Camera>> ContinuousSoundInfo::CameraFinder::mainCamera() {
  engine::Handle<engine::Camera>& cached = cachedCamera();
  // Without a living camera the engine is asked again on each call, so a camera that appears later
  // is picked up. While the cached one lives, a change of main camera goes unnoticed.
  if (!cached.alive()) {
    if (engine::Camera* main = engine::Camera::main()) cached = engine::Handle<engine::Camera>(main);
  }
  return cached.alive() ? F::Option<engine::Handle<engine::Camera>>(cached)
                        : F::Option<engine::Handle<engine::Camera>>();
}

engine::Vector3 ContinuousSoundInfo::CameraFinder::mainCameraPos() {
  auto camera = mainCamera();
  return camera.isSome() ? camera.get()->transform().position() : engine::Vector3::zero();
}

void ContinuousSoundInfo::CameraFinder::resetForTests() {
  cachedCamera().reset();
}

float ContinuousSoundInfo::calculateVolume(const engine::Vector3& position) const {
  return calculateVolume(position, curve, maxDistance);
}

float ContinuousSoundInfo::calculateVolume(const engine::Vector3& position,
                                           const engine::AnimationCurve& curve, float maxDistance) {
  const engine::Vector3 camera = CameraFinder::mainCameraPos();
  const float dx = camera.x - position.x;
  const float dy = camera.y - position.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  // With the camera at the origin, a sound at (3, 4) is 5 units away; a maxDistance of 50 makes
  // that 0.1 on the curve.
  float normalised = d / maxDistance;
  if (std::isnan(normalised)) normalised = 0.0f;  // 0 / 0: a sound right at the camera
  const float v = curve.evaluate(normalised);
  // The comparison is made in double, where the float nearest 0.02 is slightly smaller than 0.02,
  // so a curve value of 0.02f also becomes 0. Negative values end as 0 too.
  return static_cast<double>(v) < 0.02 ? 0.0f : v;
}

engine::AudioSource& ContinuousSoundInfo::play(engine::SceneObject& go, float volume) const {
  float leadIn = 0.0f;
  if (engine::AudioClip* pre = optionalPreloop.get()) {
    auto& preSource = go.addComponent<engine::AudioSource>();
    preSource.setPlayOnAwake(false);
    internalPlay(pre, preSource, 1.0f, volume, false, 0.0f, MixerGroupOpt());
    // The lead-in's length becomes the loop's delay: a 1.5 second clip makes the loop start 1.5
    // seconds from now. Without a lead-in the delay stays 0.
    leadIn = pre->length();
  }
  // The loop gets a source of its own, so steering its volume leaves the lead-in alone.
  auto& loopSource = go.addComponent<engine::AudioSource>();
  loopSource.setPlayOnAwake(false);
  internalPlay(loop.get(), loopSource, 1.0f, volume, true, leadIn, MixerGroupOpt());
  return loopSource;
}

void ContinuousSoundInfo::fields(engine::FieldVisitor& v) {
  // The base class visits its own fields first; leaving this out would drop them from loading and
  // saving.
  SoundInfoBase::fields(v);
  v.field("optionalPreloop", optionalPreloop);
  v.field("loop", loop);
  v.field("curve", curve);
  v.field("maxDistance", maxDistance);
}

}  // namespace Assets::modules::module_sounds
