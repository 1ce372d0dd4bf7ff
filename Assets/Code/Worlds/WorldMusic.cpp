/*
 * Keeps the background music player in step with the selected world and with whether a bonus level
 * is playing. A change of either one runs `play` with the current state of both.
 */
#include "Assets/Code/Worlds/WorldMusic.hpp"

#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/modules/module-sounds/BackgroundMusicPlayer.hpp"

namespace Assets::Code::Init {

namespace {

// Without a world, the default clip plays with no mixer group.
void play(Assets::modules::module_sounds::BackgroundMusicPlayer& p,
          const std::shared_ptr<Models::WorldModel>& w, bool bonusLevel) {
  const auto* params = w ? w->binding->sharedSettings() : nullptr;
  auto clip = p.defaultClip;
  // The music plays through the world's own mixer group where it names one, else straight out.
  Assets::modules::module_sounds::MixerGroupOpt group;
  if (params)
    if (auto* g = params->backgroundAudioGroup().getOrElse(nullptr))
      group = Assets::modules::module_sounds::MixerGroupOpt(engine::Handle<engine::AudioMixerGroup>(g));
  // Also called with an empty group, so a world that names none does not inherit the last world's.
  // It comes before the clip change so that the new music does not begin in the old group.
  p.changeMixerGroup(group);
  if (params) {
    const auto music =
        (bonusLevel ? params->_backgroundMusicForExtraLevelsOpt : params->_backgroundMusic).value();
    // A bonus level without its own music falls back to the player's default clip, not to the
    // world's normal music.
    if (music.isSome() && music.get()) clip = music.get();
  }
  p.changeClip(clip);
}

}  // namespace

void followWorldMusic(
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>>&
        world,
    const std::shared_ptr<Assets::modules::module_sounds::BackgroundMusicPlayer>& player,
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> bonusLevelPlaying) {
  if (!world || !player) return;
  // The callbacks hold weak pointers, so a subscription does not keep the player or the values
  // alive; once the player is gone they do nothing.
  std::weak_ptr<Assets::modules::module_sounds::BackgroundMusicPlayer> weak = player;
  std::weak_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> weakBonus = bonusLevelPlaying;
  world->subscribe(tracker, [weak, weakBonus](const std::shared_ptr<Models::WorldModel>& w) {
    auto p = weak.lock();
    if (!p) return;
    auto bonus = weakBonus.lock();
    play(*p, w, bonus && bonus->value());
  });
  if (!bonusLevelPlaying) return;
  std::weak_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>> weakWorld =
      world;
  // Skips the initial call, because the world subscription above already takes the current bonus
  // state into account.
  bonusLevelPlaying->subscribeWithoutEmit(tracker, [weak, weakWorld](const bool& bonus) {
    auto p = weak.lock();
    auto w = weakWorld.lock();
    if (p && w) play(*p, w->value(), bonus);
  });
}

}  // namespace Assets::Code::Init
