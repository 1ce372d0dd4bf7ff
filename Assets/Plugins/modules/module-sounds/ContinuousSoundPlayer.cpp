/*
 * Starting, fading, stopping and re-weighting all go through `playingAudio`, the handle of the
 * helper that runs the sound. The play methods end in `playWithTarget`, which fills it, and `stop`
 * and `fadeOut` empty it. Enabling and disabling the component call the same methods when the
 * matching flags are set.
 */
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"

#include "engine/core/SceneObject.hpp"

namespace Assets::modules::module_sounds {

namespace F = com::quillbeam::WrenLib::Functional;
using HelperOpt = F::Option<engine::Handle<ContinuousSoundHelper>>;

// The option can still be set after its helper was destroyed. The handle then gives nullptr, so
// the player counts as idle and may start again.
ContinuousSoundHelper* ContinuousSoundPlayer::helper() const {
  return playingAudio.isSome() ? playingAudio.get().get() : nullptr;
}

void ContinuousSoundPlayer::init(ContinuousSoundInfo& info, bool playOnEnable_, bool playInAllScenes_) {
  soundInfo = engine::Handle<ContinuousSoundInfo>(info);
  playOnEnable = playOnEnable_;
  playInAllScenes = playInAllScenes_;
  if (playInAllScenes) sceneObject().surviveSceneLoads();
}

void ContinuousSoundPlayer::play() {
  playWithTarget(sceneObject(), defaultPlayVolume);
}

void ContinuousSoundPlayer::playWithVolume(float volume) {
  playWithTarget(sceneObject(), volume);
}

void ContinuousSoundPlayer::playWithTarget(engine::SceneObject& target, float volume) {
  if (helper() != nullptr) return;
  ContinuousSoundInfo* info = soundInfo.get();
  if (info == nullptr) return;  // nothing set to play
  ContinuousSoundHelper& h = ContinuousSoundHelper::playWithVolume(target, *info, volume);
  playingAudio = HelperOpt(engine::Handle<ContinuousSoundHelper>(h));
  // The helper sits on an object of its own choosing, so that object is marked too, apart from the
  // player's own in `init`.
  if (playInAllScenes) h.sceneObject().surviveSceneLoads();
}

void ContinuousSoundPlayer::fadeOut() {
  if (ContinuousSoundHelper* h = helper()) h->fadeOut(kFadeOutSeconds);
  // From here `setVolume` and `stop` no longer reach the fading sound.
  playingAudio = HelperOpt();
}

void ContinuousSoundPlayer::stop() {
  if (ContinuousSoundHelper* h = helper()) h->stop();
  playingAudio = HelperOpt();
}

void ContinuousSoundPlayer::setVolume(float volume) {
  if (ContinuousSoundHelper* h = helper()) h->volumeMultiplier = volume;
}

void ContinuousSoundPlayer::onEnable() {
  if (playOnEnable) playWithTarget(sceneObject(), defaultPlayVolume);
}

void ContinuousSoundPlayer::onDisable() {
  if (stopOnDisable) stop();
}

void ContinuousSoundPlayer::fields(engine::FieldVisitor& v) {
  v.field("soundInfo", soundInfo);
  v.field("defaultPlayVolume", defaultPlayVolume);
  v.field("playOnEnable", playOnEnable);
  v.field("stopOnDisable", stopOnDisable);
  v.field("playInAllScenes", playInAllScenes);
}

}  // namespace Assets::modules::module_sounds
