/*
 * Each item owns one audio source and moves between free and in use, with `_pool` as the mark: set
 * by `wakeUp`, emptied by `stop`. `update` polls an item in use and calls `stop` itself once the
 * play is over.
 */
#include "Assets/Plugins/modules/module-sounds/PooledSound.hpp"

#include <utility>

#include "engine/core/SceneObject.hpp"

namespace Assets::modules::module_sounds {

namespace F = com::quillbeam::WrenLib::Functional;

void PooledSound::awake() {
  auto& source = sceneObject().addComponent<engine::AudioSource>();
  source.setPlayOnAwake(false);
  _audioSource = engine::Handle<engine::AudioSource>(source);
}

void PooledSound::wakeUp(std::shared_ptr<PooledSoundPool> pool,
                         F::Option<engine::Handle<engine::Scene>> playInScene) {
  ++_id;
  _pool = F::Option<std::shared_ptr<PooledSoundPool>>(std::move(pool));
  _playInScene = std::move(playInScene);
}

// The id stays as it is, so a handle of the ended play matches until the next `wakeUp`; stopping
// through it then does nothing.
void PooledSound::stop() {
  if (_pool.isNone()) return;
  std::shared_ptr<PooledSoundPool> pool = _pool.get();
  // Emptied before the release, so the item is already free when the pool gets it. The local
  // pointer keeps the pool alive through that call.
  _pool = F::Option<std::shared_ptr<PooledSoundPool>>();
  _playInScene = F::Option<engine::Handle<engine::Scene>>();
  if (engine::AudioSource* source = _audioSource.get()) {
    source->stop();
    source->setClip(nullptr);
  }
  pool->release(engine::Handle<PooledSound>(*this));
}

void PooledSound::update() {
  if (_pool.isNone()) return;
  engine::AudioSource* source = _audioSource.get();
  if (source == nullptr || !source->isPlaying()) {
    stop();
    return;
  }
  if (_playInScene.isSome()) {
    engine::Scene* scene = _playInScene.get().get();
    if (scene == nullptr || !scene->isLoaded()) stop();
  }
}

}  // namespace Assets::modules::module_sounds
