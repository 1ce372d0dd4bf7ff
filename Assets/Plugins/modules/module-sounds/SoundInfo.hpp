#pragma once
// A one-shot sound effect: a set of clips with random pitch and volume ranges, played on sources
// borrowed from one pool shared by every sound asset. Each play returns a small handle that can stop
// that very play later (and nothing else once the source has been reused).
//
// Start limit: every asset counts the plays it started within the last `delayBetweenSounds` seconds of
// unscaled time (so the count runs down while the game is paused); at `maxSimultaneousSounds` further
// requests are dropped and get the empty handle. The limit counts starts, not sounds still audible, and
// assets never limit each other.
//   {"kind": "asset", "type": "SoundInfo", "_type": "Sound", "group": {...}, "clips": [{"asset": "..."}],
//    "pitchRange": {"from": 0.9, "to": 1.1}, "volumeRange": {"from": 1, "to": 1},
//    "maxSimultaneousSounds": 4, "delayBetweenSounds": 0.2}

#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "Assets/Plugins/modules/module-sounds/PooledSound.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoBase.hpp"
#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "Assets/Vendor/WrenLib/Functional/OneOf.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"

namespace Assets::modules::module_sounds {

class SoundInfo : public SoundInfoBase {
 public:
  struct ActiveScene {
    friend bool operator==(ActiveScene, ActiveScene) { return true; }
  };
  struct AllScenes {
    friend bool operator==(AllScenes, AllScenes) { return true; }
  };

  // When a play is cut off by a scene unload: with the scene active when it started, never, or with a
  // given scene.
  struct PlayIn {
    com::quillbeam::WrenLib::Functional::OneOf<ActiveScene, AllScenes, engine::Handle<engine::Scene>> value;

    static PlayIn activeScene() { return {decltype(value)::ofA(ActiveScene{})}; }
    static PlayIn allScenes() { return {decltype(value)::ofB(AllScenes{})}; }
    static PlayIn given(engine::Scene& scene) {
      return {decltype(value)::ofC(engine::Handle<engine::Scene>(scene))};
    }
  };

  // The handle of one play: the pooled source used and its play counter when the play started.
  struct AudioOperations {
    com::quillbeam::WrenLib::Functional::Option<engine::Handle<PooledSound>> pooledSound;
    int id = 0;

    // No source, id 0.
    static AudioOperations empty() { return {}; }
    // The source's current play.
    static AudioOperations a(PooledSound& pooledSound);

    // The source still exists and has not been reused since.
    bool isValid() const;
    bool isPlaying() const;
    // Stops the play when the handle is still valid; otherwise nothing.
    void stop() const;

    friend bool operator==(const AudioOperations&, const AudioOperations&) = default;
  };

  // At least one clip.
  std::vector<engine::Handle<engine::AudioClip>> clips;
  com::quillbeam::WrenLib::Data::FRange pitchRange{1.0f, 1.0f};
  com::quillbeam::WrenLib::Data::FRange volumeRange{1.0f, 1.0f};
  int maxSimultaneousSounds = 4;
  float delayBetweenSounds = 0.2f;  // seconds of unscaled time

  // Plays a random clip at a random pitch and `volume` times a random volume factor, `delay` seconds from
  // now on the audio clock, through `mixerGroup` or the asset's group. Over the start limit (or without
  // clips, which is logged) it plays nothing and returns the empty handle.
  AudioOperations play(const PlayIn& playIn, float volume, float delay, const MixerGroupOpt& mixerGroup);
  // In the active scene, through the asset's group.
  AudioOperations play(float volume, float delay);
  // In the active scene at volume 1, through `group`.
  AudioOperations play(engine::AudioMixerGroup& group, float delay);
  // In the active scene at volume 1 at once (for editor-set events).
  void playFromStageEvent();

  // Seconds of the longest clip.
  float maxAudioClipLength() const;
  // True while the application runs (not whether the sound plays).
  bool isPlaying() const;

  void fields(engine::FieldVisitor& v) override;

  // The pool shared by every sound asset, made on first use: items are objects named "Pooled Audio
  // Source" that survive scene loads; there is no upper bound.
  static const std::shared_ptr<PooledSoundPool>& pool();
  // Plays started within the window, by the asset's instance id.
  static std::unordered_map<int, int>& activeSounds();
  // Forgets the pool and the counts (tests that make an engine per test).
  static void resetForTests();
};

std::string toString(SoundInfo::ActiveScene);
std::string toString(SoundInfo::AllScenes);
std::ostream& operator<<(std::ostream& os, const SoundInfo::AudioOperations& ops);

}  // namespace Assets::modules::module_sounds
