/*
 * Mixes clip voices into an output buffer while other threads start, stop and adjust them. One
 * mutex guards the voices, the master controls and the clock, so a change lands between two blocks
 * and not inside one. Voices live in reusable slots, and an id pairs a slot with a generation so
 * that ids of finished voices stop matching. The clock counts output frames, and scheduled starts
 * are compared with it.
 */
#include "engine/audio/VoiceMixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

float clampVolume(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
// Pitch 0 is allowed: the voice holds its position and stays live until it is stopped or its pitch
// is raised. Infinity and NaN become 1, not the upper limit.
float clampPitch(float p) {
  return std::isfinite(p) ? std::clamp(p, 0.0f, 16.0f) : 1.0f;
}

// Gains change smoothly over this many frames at the start of a block, so volume steps don't click.
constexpr std::size_t kRampFrames = 128;

}  // namespace

VoiceMixer::VoiceMixer(int sampleRate, int channels)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000), channels_(channels == 1 ? 1 : 2) {}

std::int64_t VoiceMixer::clockSamples() const {
  std::lock_guard lock(mutex_);
  return clock_;
}

double VoiceMixer::clockSeconds() const {
  return static_cast<double>(clockSamples()) / static_cast<double>(sampleRate_);
}

VoiceId VoiceMixer::start(std::shared_ptr<const ClipData> clip, const VoiceParams& params,
                          std::int64_t startSample) {
  // An empty clip must not get past here: the position is later wrapped with fmod by the frame
  // count.
  if (!clip || clip->frames() == 0 || clip->frequency <= 0) return {};
  std::lock_guard lock(mutex_);
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(voices_.size());
    voices_.emplace_back();
  }
  Voice& v = voices_[slot];
  v.generation = nextGeneration_++;
  // A wrapped counter skips 0.
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  v.used = true;
  v.paused = false;
  v.loop = params.loop;
  v.volume = clampVolume(params.volume);
  v.pitch = clampPitch(params.pitch);
  v.group = params.group;
  const double frames = static_cast<double>(clip->frames());
  double pos = std::isfinite(params.startSeconds) ? params.startSeconds * clip->frequency : 0.0;
  pos = std::max(0.0, pos);
  // Starting 2.5 s into a 48000-frame clip at 48000 Hz gives position 120000. A looping voice
  // wraps to 24000; any other is put at 48000, the end, and its first mix releases it without a
  // sound.
  if (pos >= frames) pos = v.loop ? std::fmod(pos, frames) : frames;
  v.pos = pos;
  v.clip = std::move(clip);
  // A negative gain marks a voice that has not been mixed yet, so its first block begins at full
  // target gain instead of ramping.
  v.lastGain = -1.0f;
  // Start times in the past become the current clock; startNow relies on this by passing 0.
  v.startSample = std::max(startSample, clock_);
  return {slot, v.generation};
}

VoiceId VoiceMixer::startNow(std::shared_ptr<const ClipData> clip, const VoiceParams& params) {
  return start(std::move(clip), params, 0);
}

// Call with the mutex held, and drop the pointer before unlocking: a later start may grow the
// vector and move the voices.
VoiceMixer::Voice* VoiceMixer::find(VoiceId id) {
  if (!id || id.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[id.slot];
  return v.used && v.generation == id.generation ? &v : nullptr;
}

const VoiceMixer::Voice* VoiceMixer::find(VoiceId id) const {
  return const_cast<VoiceMixer*>(this)->find(id);
}

// The slot stays in the vector and only its index is put up for reuse, so stopAll and mix can
// release voices while looping over them. The voice must be an element of that vector, since its
// index comes from its address.
void VoiceMixer::release(Voice& v) {
  v.used = false;
  v.clip.reset();
  v.group.reset();
  freeSlots_.push_back(static_cast<std::uint32_t>(&v - voices_.data()));
}

void VoiceMixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) release(*v);
}

void VoiceMixer::stopAll() {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.used) release(v);
}

VoiceState VoiceMixer::state(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(id);
  if (v == nullptr) return VoiceState::Stopped;
  // Paused is tested first, so a voice paused before its scheduled start reports Paused, not
  // Scheduled.
  if (v->paused) return VoiceState::Paused;
  if (v->startSample > clock_) return VoiceState::Scheduled;
  return VoiceState::Playing;
}

void VoiceMixer::setVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->volume = clampVolume(volume);
}

void VoiceMixer::setPitch(VoiceId id, float pitch) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->pitch = clampPitch(pitch);
}

void VoiceMixer::setLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->loop = loop;
}

void VoiceMixer::setGroup(VoiceId id, std::shared_ptr<const GroupGain> group) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->group = std::move(group);
}

void VoiceMixer::setPaused(VoiceId id, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->paused = paused;
}

double VoiceMixer::position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(id);
  if (v == nullptr) return 0.0;
  return v->pos / static_cast<double>(v->clip->frequency);
}

void VoiceMixer::setPosition(VoiceId id, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = find(id);
  if (v == nullptr) return;
  const double frames = static_cast<double>(v->clip->frames());
  double pos = std::isfinite(seconds) ? std::max(0.0, seconds * v->clip->frequency) : 0.0;
  // At or past the end, a voice that does not loop stays live until the next mix reaches it and
  // releases it.
  if (pos >= frames) pos = v->loop ? std::fmod(pos, frames) : frames;
  v->pos = pos;
}

void VoiceMixer::reschedule(VoiceId id, std::int64_t startSample) {
  std::lock_guard lock(mutex_);
  Voice* v = find(id);
  // Only a voice still waiting for its start can be moved; once the clock has reached the start,
  // the call does nothing.
  if (v != nullptr && v->startSample > clock_) v->startSample = std::max(startSample, clock_);
}

void VoiceMixer::setMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = clampVolume(volume);
}

float VoiceMixer::masterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void VoiceMixer::setMasterPaused(bool paused) {
  std::lock_guard lock(mutex_);
  masterPaused_ = paused;
}

bool VoiceMixer::masterPaused() const {
  std::lock_guard lock(mutex_);
  return masterPaused_;
}

std::size_t VoiceMixer::liveVoices() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.used; }));
}

void VoiceMixer::mix(float* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  std::memset(out, 0, frames * static_cast<std::size_t>(channels_) * sizeof(float));
  if (!masterPaused_) {
    const std::int64_t end = clock_ + static_cast<std::int64_t>(frames);
    for (Voice& v : voices_) {
      if (!v.used || v.paused || v.startSample >= end) continue;
      // With the clock at 1000, a block of 512 frames and a start at 1200, the voice begins 200
      // frames into the buffer. If the start passed during a pause the offset is 0, and the voice
      // goes on from its own position without skipping ahead.
      const auto offset = static_cast<std::size_t>(std::max<std::int64_t>(0, v.startSample - clock_));
      if (!mixVoice(v, out, offset, frames, master_)) release(v);
    }
  }
  // Advances under master pause as well, so scheduled times keep coming due.
  clock_ += static_cast<std::int64_t>(frames);
}

// Adds one voice to the buffer from the offset on and returns false once it has ended, which tells
// mix to release it. The offset must be below the frame count, or the ramp length would wrap
// around.
bool VoiceMixer::mixVoice(Voice& v, float* out, std::size_t offset, std::size_t frames, float master) {
  const ClipData& clip = *v.clip;
  const std::size_t n = clip.frames();
  const double dn = static_cast<double>(n);
  const int cc = clip.channels;
  const float* s = clip.samples.data();
  // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output moves 0.91875
  // each time.
  const double step = v.pitch * static_cast<double>(clip.frequency) / static_cast<double>(sampleRate_);

  if (v.pos >= dn) return false;  // moved past the end by setPosition
  // Read once per block, so a group volume changed meanwhile is heard from the next block.
  const float target = v.volume * (v.group ? v.group->effective() : 1.0f) * master;
  const float from = v.lastGain < 0.0f ? target : v.lastGain;
  const std::size_t ramp = std::min(kRampFrames, frames - offset);

  for (std::size_t i = offset; i < frames; ++i) {
    const std::size_t k = i - offset;
    const float gain =
        k < ramp ? from + (target - from) * static_cast<float>(k + 1) / static_cast<float>(ramp) : target;
    const auto i0 = static_cast<std::size_t>(v.pos);
    const float frac = static_cast<float>(v.pos - static_cast<double>(i0));
    std::size_t i1 = i0 + 1;
    // The last frame blends towards the first when looping, which joins the ends; otherwise it
    // blends with itself.
    if (i1 >= n) i1 = v.loop ? 0 : i0;
    float l, r;
    if (cc == 1) {
      l = r = s[i0] + (s[i1] - s[i0]) * frac;
    } else {
      const float* a = s + i0 * static_cast<std::size_t>(cc);
      const float* b = s + i1 * static_cast<std::size_t>(cc);
      l = a[0] + (b[0] - a[0]) * frac;
      r = a[1] + (b[1] - a[1]) * frac;
    }
    if (channels_ == 1) {
      out[i] += gain * 0.5f * (l + r);
    } else {
      out[2 * i] += gain * l;
      out[2 * i + 1] += gain * r;
    }
    v.pos += step;
    if (v.pos >= dn) {
      if (!v.loop) return false;
      // Keeps the overshoot so the loop stays in time: in a 1000-frame clip, 999 plus a step of
      // 1.5 continues at 0.5. It also copes with steps longer than the whole clip.
      v.pos = std::fmod(v.pos, dn);
    }
  }
  v.lastGain = target;
  return true;
}

}  // namespace engine
