/*
 * Plays queued sounds one after another. `play` appends and starts only when idle; after that a
 * per-frame check sees the current sound end and calls `startNext` again.
 */
#include "Assets/Plugins/modules/module-sounds/SoundSequence.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

namespace Assets::modules::module_sounds {

namespace F = com::quillbeam::WrenLib::Functional;
using com::quillbeam::WrenLib::Concurrent::ASync;

SoundSequence::SoundSequence() : state_(std::make_shared<State>()) {}

void SoundSequence::play(SoundInfo& sound) {
  state_->queue.emplace_back(sound);
  if (state_->current.isNone()) startNext(state_);
}

void SoundSequence::startNext(const std::shared_ptr<State>& state) {
  // A sound destroyed while it waited is skipped.
  SoundInfo* next = nullptr;
  while (next == nullptr) {
    if (state->queue.empty()) return;
    next = state->queue.front().get();
    state->queue.pop_front();
  }
  state->current = F::Option<SoundInfo::AudioOperations>(
      next->play(SoundInfo::PlayIn::activeScene(), 1.0f, 0.0f, MixerGroupOpt()));
  // A weak pointer, so the check doesn't keep the state alive; once it is gone, the remaining
  // queue isn't started.
  std::weak_ptr<State> weak = state;
  ASync::EveryFrame([weak]() -> bool {
    std::shared_ptr<State> s = weak.lock();
    if (!s) return false;  // the sequence is gone
    // A start refused by the limit gives the empty handle, which isn't playing, so the queue moves
    // on.
    if (s->current.isSome() && s->current.get().isPlaying()) return true;
    // Cleared first: if the queue is empty, `current` stays none and the next `play` starts at
    // once. Otherwise `startNext` sets up its own check and this one ends.
    s->current = F::Option<SoundInfo::AudioOperations>();
    startNext(s);
    return false;
  });
}

}  // namespace Assets::modules::module_sounds
