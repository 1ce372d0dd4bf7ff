/*
 * Keeps a tree of volume groups, blends their volumes towards a snapshot, and converts both to and
 * from data fields. transitionTo records the present volume of each group the snapshot names;
 * update then adds frame time and applyBlend writes the values in between. Snapshots and the
 * running blend hold plain pointers to groups, so reading new data drops them before it replaces
 * the groups. A process-wide list of live mixers lets updateAll reach them.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"

namespace engine {

namespace {

// Every live mixer, for `updateAll`. Main thread only. Never destroyed: mixers held by other statics (the
// resource cache) unregister at exit, after function-local statics made later are gone.
std::vector<AudioMixer*>& liveMixers() {
  static auto* mixers = new std::vector<AudioMixer*>;
  return *mixers;
}

}  // namespace

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : Object(std::move(name)), mixer_(mixer), parent_(parent), gain_(std::make_shared<GroupGain>()) {
  // The gains are linked like the groups, so a voice that holds only a gain still gets the volumes
  // and mutes of the parents.
  if (parent_ != nullptr) gain_->parent = parent_->gain_;
}

void AudioMixerGroup::setVolume(float volume) {
  // Infinity also becomes 0, not 1: only finite values are clamped.
  gain_->volume.store(std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f);
}

void AudioMixerSnapshot::setVolume(AudioMixerGroup& group, float volume) {
  volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  // A group has at most one entry. Naming it again overwrites the volume, so the start list that
  // transitionTo builds from these entries has no duplicates.
  for (auto& [g, v] : volumes_)
    if (g == &group) {
      v = volume;
      return;
    }
  volumes_.emplace_back(&group, volume);
}

float AudioMixerSnapshot::volume(const AudioMixerGroup& group, float fallback) const {
  for (const auto& [g, v] : volumes_)
    if (g == &group) return v;
  return fallback;
}

void AudioMixerSnapshot::transitionTo(float seconds) {
  mixer_.transitionTo(*this, seconds);
}

AudioMixer::AudioMixer(std::string name) {
  setName(std::move(name));
  // The master must stay at index 0: master() returns the front element, and reading data erases
  // everything after it.
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
  liveMixers().push_back(this);
}

AudioMixer::~AudioMixer() {
  auto& all = liveMixers();
  // Without this, the next updateAll would call into a destroyed mixer.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

AudioMixerGroup& AudioMixer::addGroup(const std::string& name, AudioMixerGroup* parent) {
  // A parent from another mixer is replaced by the master as well, so a group's chain of parents
  // and gains stays inside its own mixer.
  if (parent == nullptr || &parent->audioMixer() != this) parent = &master();
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, name, parent));
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::findGroup(const std::string& name) const {
  for (const auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

AudioMixerSnapshot& AudioMixer::addSnapshot(const std::string& name) {
  snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*this, name));
  return *snapshots_.back();
}

AudioMixerSnapshot* AudioMixer::findSnapshot(const std::string& name) const {
  for (const auto& s : snapshots_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void AudioMixer::transitionTo(AudioMixerSnapshot& snapshot, float seconds) {
  if (&snapshot.audioMixer() != this) return;
  current_ = &snapshot;
  from_.clear();
  // Start volumes are read from the groups as they stand, so a transition begun during another
  // blend carries on from the halfway values without a jump. Groups that only the earlier snapshot
  // named stay where that blend had brought them.
  for (const auto& [g, v] : snapshot.volumes()) from_.emplace_back(g, g->volume());
  duration_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  elapsed_ = 0.0f;
  // With a duration of 0 this sets the final volumes at once, and no update is needed.
  applyBlend();
}

void AudioMixer::update(float unscaledDeltaTime) {
  // Once elapsed time reaches the duration, updates leave the volumes alone, so later setVolume
  // calls on the groups hold. The step that crosses the end still applies: at 0.48 of 0.5 seconds,
  // a step of 0.03 gives 0.51, and the targets are written.
  if (!transitioning()) return;
  if (std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f) elapsed_ += unscaledDeltaTime;
  applyBlend();
}

void AudioMixer::applyBlend() {
  if (current_ == nullptr) return;
  const float t = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
  for (const auto& [g, start] : from_) {
    const float target = current_->volume(*g, start);
    // From 1.0 to 0.2 over 2 seconds, at 0.5 seconds t is 0.25 and the volume 0.8. At the end the
    // target itself is used, so no rounding error remains.
    g->setVolume(t >= 1.0f ? target : start + (target - start) * t);
  }
}

void AudioMixerGroupRef::fields(FieldVisitor& v) {
  v.field("mixer", mixer);
  v.field("group", group);
}

AudioMixerGroup* AudioMixerGroupRef::resolve() const {
  AudioMixer* m = mixer.get();
  // An empty group name means the master, whereas an empty snapshot name below resolves to
  // nothing.
  return m != nullptr ? m->findGroup(group.empty() ? "Master" : group) : nullptr;
}

void AudioMixerSnapshotRef::fields(FieldVisitor& v) {
  v.field("mixer", mixer);
  v.field("snapshot", snapshot);
}

AudioMixerSnapshot* AudioMixerSnapshotRef::resolve() const {
  AudioMixer* m = mixer.get();
  return m != nullptr && !snapshot.empty() ? m->findSnapshot(snapshot) : nullptr;
}

void AudioMixer::GroupSpec::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("parent", parent);
  v.field("volume", volume);
  v.field("mute", mute);
}

void AudioMixer::SnapshotVolume::fields(FieldVisitor& v) {
  v.field("group", group);
  v.field("volume", volume);
}

void AudioMixer::SnapshotVolumes::fields(FieldVisitor& v) {
  v.field("name", name);
  v.field("volumes", volumes);
}

void AudioMixer::fields(FieldVisitor& v) {
  std::vector<GroupSpec> groups;
  std::vector<SnapshotVolumes> snapshots;
  // Writing fills the two lists before the visitor sees them; reading passes them empty and
  // rebuilds the mixer from what comes back.
  if (!v.reading()) {
    // The master is written too, with an empty parent, and is recognised by its name when read.
    // Creation order puts parents before their children, as reading requires.
    for (const auto& g : groups_)
      groups.push_back(
          {g->name(), g->parent() != nullptr ? g->parent()->name() : "", g->volume(), g->mute()});
    for (const auto& s : snapshots_) {
      SnapshotVolumes snap{s->name(), {}};
      for (const auto& [g, vol] : s->volumes()) snap.volumes.push_back({g->name(), vol});
      snapshots.push_back(std::move(snap));
    }
  }
  v.field("groups", groups);
  v.field("snapshots", snapshots);
  if (!v.reading()) return;

  // The data replaces every group but the master (handles to the old groups read as absent).
  std::vector<std::string> problems;
  // The blend points into the snapshots and groups, and the snapshots point to groups, so they are
  // cleared in that order before any group is destroyed.
  current_ = nullptr;
  from_.clear();
  duration_ = elapsed_ = 0.0f;
  snapshots_.clear();
  groups_.erase(groups_.begin() + 1, groups_.end());
  // The master survives the replacement, so it is reset in case the data has no entry for it.
  master().setVolume(1.0f);
  master().setMute(false);
  for (const GroupSpec& g : groups) {
    AudioMixerGroup* group = nullptr;
    if (g.name == "Master") {
      group = &master();
    } else {
      // Finds only groups made so far, which is why the order of entries matters. On null,
      // addGroup puts the group under the master.
      AudioMixerGroup* parent = findGroup(g.parent.empty() ? "Master" : g.parent);
      if (parent == nullptr)
        problems.push_back(
            fmt::format("group \"{}\": no group \"{}\" before it to be its parent", g.name, g.parent));
      group = &addGroup(g.name, parent);
    }
    group->setVolume(g.volume);
    group->setMute(g.mute);
  }
  // Snapshots come after all groups, so they may name any of them. An unknown group is reported
  // and skipped, and the rest of the snapshot is kept.
  for (const SnapshotVolumes& s : snapshots) {
    AudioMixerSnapshot& snap = addSnapshot(s.name);
    for (const SnapshotVolume& sv : s.volumes) {
      if (AudioMixerGroup* g = findGroup(sv.group))
        snap.setVolume(*g, sv.volume);
      else
        problems.push_back(fmt::format("snapshot \"{}\": no group \"{}\"", s.name, sv.group));
    }
  }
  dataProblems_.clear();
  for (const auto& p : problems) {
    if (!dataProblems_.empty()) dataProblems_ += "; ";
    dataProblems_ += p;
  }
  if (!dataProblems_.empty()) Log::error(fmt::format("audio mixer \"{}\": {}", name(), dataProblems_), this);
}

void AudioMixer::updateAll(float unscaledDeltaTime) {
  // A copy: an update never creates or destroys mixers today, but a listener one day might.
  const std::vector<AudioMixer*> all = liveMixers();
  for (AudioMixer* m : all) m->update(unscaledDeltaTime);
}

}  // namespace engine
