/*
 * Drives one audio source from two subscriptions made in the constructor. One joins volume and
 * mixer group and only adjusts the source's routing and loudness; the other joins clip and music
 * setting and goes through apply, which starts or stops playback. A new mixer group therefore does
 * not restart the music.
 */
#include "Assets/Plugins/modules/module-sounds/BackgroundMusicPlayer.hpp"

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace Assets::modules::module_sounds {

namespace Rx = com::quillbeam::WrenLib::Reactive;

namespace {
struct VolumeAndGroup {
  float volume;
  MixerGroupOpt group;
};
}  // namespace

BackgroundMusicPlayer::BackgroundMusicPlayer(Clip defaultClip_, float defaultVolume,
                                             engine::AudioSource& source)
    : defaultClip(defaultClip_),
      currentClip(Rx::RxRef<Clip>::a(defaultClip_)),
      currentVolume(Rx::RxRef<float>::a(defaultVolume)),
      newMixerGroup(Rx::Subject<MixerGroupOpt>::a()),
      source_(source) {
  // The group stream has no value of its own: this first fires at the first changeMixerGroup.
  auto routing =
      Rx::ObservableOps::zip(currentVolume, newMixerGroup, [](float volume, const MixerGroupOpt& group) {
        return VolumeAndGroup{volume, group};
      });
  // The callback holds a handle, not a reference, so it can tell when the source has been
  // destroyed and do nothing.
  engine::Handle<engine::AudioSource> src = source_;
  routing->subscribe(tracker_, [src](const VolumeAndGroup& vg) {
    engine::AudioSource* s = src.get();
    if (s == nullptr) return;
    s->setVolume(vg.volume);
    s->setOutputAudioMixerGroup(groupOf(vg.group));
  });

  clipAndEnabled_ =
      Rx::RxValOps::zip(currentClip, AudioSettings::musicEnabled(), [](const Clip& clip, bool on) {
        return ClipAndEnabled{clip, on};
      });
  // Subscribing also delivers the present state, which is how the default clip starts during
  // construction.
  clipAndEnabled_->subscribe(tracker_, [this](const ClipAndEnabled& state) { apply(state); });
}

BackgroundMusicPlayer::~BackgroundMusicPlayer() {
  // The second subscription captures this, so it must end before the object goes.
  tracker_.Dispose();
}

void BackgroundMusicPlayer::apply(const ClipAndEnabled& state) {
  engine::AudioSource* s = source_.get();
  if (s == nullptr) return;
  // The volume is set here too because the routing subscription stays silent until a first group
  // arrives; without this the default volume would not reach the source.
  s->setVolume(currentVolume->value());
  s->setClip(state.clip.get());
  if (state.enabled)
    s->play();
  else
    s->stop();
}

}  // namespace Assets::modules::module_sounds
