/*
 * Starts one-shot sounds on pooled sources and limits how often each asset may start. `play`
 * checks the limit, borrows a source, starts the clip, marks the source in use and schedules the
 * end of its count; the other overloads lead to it. The pool and the counts are static and shared
 * by all assets, with the instance id as the key of the counts. The returned handle compares ids
 * to tell whether its source has been reused.
 */
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::modules::module_sounds {

namespace F = com::quillbeam::WrenLib::Functional;
namespace Concurrent = com::quillbeam::WrenLib::Concurrent;
namespace Logger = com::quillbeam::WrenLib::Logger;
using com::quillbeam::WrenLib::Data::FRange;

namespace {

std::shared_ptr<PooledSoundPool> makePool() {
  auto create = [] {
    engine::Engine* e = engine::Engine::current();
    if (e == nullptr) throw std::logic_error("The sound pool needs a running engine");
    engine::SceneObject& o = e->createObject("Pooled Audio Source");
    return engine::Handle<PooledSound>(o.addComponent<PooledSound>());
  };
  return PooledSoundPool::a(PooledSoundPool::Init::noReparenting("PooledSound", create, {}, {}, true));
}

std::shared_ptr<PooledSoundPool>& poolSlot() {
  // Joined here and in `activeSounds`, as either may be used first. The static makes it happen
  // once per function, and a repeated reset finds nothing left to clear.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&SoundInfo::resetForTests);
  static std::shared_ptr<PooledSoundPool> p;
  return p;
}

// Both ranges as data stores them.
struct RangeFields {
  float from = 0.0f;
  float to = 0.0f;
  void fields(engine::FieldVisitor& v) {
    v.field("from", from);
    v.field("to", to);
  }
};

// `FRange` is read and written through two plain floats; the range is rebuilt only when reading,
// so saving leaves it untouched.
void rangeField(engine::FieldVisitor& v, const char* name, FRange& range) {
  RangeFields r{range.from(), range.to()};
  v.field(name, r);
  if (v.reading()) range = FRange(r.from, r.to);
}

}  // namespace

SoundInfo::AudioOperations SoundInfo::AudioOperations::a(PooledSound& pooledSound) {
  return {F::Option<engine::Handle<PooledSound>>(engine::Handle<PooledSound>(pooledSound)), pooledSound.id()};
}

bool SoundInfo::AudioOperations::isValid() const {
  if (pooledSound.isNone()) return false;
  const PooledSound* p = pooledSound.get().get();
  // A handle made at id 3 stops matching when the source is woken for its next play and its id
  // becomes 4.
  return p != nullptr && p->id() == id;
}

bool SoundInfo::AudioOperations::isPlaying() const {
  // The validity check must come first: it guards the unwrapping of an empty option or a destroyed
  // source.
  return isValid() && pooledSound.get()->audioSource().isPlaying();
}

void SoundInfo::AudioOperations::stop() const {
  if (isValid()) pooledSound.get()->stop();
}

const std::shared_ptr<PooledSoundPool>& SoundInfo::pool() {
  auto& p = poolSlot();
  // Also makes a fresh pool after `resetForTests`. Items still in use hold their old pool through
  // their own pointer.
  if (!p) p = makePool();
  return p;
}

std::unordered_map<int, int>& SoundInfo::activeSounds() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&SoundInfo::resetForTests);
  static std::unordered_map<int, int> counts;
  return counts;
}

void SoundInfo::resetForTests() {
  poolSlot().reset();
  activeSounds().clear();
}

SoundInfo::AudioOperations SoundInfo::play(const PlayIn& playIn, float volume, float delay,
                                           const MixerGroupOpt& mixerGroup) {
  const int key = instanceId();
  auto& counts = activeSounds();
  const auto found = counts.find(key);
  const int count = found != counts.end() ? found->second : 0;
  // With a limit of 4 and a window of 0.2 s, four starts at time 0 bring the count to 4 and a
  // fifth at 0.1 s is dropped. From about 0.2 s the counts run out and starts pass again. A limit
  // of 0 or less silences the asset.
  if (count >= maxSimultaneousSounds) return AudioOperations::empty();
  // Tested before borrowing, so a refused request neither takes a source nor raises the count.
  if (clips.empty()) {
    Logger::ILogExts::error(*Logger::Log::d(), "SoundInfo '" + name() + "' has no clips; nothing plays");
    return AudioOperations::empty();
  }

  const std::shared_ptr<PooledSoundPool>& shared = pool();
  PooledSound& pooled = *shared->borrow();
  engine::Random& random = engine::Random::global();
  engine::AudioClip* clip =
      clips[static_cast<std::size_t>(random.range(0, static_cast<int>(clips.size())))].get();
  const float pitch = random.range(pitchRange.from(), pitchRange.to());
  // With `volume` 0.5 and a range of 0.8 to 1, the result lies between 0.4 and 0.5.
  const float v = volume * random.range(volumeRange.from(), volumeRange.to());
  internalPlay(clip, pooled.audioSource(), pitch, v, false, delay, mixerGroup);
  counts[key] = count + 1;

  // Stays none for `AllScenes`, and also when there is no engine or active scene; the play is then
  // not tied to any scene.
  F::Option<engine::Handle<engine::Scene>> scene;
  if (playIn.value.isA()) {
    if (engine::Engine* e = engine::Engine::current()) {
      if (engine::Scene* active = e->scenes().activeScene())
        scene = F::Option<engine::Handle<engine::Scene>>(engine::Handle<engine::Scene>(*active));
    }
  } else if (playIn.value.isC()) {
    scene = F::Option<engine::Handle<engine::Scene>>(playIn.value.unsafeGetC());
  }
  // Raises the source's id, so it must come before the handle is made below, or that handle would
  // carry the previous play's id.
  pooled.wakeUp(shared, scene);

  // Every start takes back its own count. The window runs from the request, whatever `delay` is.
  // The callback captures the key and not the asset, so it can run after the asset is gone.
  Concurrent::ASync::WithDelay(
      delayBetweenSounds,
      [key] {
        auto& all = activeSounds();
        const auto it = all.find(key);
        if (it == all.end()) return;  // forgotten since (tests)
        // Erasing at zero keeps the map from collecting ids of idle assets.
        if (--it->second <= 0) all.erase(it);
      },
      Concurrent::ASync::Host{}, Concurrent::TimeScale::UnscaledTime);
  return AudioOperations::a(pooled);
}

SoundInfo::AudioOperations SoundInfo::play(float volume, float delay) {
  return play(PlayIn::activeScene(), volume, delay, MixerGroupOpt());
}

SoundInfo::AudioOperations SoundInfo::play(engine::AudioMixerGroup& group, float delay) {
  return play(PlayIn::activeScene(), 1.0f, delay,
              MixerGroupOpt(engine::Handle<engine::AudioMixerGroup>(group)));
}

void SoundInfo::playFromStageEvent() {
  // The handle is dropped, so the caller has no means to stop this play.
  play(PlayIn::activeScene(), 1.0f, 0.0f, MixerGroupOpt());
}

float SoundInfo::maxAudioClipLength() const {
  float longest = 0.0f;
  for (const auto& c : clips) {
    // Missing clips are skipped, and without any clip the result is 0. The pitch range isn't taken
    // into account.
    if (const engine::AudioClip* clip = c.get()) longest = std::max(longest, clip->length());
  }
  return longest;
}

bool SoundInfo::isPlaying() const {
  const engine::Engine* e = engine::Engine::current();
  return e != nullptr && e->isPlaying();
}

void SoundInfo::fields(engine::FieldVisitor& v) {
  SoundInfoBase::fields(v);
  v.field("clips", clips);
  rangeField(v, "pitchRange", pitchRange);
  rangeField(v, "volumeRange", volumeRange);
  v.field("maxSimultaneousSounds", maxSimultaneousSounds);
  v.field("delayBetweenSounds", delayBetweenSounds);
}

std::string toString(SoundInfo::ActiveScene) {
  return "ActiveScene";
}
std::string toString(SoundInfo::AllScenes) {
  return "AllScenes";
}

std::ostream& operator<<(std::ostream& os, const SoundInfo::AudioOperations& ops) {
  return os << "AudioOperations(id: " << ops.id
            << ", pooledSound: " << (ops.pooledSound.isSome() ? "Some" : "None") << ")";
}

}  // namespace Assets::modules::module_sounds
