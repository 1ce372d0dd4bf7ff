/*
 * Plays a car's looping engine sound and keeps its pitch and volume in step with the car. The
 * constructor adds the audio sources to the car's object and starts them; after that everyFrame
 * and changeAudioClip both end in recalculateVolumeAndPitch, which derives the values afresh from
 * body speed, drive state, wheel contact and the sound setting. The loop keeps running at volume 0
 * while sounds are off, so it can become audible again without a restart.
 */
#include "Assets/Code/Cars/CarAudioPlayer.hpp"

#include <algorithm>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarMath.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Cars {

namespace {
bool soundsOn() {
  return Assets::modules::module_sounds::AudioSettings::soundsEnabled()->value();
}
}  // namespace

void CarAudioDataSO::OnlyOnTouch::fields(engine::FieldVisitor& v) {
  v.field("touchFadeSpeed", touchFadeSpeed);
}

void CarAudioDataSO::fields(engine::FieldVisitor& v) {
  v.field("startEngine", startEngine);
  v.field("audioClip", audioClip);
  v.field("audioDelay", audioDelay);
  v.field("volume", volume);
  v.field("initialPitch", initialPitch);
  v.field("speedPitch", speedPitch);
  v.field("maxPitch", maxPitch);
  v.field("hasOnlyOnTouch", hasOnlyOnTouch);
  v.field("onlyOnTouch", onlyOnTouch);
}

void CarAssetsSO::fields(engine::FieldVisitor& v) {
  v.field("carSelectSound", carSelectSound);
  v.field("maybeCustomCarAudio", maybeCustomCarAudio);
}

CarAudioPlayer::CarAudioPlayer(BaseCar& car, engine::AudioMixerGroup* group, CarAudioDataSO& data)
    : data_(&data), car_(&car) {
  auto& src = car.sceneObject().addComponent<engine::AudioSource>();
  src.setClip(data_->audioClip.get());
  src.setLoop(true);
  src.setOutputAudioMixerGroup(group);
  audio_ = &src;
  if (data_->startEngine) {
    auto& one = car.sceneObject().addComponent<engine::AudioSource>();
    one.setClip(data_->startEngine.get());
    one.setOutputAudioMixerGroup(group);
    startEngineAudio_ = &one;
  }
  // Pitch and volume are set before playback starts, so the first moment is not heard with the
  // source's initial values.
  recalculateVolumeAndPitch();
  playAudio();
}

void CarAudioPlayer::playAudio() {
  if (!audio_) return;
  // The start sound is skipped outright when sounds are off, because recalculateVolumeAndPitch
  // adjusts only the loop and would not mute it.
  if (soundsOn() && startEngineAudio_) {
    startEngineAudio_->setVolume(1.0f);
    startEngineAudio_->play();
  }
  // The delay is counted on the audio clock: at dspTime 12.0 with audioDelay 0.5 the loop begins
  // at 12.5. Without an audio module it starts at once.
  if (auto* m = car_ ? car_->engine().module<engine::AudioModule>() : nullptr)
    audio_->playScheduled(m->dspTime() + static_cast<double>(data_ ? data_->audioDelay : 0.0f));
  else
    audio_->play();
}

void CarAudioPlayer::stopAudio() {
  if (startEngineAudio_) startEngineAudio_->stop();
  if (audio_) audio_->stop();
}

void CarAudioPlayer::changeAudioClip(engine::AudioClip* clip, bool forceRestart) {
  if (!audio_) return;
  if (audio_->clip() != clip || forceRestart) {
    audio_->setClip(clip);
    audio_->play();
  }
  recalculateVolumeAndPitch();
}

void CarAudioPlayer::everyFrame(bool goForward) {
  goForward_ = goForward;
  recalculateVolumeAndPitch();
}

// With the default profile, driving at 20 m/s gives 0.8 + 20 * 0.05 = 1.8, and from 44 m/s on the
// pitch stays at the limit of 3. When not driving it is initialPitch at any speed, still capped by
// maxPitch.
float CarAudioPlayer::pitchFor(const CarAudioDataSO& d, float speed, bool goForward) {
  return std::min(d.initialPitch + (goForward ? speed * d.speedPitch : 0.0f), d.maxPitch);
}

void CarAudioPlayer::recalculateVolumeAndPitch() {
  if (!car_ || !audio_ || !data_) return;
  engine::Rigidbody2D* body = car_->body();
  const float speed = body != nullptr ? body->velocity().magnitude() : 0.0f;
  const float pitch = pitchFor(*data_, speed, goForward_);
  float volume = data_->volume;
  auto* wheeled = dynamic_cast<BaseCarWithWheels*>(car_.get());
  if (!soundsOn()) {
    volume = 0.0f;
  } else if (data_->hasOnlyOnTouch && wheeled != nullptr) {
    const bool touching = (wheeled->leftWheel() != nullptr && wheeled->leftWheel()->isTouchingLayers()) ||
                          (wheeled->rightWheel() != nullptr && wheeled->rightWheel()->isTouchingLayers());
    const float target = touching ? data_->volume : 0.0f;
    // The source's current volume is the start of each step, so the fade has no state of its own
    // and any other write to that volume would shift it. With touchFadeSpeed 1 and a delta time of
    // 0.02, a volume of 1 with both wheels off the ground drops to 0.98.
    volume = CarMath::lerp(audio_->volume(), target,
                           data_->onlyOnTouch.touchFadeSpeed * car_->engine().time().deltaTime());
  }
  audio_->setPitch(pitch);
  audio_->setVolume(volume);
}

}  // namespace Assets::Code::Cars
