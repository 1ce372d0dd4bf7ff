#pragma once
// Plays a ChainBackgroundAudio gaplessly on two sources of its own object: while one plays a clip, the
// other waits with the following clip scheduled on the audio clock for the moment the first ends. Each
// frame, once the playing source has finished, the idle one gets the clip after next and the two swap.

#include "Assets/Plugins/modules/module-sounds/ChainBackgroundAudio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

class ChainBackgroundPlayer : public engine::Component {
 public:
  engine::Handle<ChainBackgroundAudio> chainSO;
  // Index of the next clip to schedule.
  int chainIndex = 0;
  engine::Handle<engine::AudioSource> currentSource;
  engine::Handle<engine::AudioSource> nextSource;

  // Starts the chain. A chain without clips is reported in the log and plays nothing.
  void init(ChainBackgroundAudio& chain);
  // A new non-looping source on this object.
  engine::AudioSource& createAudioSource();
  // Puts the chain's clip at chainIndex on `audio`, starting `delay` seconds from now on the audio clock,
  // and moves chainIndex on (round the chain).
  void playNext(engine::AudioSource& audio, double delay);
  void swap();

  void update() override;
  void fields(engine::FieldVisitor& v) override { v.field("chainSO", chainSO); }

 private:
  bool running_ = false;
};

}  // namespace Assets::modules::module_sounds
