/*
 * Keeps two sources leapfrogging through a list of clips. init loads both, the second delayed by
 * the first clip's length; from then on update refills whichever source has finished and swaps the
 * roles. playNext is the one place that advances chainIndex, so each call uses up one step of the
 * chain.
 */
#include "Assets/Plugins/modules/module-sounds/ChainBackgroundPlayer.hpp"

#include <utility>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::modules::module_sounds {

namespace Logger = com::quillbeam::WrenLib::Logger;

void ChainBackgroundPlayer::init(ChainBackgroundAudio& chain) {
  chainSO = engine::Handle<ChainBackgroundAudio>(chain);
  // Stays false for an empty chain, so update returns before it looks at sources that were not
  // created.
  running_ = false;
  if (chain.chain.empty()) {
    Logger::ILogExts::error(*Logger::Log::d(), "ChainBackgroundPlayer: the chain '" + chain.name() +
                                                   "' has no clips; nothing plays");
    return;
  }
  currentSource = engine::Handle<engine::AudioSource>(createAudioSource());
  nextSource = engine::Handle<engine::AudioSource>(createAudioSource());
  playNext(*currentSource, 0.0);
  engine::AudioClip* first = currentSource->clip();
  playNext(*nextSource, first != nullptr ? first->length() : 0.0);
  running_ = true;
}

engine::AudioSource& ChainBackgroundPlayer::createAudioSource() {
  auto& source = sceneObject().addComponent<engine::AudioSource>();
  source.setPlayOnAwake(false);
  source.setLoop(false);
  return source;
}

void ChainBackgroundPlayer::playNext(engine::AudioSource& audio, double delay) {
  ChainBackgroundAudio* chain = chainSO.get();
  if (chain == nullptr || chain->chain.empty()) return;
  // A chainIndex set from outside, or left over from a longer chain, restarts at the first clip
  // instead of reading out of range.
  if (chainIndex < 0 || chainIndex >= static_cast<int>(chain->chain.size())) chainIndex = 0;
  audio.setClip(chain->chain[static_cast<std::size_t>(chainIndex)].get());
  const engine::AudioSystem* sys = engine::AudioSystem::current();
  audio.playScheduled((sys != nullptr ? sys->dspTime() : 0.0) + delay);
  // With three clips init schedules 0 and 1 and leaves 2 here; the next call schedules 2 and wraps
  // to 0. A single clip always wraps to itself.
  chainIndex = (chainIndex + 1) % static_cast<int>(chain->chain.size());
}

void ChainBackgroundPlayer::swap() {
  std::swap(currentSource, nextSource);
}

void ChainBackgroundPlayer::update() {
  if (!running_) return;
  engine::AudioSource* current = currentSource.get();
  engine::AudioSource* next = nextSource.get();
  if (current == nullptr || next == nullptr || current->isPlaying()) return;
  const engine::AudioClip* upcoming = next->clip();
  const double length = upcoming != nullptr ? upcoming->length() : 0.0;
  // The next source is already under way, so only its remaining time counts: 0.5 seconds into a 10
  // second clip, the refilled source is scheduled 9.5 seconds ahead. This must precede the swap,
  // which makes the source just refilled the waiting one.
  playNext(*current, length - next->time());
  swap();
}

}  // namespace Assets::modules::module_sounds
