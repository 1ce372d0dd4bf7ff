#pragma once
// A mixer asset: a tree of groups under "Master" and a list of snapshots, with at most one snapshot blend
// running at a time. In data:
//   {"kind": "asset", "type": "AudioMixer",
//    "groups": [{"name": "Music", "parent": "Master", "volume": 0.8, "mute": false}, ...],
//    "snapshots": [{"name": "Paused", "volumes": [{"group": "Music", "volume": 0.2}]}]}
// "Master" always exists; a group's parent must come before it (an unknown parent is reported, and the
// group goes under the master). Blends advance with `update`, which the audio module calls once per frame
// with the unscaled frame time for every live mixer (`updateAll`), so they run on while the game is paused.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioMixerSnapshot.hpp"
#include "engine/data/DataAsset.hpp"

namespace engine {

class AudioMixer : public DataAsset {
 public:
  explicit AudioMixer(std::string name = "AudioMixer");
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  void fields(FieldVisitor& v) override;
  // Problems found in the data the last time the fields were read ("" when none).
  const std::string& dataProblems() const { return dataProblems_; }

  AudioMixerGroup& master() { return *groups_.front(); }
  // A new group under `parent` (the master when null). Names need not be unique; `findGroup` finds the
  // first.
  AudioMixerGroup& addGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* findGroup(const std::string& name) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  AudioMixerSnapshot& addSnapshot(const std::string& name);
  AudioMixerSnapshot* findSnapshot(const std::string& name) const;
  const std::vector<std::unique_ptr<AudioMixerSnapshot>>& snapshots() const { return snapshots_; }

  // The snapshot last transitioned to (none at first).
  AudioMixerSnapshot* currentSnapshot() const { return current_; }
  void transitionTo(AudioMixerSnapshot& snapshot, float seconds);
  bool transitioning() const { return duration_ > 0.0f && elapsed_ < duration_; }

  void update(float unscaledDeltaTime);
  // Advances the blends of every mixer alive in the process. Main thread only.
  static void updateAll(float unscaledDeltaTime);

 private:
  void applyBlend();
  void rebuild();

  struct GroupSpec {
    std::string name;
    std::string parent = "Master";
    float volume = 1.0f;
    bool mute = false;
    void fields(FieldVisitor& v);
  };
  struct SnapshotVolume {
    std::string group;
    float volume = 1.0f;
    void fields(FieldVisitor& v);
  };
  struct SnapshotVolumes {
    std::string name;
    std::vector<SnapshotVolume> volumes;
    void fields(FieldVisitor& v);
  };

  std::string dataProblems_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
  AudioMixerSnapshot* current_ = nullptr;
  std::vector<std::pair<AudioMixerGroup*, float>> from_;  // volumes when the blend began
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
};

}  // namespace engine
