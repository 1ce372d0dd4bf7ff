#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Every live mixer, for `updateAll`. Main thread only.
std::vector<AudioMixer*>& liveMixers() {
  static std::vector<AudioMixer*> mixers;
  return mixers;
}

}  // namespace

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(mixer), name_(std::move(name)), parent_(parent), gain_(std::make_shared<GroupGain>()) {
  if (parent_ != nullptr) gain_->parent = parent_->gain_;
}

void AudioMixerGroup::setVolume(float volume) {
  gain_->volume.store(std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f);
}

void AudioMixerSnapshot::setVolume(AudioMixerGroup& group, float volume) {
  volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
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

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
  liveMixers().push_back(this);
}

AudioMixer::~AudioMixer() {
  auto& all = liveMixers();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

AudioMixerGroup& AudioMixer::addGroup(const std::string& name, AudioMixerGroup* parent) {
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
  for (const auto& [g, v] : snapshot.volumes()) from_.emplace_back(g, g->volume());
  duration_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  elapsed_ = 0.0f;
  applyBlend();
}

void AudioMixer::update(float unscaledDeltaTime) {
  if (!transitioning()) return;
  if (std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f) elapsed_ += unscaledDeltaTime;
  applyBlend();
}

void AudioMixer::applyBlend() {
  if (current_ == nullptr) return;
  const float t = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
  for (const auto& [g, start] : from_) {
    const float target = current_->volume(*g, start);
    g->setVolume(t >= 1.0f ? target : start + (target - start) * t);
  }
}

void AudioMixer::updateAll(float unscaledDeltaTime) {
  // A copy: an update never creates or destroys mixers today, but a listener one day might.
  const std::vector<AudioMixer*> all = liveMixers();
  for (AudioMixer* m : all) m->update(unscaledDeltaTime);
}

}  // namespace engine
