#pragma once
// AudioPlayer: the shared player of short sounds that belong to no scene object (a coin picked up, a
// reward counted). A pool of AudioBinding players copied from one template: a play borrows a free one or
// makes a new one, which comes back when its clip has ended. The pool grows on demand and never shrinks.
// Nothing plays, and nothing is borrowed, while the sounds setting is off.

#include <memory>
#include <vector>

#include "Assets/Code/LevelScripts/AudioBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::LevelScripts {

class AudioPlayer final : public std::enable_shared_from_this<AudioPlayer> {
 public:
  explicit AudioPlayer(engine::Handle<AudioBinding> bindingTemplate);

  // The shared player, set once at start-up.
  static const com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<AudioPlayer>>& instance();
  static void init(std::shared_ptr<AudioPlayer> player);
  // Plays through the shared player; before init there is none and nothing plays.
  static void play(engine::AudioClip* clip, float volume);

  void playAudio(engine::AudioClip* clip, float volume);

  // Idle bindings waiting in the pool, and every binding made.
  std::size_t freeCount() const { return free_.size(); }
  std::size_t createdCount() const { return created_; }

 private:
  AudioBinding* borrow();
  engine::Handle<AudioBinding> template_;
  std::vector<engine::Handle<AudioBinding>> free_;
  std::size_t created_ = 0;
};

}  // namespace Assets::Code::LevelScripts
