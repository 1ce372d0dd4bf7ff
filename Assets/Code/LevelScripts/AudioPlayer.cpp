/*
 * Keeps one shared player and its pool. The static play forwards to the shared player, playAudio
 * decides whether the sound may play, and borrow supplies a binding from free_ or a new copy of
 * the template. The binding ends its own playback and returns through the release callback that
 * borrow gave it, so nothing here tracks the sounds in progress.
 */
#include "Assets/Code/LevelScripts/AudioPlayer.hpp"

#include <stdexcept>

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::LevelScripts {

namespace F = com::quillbeam::WrenLib::Functional;

namespace {
F::Option<std::shared_ptr<AudioPlayer>>& storage() {
  static F::Option<std::shared_ptr<AudioPlayer>> player;
  return player;
}
// Uses storage directly, so that a reset touches only the value and doesn't go through the
// registration in shared.
void resetShared() {
  storage() = F::Option<std::shared_ptr<AudioPlayer>>();
}
F::Option<std::shared_ptr<AudioPlayer>>& shared() {
  // A function-local static, so the reset hook is joined once, on first use, however often shared
  // is called.
  static const bool joined = engine::ResetRegistry::join(&resetShared);
  (void)joined;
  return storage();
}
}  // namespace

AudioPlayer::AudioPlayer(engine::Handle<AudioBinding> bindingTemplate)
    : template_(std::move(bindingTemplate)) {}

const F::Option<std::shared_ptr<AudioPlayer>>& AudioPlayer::instance() {
  return shared();
}
void AudioPlayer::init(std::shared_ptr<AudioPlayer> player) {
  shared() = F::Option<std::shared_ptr<AudioPlayer>>(std::move(player));
}

void AudioPlayer::play(engine::AudioClip* clip, float volume) {
  const auto& p = shared();
  if (p.isSome()) p.get()->playAudio(clip, volume);
}

void AudioPlayer::playAudio(engine::AudioClip* clip, float volume) {
  // Checked before borrow, so a muted or missing sound neither takes a binding nor makes one.
  if (!Assets::modules::module_sounds::AudioSettings::soundsEnabled()->value() || clip == nullptr) return;
  if (AudioBinding* b = borrow()) b->play(*clip, volume);
}

AudioBinding* AudioPlayer::borrow() {
  while (!free_.empty()) {
    auto h = free_.back();
    free_.pop_back();
    if (h) return h.get();  // a binding destroyed while idle is dropped
  }
  AudioBinding* original = template_.get();
  if (original == nullptr) throw std::runtime_error("AudioPlayer: the audio binding template is gone");
  AudioBinding* copy = engine::instantiate(*original);
  copy->sceneObject().surviveSceneLoads();
  copy->sceneObject().setActive(true);
  ++created_;
  // Needs the player to be owned by a shared_ptr; otherwise this is empty and no binding ever
  // comes back to free_. Being weak, it also lets a binding outlive the player without keeping it
  // alive.
  const std::weak_ptr<AudioPlayer> weak = weak_from_this();
  copy->release = [weak](AudioBinding& b) {
    // Reset comes before the push, so every binding in free_ has its loop off and no fades, as the
    // plain play expects.
    b.reset();
    if (auto self = weak.lock()) self->free_.emplace_back(&b);
  };
  return copy;
}

}  // namespace Assets::Code::LevelScripts
