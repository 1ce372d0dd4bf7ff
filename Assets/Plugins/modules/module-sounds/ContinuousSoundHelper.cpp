/*
 * Gives a looping sound its own scene object and recomputes its volume each late update while the
 * target is active. playWithVolume creates the object and init starts the sound; afterwards
 * fadeOut and stop only change state that lateUpdate reads. fadeOut lowers the multiplier, whereas
 * stop clears the target and so sends lateUpdate down its fade and destroy path.
 */
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundHelper.hpp"

#include <stdexcept>

#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/CoroutineInterval.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"

namespace Assets::modules::module_sounds {

namespace Concurrent = com::quillbeam::WrenLib::Concurrent;
namespace Data = com::quillbeam::WrenLib::Data;
namespace Rx = com::quillbeam::WrenLib::Reactive;

ContinuousSoundHelper::ContinuousSoundHelper() : audioEnabled(Rx::RxVal<bool>::cached(false)) {}

ContinuousSoundHelper& ContinuousSoundHelper::playWithVolume(engine::SceneObject& target,
                                                             ContinuousSoundInfo& soundInfo, float volume) {
  engine::Engine* e = engine::Engine::current();
  if (e == nullptr) throw std::logic_error("A continuous sound needs a running engine");
  engine::SceneObject& go = e->createObject("Continuous Sound");
  auto& helper = go.addComponent<ContinuousSoundHelper>();
  // Done before the sound starts, so music is already marked to outlive its scene.
  if (soundInfo.type() == AudioType::Music) go.surviveSceneLoads();
  helper.init(target, soundInfo, volume);
  return helper;
}

void ContinuousSoundHelper::init(engine::SceneObject& go, ContinuousSoundInfo& info, float multiplier) {
  target = engine::Handle<engine::Transform>(go.transform());
  soundInfo = engine::Handle<ContinuousSoundInfo>(info);
  volumeMultiplier = multiplier;
  // The target, info, multiplier and this flag must all be in place before the next line, since
  // calculateVolume reads them for the starting volume. With the constructor's constant false
  // flag, the sound would start at 0.
  audioEnabled = AudioSettings::audioEnabled(info.type());
  audio = engine::Handle<engine::AudioSource>(info.play(sceneObject(), calculateVolume()));
}

float ContinuousSoundHelper::settingsVolumeMultiplier() const {
  return audioEnabled->value() ? 1.0f : 0.0f;
}

float ContinuousSoundHelper::calculateVolume() const {
  const ContinuousSoundInfo* info = soundInfo.get();
  const engine::Transform* t = target.get();
  // A lost asset or target counts as silence, which also covers calls made after stop.
  if (info == nullptr || t == nullptr) return 0.0f;
  // A distance volume of 0.8 with multiplier 0.5 gives 0.4 while the setting is on, and 0 while it
  // is off.
  return info->calculateVolume(t->position()) * volumeMultiplier * settingsVolumeMultiplier();
}

void ContinuousSoundHelper::fadeOut(float duration) {
  startRoutine(fadeOutEnumerator(duration));
}

engine::Steps ContinuousSoundHelper::fadeOutEnumerator(float duration) {
  const float start = volumeMultiplier;
  auto interval = Concurrent::CoroutineInterval(Data::Duration::fromSeconds(duration),
                                                Concurrent::TimeScale::UnscaledTime)
                      .GetEnumerator();
  while (interval.MoveNext()) {
    // Interpolates from the multiplier at the start of the fade: from 0.8, an interval value of
    // 0.25 leaves 0.6. The source itself is not touched here; lateUpdate applies the result.
    volumeMultiplier = start + (0.0f - start) * interval.Current().value();
    co_yield engine::NextFrame{};
  }
  // Ends on exactly 0, whatever the last value from the interval was.
  volumeMultiplier = 0.0f;
}

void ContinuousSoundHelper::lateUpdate() {
  engine::AudioSource* source = audio.get();
  const engine::Transform* t = target.get();
  // Tested anew each frame, so a target that becomes active again before the fade has finished
  // gets its computed volume back.
  if (t != nullptr && t->sceneObject().activeInHierarchy() && source != nullptr) {
    source->setVolume(calculateVolume());
    return;
  }
  // Without its loop source there is nothing left to fade: go at once rather than linger forever.
  if (source == nullptr || source->volume() < 0.000001f) sceneObject().destroy();
  // Volume drops after the silence test above, so destruction comes a frame after silence is
  // reached. At 0.025 seconds a frame the step is 0.25: full volume takes four frames to reach 0
  // and the fifth destroys the object.
  if (source != nullptr)
    source->setVolume(
        engine::Mathf::moveTowards(source->volume(), 0.0f, 10.0f * engine().time().unscaledDeltaTime()));
}

}  // namespace Assets::modules::module_sounds
