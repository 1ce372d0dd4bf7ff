/*
 * One call starts the whole list and collects a handle per entry, and `stop` goes through those
 * handles. Since each entry's delay is passed on to the audio source, nothing here waits.
 */
#include "Assets/Plugins/modules/module-sounds/SoundEffectGroupPlayer.hpp"

#include <utility>

namespace Assets::modules::module_sounds {

namespace Data = com::quillbeam::WrenLib::Data;
using Ops = SoundInfo::AudioOperations;

void SoundEffectGroupPlayer::Sound::fields(engine::FieldVisitor& v) {
  v.field("_soundInfo", _soundInfo);
  // The delay is stored as whole milliseconds: 250 in the data becomes `Duration(250)`, passed to
  // `play` as 0.25 seconds.
  std::int32_t millis = _delay.millis();
  v.field("_delay", millis);
  if (v.reading()) _delay = Data::Duration(millis);
}

void SoundEffectGroupPlayer::playWithVolume(float volume) {
  std::vector<Ops> started;
  started.reserve(sounds.size());
  // Delayed entries count against their asset's start limit now, not when they sound: with a limit
  // of 4, a fifth entry of the same asset gets the empty handle.
  for (const Sound& s : sounds) {
    SoundInfo* info = s.soundInfo().get();
    // An unset entry keeps its place with the empty handle.
    started.push_back(info != nullptr ? info->play(SoundInfo::PlayIn::activeScene(), volume,
                                                   s.delay().seconds(), MixerGroupOpt())
                                      : Ops::empty());
  }
  audioOperations = com::quillbeam::WrenLib::Collection::ImmutableArray<Ops>::adopt(std::move(started));
}

void SoundEffectGroupPlayer::stop() {
  for (const Ops& ops : audioOperations) ops.stop();
  audioOperations = {};
}

void SoundEffectGroupPlayer::fields(engine::FieldVisitor& v) {
  SoundEffectPlayerBase::fields(v);
  v.field("sounds", sounds);
}

}  // namespace Assets::modules::module_sounds
