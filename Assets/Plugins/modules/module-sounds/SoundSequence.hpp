#pragma once
// Plays queued sound assets one after another: a sound given while another plays waits for it to end
// (or to be stopped, refused by the start limit, or cut off by its source being reused). Watching the
// current sound runs once per frame on the library's scheduler and ends with the sequence.

#include <deque>
#include <memory>

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

class SoundSequence {
 public:
  SoundSequence();

  // Queues the sound; starts it at once when nothing is current.
  void play(SoundInfo& sound);

  // What waits, first to play first.
  const std::deque<engine::Handle<SoundInfo>>& queue() const { return state_->queue; }
  // The handle of the sound playing now.
  const com::quillbeam::WrenLib::Functional::Option<SoundInfo::AudioOperations>& current() const {
    return state_->current;
  }

 private:
  struct State {
    std::deque<engine::Handle<SoundInfo>> queue;
    com::quillbeam::WrenLib::Functional::Option<SoundInfo::AudioOperations> current;
  };
  static void startNext(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace Assets::modules::module_sounds
