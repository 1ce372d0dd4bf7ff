#pragma once
// One reusable audio source of the shared sound-effect pool. While in use it watches its play: when the
// play ends (a start scheduled for later counts as playing) or the scene it was played in is unloaded,
// it stops and goes back to the pool, inactive. Its id rises with every play, so handles of earlier
// plays can tell that the source has moved on.

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Pools/SceneObjectPool.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"

namespace Assets::modules::module_sounds {

class PooledSound;
using PooledSoundPool = com::quillbeam::WrenLib::Pools::SceneObjectPool<engine::Handle<PooledSound>>;

class PooledSound : public engine::Component {
 public:
  engine::AudioSource& audioSource() const { return *_audioSource; }
  int id() const { return _id; }
  bool inUse() const { return _pool.isSome(); }

  // Marks the item in use for a new play: the id rises by one; the play is cut off when `playInScene`
  // (when given) is unloaded.
  void wakeUp(std::shared_ptr<PooledSoundPool> pool,
              com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Scene>> playInScene);
  // In use: stops the source, clears its clip and returns the item to the pool. A free item ignores it.
  void stop();

  void awake() override;
  void update() override;

 private:
  engine::Handle<engine::AudioSource> _audioSource;
  int _id = 0;
  com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<PooledSoundPool>> _pool;
  com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Scene>> _playInScene;
};

}  // namespace Assets::modules::module_sounds
