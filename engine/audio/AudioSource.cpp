/*
 * Turns the calls made on a scene object into voices in the mixer of the current audio system. A
 * source holds voice ids together with the pointer and serial of the system they belong to; live()
 * checks both before the ids are used, and adopt() drops them when the system has changed. The
 * play calls meet in startMain, which replaces the one main voice, while playOneShot adds voices
 * to a list that is pruned as they end. Setters store their value first and then pass it to live
 * voices, so settings hold without an audio system too.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace engine {

AudioSystem* AudioSource::live() const {
  AudioSystem* s = AudioSystem::current();
  // The stored pointer is only compared, since its system may be gone. The serial is needed as
  // well, because a new system can be allocated at the address of a destroyed one.
  return s != nullptr && s == system_ && s->serial() == systemSerial_ ? s : nullptr;
}

namespace {
float clampf(float v, float lo, float hi, float fallback) {
  // NaN and both infinities give the fallback and are not clamped, so the caller chooses what bad
  // input means: silence in setVolume, normal speed in setPitch.
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}
}  // namespace

void AudioSource::setClip(AudioClip* clip) {
  // Setting the same clip again leaves its playback undisturbed. A different clip ends only the
  // main voice; one-shots play on.
  if (clip == clip_.get()) return;
  if (AudioSystem* sys = live()) sys->mixer().stop(main_);
  main_ = {};
  paused_ = false;
  clip_ = Handle<AudioClip>(clip);
}

VoiceParams AudioSource::params(float volumeScale) const {
  VoiceParams p;
  // A muted source still starts its voices, at volume 0, so unmuting lets them be heard from
  // wherever they have got to.
  p.volume = mute_ ? 0.0f : volume_ * volumeScale;
  p.pitch = pitch_;
  p.loop = loop_;
  if (AudioMixerGroup* g = output_.get()) p.group = g->gain();
  return p;
}

void AudioSource::setVolume(float volume) {
  volume_ = clampf(volume, 0.0f, 1.0f, 0.0f);
  AudioSystem* sys = live();
  if (sys == nullptr) return;
  sys->mixer().setVolume(main_, mute_ ? 0.0f : volume_);
  pruneOneShots();
  // The scale given at the start is kept beside each id and multiplied afresh: volume 0.5 and
  // scale 0.4 give 0.2, however often the volume changes.
  for (const auto& [id, scale] : oneShots_) sys->mixer().setVolume(id, mute_ ? 0.0f : volume_ * scale);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  // Sends either 0 or the kept volume to the voices; volume_ itself is not altered by muting.
  setVolume(volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = clampf(pitch, 0.0f, 16.0f, 1.0f);
  AudioSystem* sys = live();
  if (sys == nullptr) return;
  sys->mixer().setPitch(main_, pitch_);
  pruneOneShots();
  for (const auto& [id, scale] : oneShots_) sys->mixer().setPitch(id, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (AudioSystem* sys = live()) sys->mixer().setLoop(main_, loop_);
}

void AudioSource::setOutputAudioMixerGroup(AudioMixerGroup* group) {
  output_ = Handle<AudioMixerGroup>(group);
  // The reference by name follows the handle, so fields() writes the group that is in use.
  outputRef_ = group != nullptr ? AudioMixerGroupRef{Handle<AudioMixer>(&group->audioMixer()), group->name()}
                                : AudioMixerGroupRef{};
  AudioSystem* sys = live();
  if (sys == nullptr) return;
  std::shared_ptr<const GroupGain> gain = group != nullptr ? group->gain() : nullptr;
  sys->mixer().setGroup(main_, gain);
  pruneOneShots();
  for (const auto& [id, scale] : oneShots_) sys->mixer().setGroup(id, gain);
}

void AudioSource::startMain(std::int64_t startSample) {
  AudioClip* c = clip_.get();
  // The old main voice ends before the checks below, so playing without a clip still stops what
  // was sounding. One-shots are not touched.
  if (AudioSystem* old = live()) old->mixer().stop(main_);
  main_ = {};
  paused_ = false;
  AudioSystem* sys = AudioSystem::current();
  if (sys == nullptr || c == nullptr) return;
  adopt(*sys);
  VoiceParams p = params(1.0f);
  p.startSeconds = pendingTime_;
  // A position from setTime serves one start only; the next play begins at 0 again. The early
  // return above leaves it in place.
  pendingTime_ = 0.0f;
  // data() decodes a clip that was loaded with a stored decoder, so its first start includes the
  // decoding time.
  main_ = sys->mixer().start(c->data(), p, startSample);
  if (const auto& listener = playListener()) listener(*c);
}

void AudioSource::adopt(AudioSystem& sys) {
  if (live() == &sys) return;
  // Ids of another (or a destroyed) system mean nothing here.
  main_ = {};
  paused_ = false;
  oneShots_.clear();
  // From here on live() accepts the new system, so the ids of the old one have to be gone by now.
  system_ = &sys;
  systemSerial_ = sys.serial();
}

void AudioSource::play() {
  startMain(0);
}

void AudioSource::playDelayed(float delaySeconds) {
  AudioSystem* sys = AudioSystem::current();
  if (sys == nullptr) return;
  const double delay = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0;
  // At clock time 12.0 a delay of 0.5 schedules the start for 12.5. A negative or non-finite delay
  // counts as 0.
  playScheduled(sys->dspTime() + delay);
}

void AudioSource::playScheduled(double dspTime) {
  AudioSystem* sys = AudioSystem::current();
  if (sys == nullptr) return;
  startMain(sys->sampleAt(dspTime));
}

void AudioSource::setScheduledStartTime(double dspTime) {
  if (AudioSystem* sys = live()) sys->mixer().reschedule(main_, sys->sampleAt(dspTime));
}

void AudioSource::playOneShot(AudioClip& clip, float volumeScale) {
  AudioSystem* sys = AudioSystem::current();
  if (sys == nullptr) return;
  adopt(*sys);
  // Dropping finished voices at each call keeps the list from growing on a source that fires
  // one-shots again and again.
  pruneOneShots();
  const float scale = clampf(volumeScale, 0.0f, 1.0f, 0.0f);
  VoiceParams p = params(scale);
  // A one-shot ends by itself even on a looping source; setLoop likewise reaches only the main
  // voice.
  p.loop = false;
  // An empty id means no voice was started, so there is nothing to track. The listener below is
  // told all the same.
  if (VoiceId id = sys->mixer().startNow(clip.data(), p)) oneShots_.emplace_back(id, scale);
  if (const auto& listener = playListener()) listener(clip);
}

AudioSource::PlayListener& AudioSource::playListener() {
  static PlayListener listener;
  return listener;
}

void AudioSource::setPlayListener(PlayListener listener) {
  playListener() = std::move(listener);
}

void AudioSource::stopAll() {
  if (AudioSystem* sys = live()) {
    sys->mixer().stop(main_);
    for (const auto& [id, scale] : oneShots_) sys->mixer().stop(id);
  }
  // Reset even without a live system, as the ids are of no further use then.
  main_ = {};
  paused_ = false;
  oneShots_.clear();
}

void AudioSource::stop() {
  stopAll();
  // Also forgets a position given by setTime, so the next play starts at the beginning.
  pendingTime_ = 0.0f;
}

void AudioSource::pause() {
  AudioSystem* sys = live();
  if (sys == nullptr || !sys->mixer().alive(main_)) return;
  sys->mixer().setPaused(main_, true);
  // Remembered so that unPause resumes only what pause() held; setClip, a new start and stopping
  // all clear it.
  paused_ = true;
}

void AudioSource::unPause() {
  AudioSystem* sys = live();
  if (sys == nullptr || !paused_) return;
  sys->mixer().setPaused(main_, false);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  AudioSystem* sys = live();
  if (sys == nullptr) return false;
  const VoiceState s = sys->mixer().state(main_);
  // Looks at the main voice alone: a source with only one-shots sounding is not playing, nor is a
  // paused one.
  return s == VoiceState::Playing || s == VoiceState::Scheduled;
}

bool AudioSource::isScheduled() const {
  AudioSystem* sys = live();
  return sys != nullptr && sys->mixer().state(main_) == VoiceState::Scheduled;
}

float AudioSource::time() const {
  AudioSystem* sys = live();
  if (sys != nullptr && sys->mixer().alive(main_)) return static_cast<float>(sys->mixer().position(main_));
  // Without a living voice this is the position the next play will start from, 0 unless setTime
  // gave one.
  return pendingTime_;
}

void AudioSource::setTime(float seconds) {
  const float t = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  AudioSystem* sys = live();
  if (sys != nullptr && sys->mixer().alive(main_))
    sys->mixer().setPosition(main_, t);
  else
    pendingTime_ = t;
}

int AudioSource::timeSamples() const {
  const AudioClip* c = clip_.get();
  // Counted at the clip's own rate and rounded down: 0.5 seconds at 44100 gives 22050.
  return c != nullptr ? static_cast<int>(std::floor(static_cast<double>(time()) * c->frequency())) : 0;
}

void AudioSource::pruneOneShots() const {
  AudioSystem* sys = live();
  if (sys == nullptr) return;
  std::erase_if(oneShots_, [&](const auto& e) { return !sys->mixer().alive(e.first); });
}

std::size_t AudioSource::oneShotCount() const {
  if (live() == nullptr) return 0;
  pruneOneShots();
  return oneShots_.size();
}

void AudioSource::fields(FieldVisitor& v) {
  v.field("clip", clip_);
  v.field("volume", volume_);
  v.field("pitch", pitch_);
  v.field("loop", loop_);
  v.field("mute", mute_);
  v.field("playOnAwake", playOnAwake_);
  v.field("output", outputRef_);
  if (v.reading()) {
    // An unusable volume in data becomes full volume here, unlike in setVolume, where it becomes
    // 0. The values go straight into the fields and are not sent to voices.
    volume_ = clampf(volume_, 0.0f, 1.0f, 1.0f);
    pitch_ = clampf(pitch_, 0.0f, 16.0f, 1.0f);
    output_ = Handle<AudioMixerGroup>(outputRef_.resolve());
  }
}

void AudioSource::awake() {
  // Looks the group up by name once more if reading the fields found none and the data names a
  // mixer.
  if (!output_.alive() && !outputRef_.mixer.empty()) output_ = Handle<AudioMixerGroup>(outputRef_.resolve());
}

void AudioSource::onEnable() {
  if (playOnAwake_ && clip_.alive()) play();
}

void AudioSource::onDisable() {
  // Ends the one-shots too and clears the start position, so enabling again with playOnAwake plays
  // from the beginning.
  stop();
}

void AudioSource::onDestroy() {
  stop();
}

void AudioListener::setVolume(float volume) {
  if (AudioSystem* s = AudioSystem::current()) s->setVolume(volume);
}
float AudioListener::volume() {
  AudioSystem* s = AudioSystem::current();
  // Without an audio system the volume reads as full and pause() as false, and the setters do
  // nothing.
  return s != nullptr ? s->volume() : 1.0f;
}
void AudioListener::setPause(bool paused) {
  if (AudioSystem* s = AudioSystem::current()) s->setPause(paused);
}
bool AudioListener::pause() {
  AudioSystem* s = AudioSystem::current();
  return s != nullptr && s->pause();
}

void registerAudioComponents() {
  registerComponentType<AudioSource>("AudioSource");
  registerComponentType<AudioListener>("AudioListener");
  // Mixers are registered as a data asset type, not as a component.
  registerDataAssetType<AudioMixer>("AudioMixer");
}

}  // namespace engine
