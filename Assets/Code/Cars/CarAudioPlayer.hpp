#pragma once
// The player car's engine sound: a looping clip on an audio source added to the car, whose pitch rises with
// the car's speed while the player drives and whose volume may fade while both wheels are off the ground.
// A start-engine sound plays once when the engine sound starts.

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace Assets::Code::Cars {

class BaseCar;

// One engine sound profile.
class CarAudioDataSO : public engine::DataAsset {
 public:
  struct OnlyOnTouch {
    float touchFadeSpeed = 1.0f;
    void fields(engine::FieldVisitor& v);
  };
  engine::Handle<engine::AudioClip> startEngine;  // empty: none
  engine::Handle<engine::AudioClip> audioClip;
  float audioDelay = 0.0f;
  float volume = 1.0f;
  float initialPitch = 0.8f;
  float speedPitch = 0.05f;  // per m/s of body speed
  float maxPitch = 3.0f;
  bool hasOnlyOnTouch = false;
  OnlyOnTouch onlyOnTouch;
  void fields(engine::FieldVisitor& v) override;
};

// The per-car assets: the sound of choosing the car and the car's own engine profile.
class CarAssetsSO : public engine::DataAsset {
 public:
  engine::Handle<engine::AudioClip> carSelectSound;
  engine::Handle<CarAudioDataSO> maybeCustomCarAudio;
  void fields(engine::FieldVisitor& v) override;
};

class ICarAudioPlayer {
 public:
  virtual ~ICarAudioPlayer() = default;
  virtual void changeAudioClip(engine::AudioClip* clip, bool forceRestart) = 0;
};

class CarAudioPlayer : public ICarAudioPlayer {
 public:
  // Adds the audio source to the car's object and starts the sound.
  CarAudioPlayer(BaseCar& car, engine::AudioMixerGroup* group, CarAudioDataSO& data);

  void playAudio();
  void stopAudio();
  void changeAudioClip(engine::AudioClip* clip, bool forceRestart) override;
  // Once per physics step, after the car's: whether the player drives.
  void everyFrame(bool goForward);

  // The pitch and the target volume for a body speed (m/s), driving or not, with sounds on or off.
  static float pitchFor(const CarAudioDataSO& data, float speed, bool goForward);

  engine::AudioSource* audio() const { return audio_.get(); }
  engine::AudioSource* startEngineAudio() const { return startEngineAudio_.get(); }
  const CarAudioDataSO* data() const { return data_.get(); }

 private:
  void recalculateVolumeAndPitch();

  engine::Handle<CarAudioDataSO> data_;
  engine::Handle<BaseCar> car_;
  engine::Handle<engine::AudioSource> audio_;
  engine::Handle<engine::AudioSource> startEngineAudio_;
  bool goForward_ = false;
};

}  // namespace Assets::Code::Cars
