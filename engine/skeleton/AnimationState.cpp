/*
 * Keeps one current entry per track, moves the clocks in update and blends the sampled values into
 * a skeleton in apply. New and queued entries alike become current through setCurrent, which links
 * the replaced entry as the fade source. What happens on the way is stored by notify and handed to
 * listeners by drain, which busy_ holds back while update, clearTracks or another drain is
 * running. apply moves no clock and queues no notice; it poses from what the last update left.
 */
#include "engine/skeleton/AnimationState.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace engine {

namespace {
// Index i of the segment [keys[i], keys[i + 1]] holding t and the curve's fraction there; i is the last key
// and the fraction 0 past the end, the first key before the start.
template <class Key>
std::size_t segment(const std::vector<Key>& keys, float t, float& fraction) {
  fraction = 0.0f;
  // The keys must be sorted by time and not empty; applyEntry tests each timeline for empty before
  // sampling it.
  if (t <= keys.front().time) return 0;
  if (t >= keys.back().time) return keys.size() - 1;
  // Finds the first key later than t, and the returns above ensure that one exists with a key
  // before it. For key times 0, 1, 3 and t = 2, j is 2 and i is 1, and the linear fraction 0.5
  // then goes through the curve of keys[1].
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  const std::size_t j = static_cast<std::size_t>(it - keys.begin()), i = j - 1;
  const float span = keys[j].time - keys[i].time;
  fraction = keys[i].apply(span > 0.0f ? (t - keys[i].time) / span : 1.0f);
  return i;
}

float mix(float a, float b, float f) {
  return a + (b - a) * f;
}

// The difference of two angles the short way round, in [-180, 180).
float angleDelta(float to, float from) {
  // fmod keeps the sign of its first operand, hence the correction below. From 350 to 10: 10 - 350
  // + 180 = -160, plus 360 is 200, minus 180 gives +20.
  float d = std::fmod(to - from + 180.0f, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d - 180.0f;
}

float sampleRotate(const std::vector<RotateKey>& k, float t) {
  float f;
  const std::size_t i = segment(k, t, f);
  return i + 1 < k.size() ? mix(k[i].angle, k[i + 1].angle, f) : k[i].angle;
}

Vector2 sampleVector(const std::vector<VectorKey>& k, float t) {
  float f;
  const std::size_t i = segment(k, t, f);
  if (i + 1 >= k.size()) return {k[i].x, k[i].y};
  return {mix(k[i].x, k[i + 1].x, f), mix(k[i].y, k[i + 1].y, f)};
}

void sampleColor(const std::vector<ColorKey>& k, float t, Color& light, Color& dark) {
  float f;
  const std::size_t i = segment(k, t, f);
  if (i + 1 >= k.size()) {
    light = k[i].color, dark = k[i].dark;
    return;
  }
  light = Color::lerpUnclamped(k[i].color, k[i + 1].color, f);
  dark = Color::lerpUnclamped(k[i].dark, k[i + 1].dark, f);
}

// The attachment key in force at t, or nullptr before the first one.
const AttachmentKey* sampleAttachment(const std::vector<AttachmentKey>& k, float t) {
  // A key exactly at t is already in force, and of several keys with the same time the last one
  // wins.
  auto it =
      std::upper_bound(k.begin(), k.end(), t, [](float v, const AttachmentKey& a) { return v < a.time; });
  return it == k.begin() ? nullptr : &*(it - 1);
}
}  // namespace

float TrackEntry::animationTime() const {
  const float d = animation_->duration;
  if (d <= 0.0f) return 0.0f;
  if (loop) {
    // Playing backwards gives a negative remainder, which is shifted into the cycle: -0.5 in a 2
    // second loop reads as 1.5.
    float t = std::fmod(trackTime_, d);
    if (t < 0.0f) t += d;
    return t;
  }
  return std::clamp(trackTime_, 0.0f, d);
}

float TrackEntry::mixWeight() const {
  if (!mixingFrom_ || mixDuration <= 0.0f) return 1.0f;
  return std::clamp(mixTime_ / mixDuration, 0.0f, 1.0f);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  notices_.reserve(32);
  tracks_.reserve(4);
}

std::shared_ptr<TrackEntry>& AnimationState::slot(int track) {
  const std::size_t i = static_cast<std::size_t>(std::max(0, track));
  // Growing the vector invalidates references to its elements, so a reference from an earlier call
  // must not be used after asking for a higher track.
  if (tracks_.size() <= i) tracks_.resize(i + 1);
  return tracks_[i];
}

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, const std::string& name, bool loop) {
  const AnimationData* a = data_->findAnimation(name);
  if (a == nullptr) {
    Log::error("AnimationState: skeleton \"" + data_->name() + "\" has no animation \"" + name + "\"");
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->animation_ = a;
  e->track_ = std::max(0, track);
  e->loop = loop;
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, const std::string& name, bool loop) {
  const auto cur = current(track);
  return setAnimation(track, name, loop, cur ? data_->mixDuration(cur->animationName(), name) : 0.0f);
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, const std::string& name, bool loop,
                                                         float mixDuration) {
  auto e = makeEntry(track, name, loop);
  if (!e) return nullptr;
  e->mixDuration = mixDuration;
  setCurrent(track, e);
  // When the caller is itself a listener, this returns at once and the drain already running
  // delivers the new notices.
  drain();
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
  auto e = makeEntry(track, name, loop);
  if (!e) return nullptr;
  auto& cur = slot(track);
  if (!cur) {
    e->wait_ = std::max(0.0f, delay);
    setCurrent(track, e);
    drain();
    return e;
  }
  TrackEntry* last = cur.get();
  while (last->next_) last = last->next_.get();
  e->mixDuration = data_->mixDuration(last->animationName(), name);
  if (delay > 0.0f) {
    last->nextStart_ = delay;
  } else {
    const float d = last->animation_->duration;
    float end = d;
    // Rounds up to the end of the cycle being played, at least the first. With a 2 second loop at
    // track time 4.5, ceil(2.25) = 3 gives an end of 6, and a delay of -0.5 starts the next entry
    // at 5.5.
    if (last->loop && d > 0.0f) end = d * std::max(1.0f, std::ceil(last->trackTime_ / d));
    last->nextStart_ = end + delay;
  }
  last->next_ = e;
  return e;
}

void AnimationState::setCurrent(int track, std::shared_ptr<TrackEntry> entry) {
  auto& cur = slot(track);
  if (cur) {
    // A queued entry that is being promoted is only unlinked. Any other entry replaces the whole
    // queue, whose members each get an End notice without having started.
    if (cur->next_ == entry)
      cur->next_ = nullptr;
    else
      endQueue(std::move(cur->next_));
    // An entry replaced in mid-fade gives up its own fade source at once, so a track never blends
    // more than two entries.
    if (cur->mixingFrom_) endEntry(std::exchange(cur->mixingFrom_, nullptr));
    // Kept even without a fade: the mix duration may still change before the next update.
    if (cur->waiting())
      endEntry(cur);
    else
      entry->mixingFrom_ = cur;
  }
  entry->trackTime_ = 0.0f;
  // Starting below zero lets report see an event keyed at time 0 as newly passed.
  entry->lastTime_ = -1.0f;
  entry->mixTime_ = 0.0f;
  cur = entry;
  if (!entry->waiting()) notify(NoticeKind::Start, entry);
}

void AnimationState::endEntry(const std::shared_ptr<TrackEntry>& e) {
  if (e) notify(NoticeKind::End, e);
}

void AnimationState::endQueue(std::shared_ptr<TrackEntry> first) {
  while (first) {
    notify(NoticeKind::End, first);
    // Each entry is detached as it is dropped, so one still held elsewhere no longer leads to the
    // rest of the queue.
    first = std::exchange(first->next_, nullptr);
  }
}

void AnimationState::clearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  auto& cur = tracks_[static_cast<std::size_t>(track)];
  if (cur) {
    endQueue(std::exchange(cur->next_, nullptr));
    endEntry(std::exchange(cur->mixingFrom_, nullptr));
    endEntry(cur);
    cur = nullptr;
  }
  drain();
}

void AnimationState::clearTracks() {
  // Only the outermost call clears busy_ and delivers, so listeners hear nothing until all tracks
  // are empty.
  const bool outer = !busy_;
  busy_ = true;
  for (int i = 0; i < trackCount(); ++i) clearTrack(i);
  if (outer) {
    busy_ = false;
    drain();
  }
}

void AnimationState::report(const std::shared_ptr<TrackEntry>& e) {
  const float now = e->trackTime_, last = e->lastTime_;
  // Stored even when time stood still or ran backwards, so events passed again after a rewind are
  // reported again.
  e->lastTime_ = now;
  if (now <= last) return;
  const float d = e->animation_->duration;
  const auto& events = e->animation_->events;
  if (!e->loop || d <= 0.0f) {
    for (const Event& ev : events)
      if (ev.time > last && ev.time <= now) notify(NoticeKind::Event, e, &ev);
    if (last < d && d <= now) notify(NoticeKind::Complete, e);
    return;
  }
  // Visits every cycle touched by the step. With d = 1, last = 0.9 and now = 2.1, k runs from 0 to
  // 2 and completions fire at 1 and 2. At most 1000 cycles past the first are walked, which bounds
  // the work of a huge step.
  const long k0 = std::max(0L, static_cast<long>(std::floor(last / d)));
  const long k1 = std::min(static_cast<long>(std::floor(now / d)), k0 + 1000);
  for (long k = k0; k <= k1; ++k) {
    const float base = static_cast<float>(k) * d;
    // The completion comes before the events of the cycle that begins at the same moment, so an
    // event at time 0 follows it.
    if (k >= 1 && base > last && base <= now) notify(NoticeKind::Complete, e);
    for (const Event& ev : events) {
      const float t = base + ev.time;
      if (t > last && t <= now) notify(NoticeKind::Event, e, &ev);
    }
  }
}

void AnimationState::advance(const std::shared_ptr<TrackEntry>& e, float dt) {
  e->trackTime_ += dt * timeScale * e->timeScale;
  report(e);
}

void AnimationState::update(float dt) {
  const bool outer = !busy_;
  busy_ = true;
  // Listeners do not run inside this loop, so none can resize tracks_ and leave the reference e
  // dangling.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry>& e = tracks_[i];
    if (!e) continue;
    if (e->waiting()) {
      // The absolute value lets the delay run down even when the state plays backwards; a time
      // scale of 0 holds it.
      e->wait_ -= dt * std::abs(timeScale);
      if (e->waiting()) continue;
      const float over = -e->wait_;
      e->wait_ = 0.0f;
      notify(NoticeKind::Start, e);
      advance(e, over);
      continue;
    }
    if (e->mixingFrom_) {
      // The outgoing entry keeps playing during the fade and still reports its events, ahead of
      // its End notice.
      advance(e->mixingFrom_, dt);
      e->mixTime_ += dt * std::max(std::abs(timeScale * e->timeScale), e->minMixTimeScale);
      // With a mixDuration of 0 this already holds on the first update, which drops the source
      // before the next apply.
      if (e->mixTime_ >= e->mixDuration) endEntry(std::exchange(e->mixingFrom_, nullptr));
    }
    advance(e, dt);
    if (e->next_ && e->trackTime_ >= e->nextStart_) {
      // Time past the start point is carried into the next entry, because setCurrent resets its
      // clock to 0. The report that follows covers the events inside that stretch.
      const float over = e->trackTime_ - e->nextStart_;
      std::shared_ptr<TrackEntry> next = e->next_;
      setCurrent(static_cast<int>(i), next);
      next->trackTime_ = over;
      report(next);
    }
  }
  if (outer) {
    busy_ = false;
    drain();
  }
}

void AnimationState::applyEntry(const TrackEntry& e, Skeleton& skeleton, float weight) {
  // At full weight the sampled value is assigned directly, replacing whatever the lower tracks
  // left.
  const bool exact = weight >= 1.0f;
  const float t = e.animationTime();
  auto& bones = skeleton.bones();
  for (const BoneTimelines& tl : e.animation_->bones) {
    Bone& b = bones[static_cast<std::size_t>(tl.boneIndex)];
    const float* base = &baseBones_[static_cast<std::size_t>(tl.boneIndex) * 5];
    if (!tl.rotate.empty()) {
      const float r = sampleRotate(tl.rotate, t);
      b.rotation = exact ? r : b.rotation + angleDelta(r, base[2]) * weight;
    }
    if (!tl.translate.empty()) {
      const Vector2 p = sampleVector(tl.translate, t);
      // Adds a weighted difference from the base instead of blending towards the sample, so both
      // entries of a fade can add their share in turn. With base 10, old 20, new 40 and w = 0.25,
      // x goes from 10 to 17.5 to 25.
      b.x = exact ? p.x : b.x + (p.x - base[0]) * weight;
      b.y = exact ? p.y : b.y + (p.y - base[1]) * weight;
    }
    if (!tl.scale.empty()) {
      const Vector2 s = sampleVector(tl.scale, t);
      b.scaleX = exact ? s.x : b.scaleX + (s.x - base[3]) * weight;
      b.scaleY = exact ? s.y : b.scaleY + (s.y - base[4]) * weight;
    }
  }
  auto& slots = skeleton.slots();
  for (const SlotTimelines& tl : e.animation_->slots) {
    const std::size_t si = static_cast<std::size_t>(tl.slotIndex);
    Slot& s = slots[si];
    if (!tl.color.empty()) {
      Color light, dark;
      sampleColor(tl.color, t, light, dark);
      const Color baseLight = baseSlots_[si * 2], baseDark = baseSlots_[si * 2 + 1];
      s.color = exact ? light : s.color + (light - baseLight) * weight;
      Color d = exact ? dark : s.darkColor + (dark - baseDark) * weight;
      d.a = 1.0f;
      s.darkColor = d;
    }
    // The weight includes alpha, so an entry with alpha below 0.5 never switches attachments.
    // Before the first key the slot keeps what it has.
    if (!tl.attachment.empty() && weight >= 0.5f) {
      if (const AttachmentKey* k = sampleAttachment(tl.attachment, t))
        s.attachment = skeleton.getAttachment(tl.slotIndex, k->name);
    }
  }
}

void AnimationState::apply(Skeleton& skeleton) {
  auto& bones = skeleton.bones();
  auto& slots = skeleton.slots();
  if (baseBones_.size() != bones.size() * 5) baseBones_.resize(bones.size() * 5);
  if (baseSlots_.size() != slots.size() * 2) baseSlots_.resize(slots.size() * 2);
  for (const auto& e : tracks_) {
    if (!e || e->waiting()) continue;
    // Taken again for each track, so the base holds the result of the lower tracks; both entries
    // of a fade must measure against this same copy.
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const Bone& b = bones[i];
      float* p = &baseBones_[i * 5];
      p[0] = b.x, p[1] = b.y, p[2] = b.rotation, p[3] = b.scaleX, p[4] = b.scaleY;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
      baseSlots_[i * 2] = slots[i].color;
      baseSlots_[i * 2 + 1] = slots[i].darkColor;
    }
    const float alpha = std::clamp(e->alpha, 0.0f, 1.0f);
    if (e->mixingFrom_) {
      const float w = e->mixWeight();
      applyEntry(*e->mixingFrom_, skeleton, (1.0f - w) * alpha);
      // Applied after the outgoing entry, so when both weigh exactly 0.5 the new entry's
      // attachment stands.
      applyEntry(*e, skeleton, w * alpha);
    } else {
      applyEntry(*e, skeleton, alpha);
    }
  }
}

int AnimationState::addListener(AnimationStateListener listener) {
  return listeners_.add(std::move(listener));
}

void AnimationState::removeListener(int id) {
  listeners_.remove(id);
}

void AnimationState::notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& e, const Event* ev) {
  notices_.push_back(Notice{kind, e, ev});
}

void AnimationState::drain() {
  if (busy_) return;
  busy_ = true;
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    // Copied because a listener may queue more notices and make the vector reallocate; the copy
    // also keeps the entry alive. The size is read again each round, so those notices go out in
    // this same drain.
    const Notice n = notices_[i];
    for (std::size_t l = 0; l < listeners_.size(); ++l) {
      AnimationStateListener& L = listeners_.at(l);
      switch (n.kind) {
        case NoticeKind::Start:
          if (L.start) L.start(*n.entry);
          break;
        case NoticeKind::Complete:
          if (L.complete) L.complete(*n.entry);
          break;
        case NoticeKind::End:
          if (L.end) L.end(*n.entry);
          break;
        case NoticeKind::Event:
          if (L.event) L.event(*n.entry, *n.event);
          break;
      }
    }
  }
  notices_.clear();
  busy_ = false;
}

}  // namespace engine
