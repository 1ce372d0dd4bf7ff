#pragma once
// Plays animations of one SkeletonData on tracks, with queues, cross-fades and notices.
//
// Each track has a current entry, possibly cross-fading from the entry it replaced, and a queue of entries
// that follow it. `update(dt)` advances the tracks (by dt x the state's time scale x each entry's own);
// `apply(skeleton)` poses a skeleton from them. Tracks apply in index order: an entry sets the properties
// its animation keys, weighted by its alpha over what the lower tracks left; what it does not key is left
// alone. So a skeleton is posed by resetting its bones to the setup pose and applying the state.
//
// Cross-fade: an entry that replaces another fades it out over its `mixDuration` (the pair's mix from the
// data, else the data's default mix): the weight w of the new entry goes from 0 to 1 and each keyed
// property is base + (1 - w)(old - base) + w (new - base), base being the value before the track applied.
// The fade time advances by dt x max(the entry's effective time scale, its `minMixTimeScale`): with a
// minimum of 1 a fade completes in its duration of game time even when the animation stands still.
// Rotations fade the short way round. Attachments switch when an entry's weight reaches one half.
//
// Notices (start, complete, end, event) are queued while the state works and delivered at the end of
// `update` (or of the call that changed the tracks), so a listener may change the tracks. An event fires
// once when its track time is passed, each cycle of a loop, including a cycle boundary crossed in one step.
//
// `update` and `apply` allocate nothing once the state has run a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ListenerList.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

class Skeleton;
class AnimationState;

class TrackEntry {
 public:
  const AnimationData& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  int trackIndex() const { return track_; }

  bool loop = false;
  // Multiplies the state's time scale for this entry.
  float timeScale = 1.0f;
  // Weight over the lower tracks, 0..1.
  float alpha = 1.0f;
  // Seconds of cross-fade from the entry this one replaced; set it before the first update to change it.
  float mixDuration = 0.0f;
  // The cross-fade advances by at least this times the frame's step, whatever the time scales.
  float minMixTimeScale = 0.0f;

  // Seconds played, scaled (a negative time scale plays backwards).
  float trackTime() const { return trackTime_; }
  // True while a delayed start on an empty track is still waiting.
  bool waiting() const { return wait_ > 0.0f; }
  // Seconds into the animation: the track time wrapped for a loop, held at the end otherwise.
  float animationTime() const;
  float mixTime() const { return mixTime_; }
  // The weight of this entry against the one it fades out: 0..1, 1 when it fades nothing.
  float mixWeight() const;
  // The entry being faded out, or nullptr.
  const std::shared_ptr<TrackEntry>& mixingFrom() const { return mixingFrom_; }
  // The entry queued after this one, or nullptr.
  const std::shared_ptr<TrackEntry>& next() const { return next_; }
  // True once a whole duration has been played.
  bool isComplete() const { return trackTime_ >= animation_->duration; }

 private:
  friend class AnimationState;
  const AnimationData* animation_ = nullptr;
  int track_ = 0;
  float trackTime_ = 0.0f;
  float lastTime_ = -1.0f;  // track time up to which events and completions were reported
  float mixTime_ = 0.0f;
  float nextStart_ = 0.0f;  // track time of this entry at which `next_` starts
  float wait_ = 0.0f;       // seconds before a delayed start on an empty track
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::shared_ptr<TrackEntry> next_;
};

struct AnimationStateListener {
  // An entry became current (after its delay, if any).
  std::function<void(TrackEntry&)> start;
  // An entry played a whole cycle (every cycle of a loop; once for an animation that does not loop).
  std::function<void(TrackEntry&)> complete;
  // An entry left its track: replaced (after its fade-out), cleared, or dropped from a queue.
  std::function<void(TrackEntry&)> end;
  std::function<void(TrackEntry&, const Event&)> event;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

  // Multiplies every track's time.
  float timeScale = 1.0f;

  // Plays the animation now on the track, replacing (and fading from) what plays there and dropping its
  // queue. nullptr, logged, when the data has no such animation.
  std::shared_ptr<TrackEntry> setAnimation(int track, const std::string& name, bool loop);
  // The same with the cross-fade's duration given instead of taken from the data.
  std::shared_ptr<TrackEntry> setAnimation(int track, const std::string& name, bool loop, float mixDuration);
  // Queues the animation after the last entry of the track. `delay` > 0: it starts that many seconds (of
  // the previous entry's track time) after the previous entry started; `delay` <= 0: when the previous
  // entry ends its current cycle, plus `delay` (negative starts the fade earlier). On an empty track it
  // starts after `delay` seconds. nullptr, logged, for an unknown animation.
  std::shared_ptr<TrackEntry> addAnimation(int track, const std::string& name, bool loop, float delay);
  void clearTrack(int track);
  void clearTracks();

  // The current entry of the track, or nullptr.
  std::shared_ptr<TrackEntry> current(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  void update(float dt);
  void apply(Skeleton& skeleton);

  // Listeners hear every entry's notices; the id removes one.
  int addListener(AnimationStateListener listener);
  void removeListener(int id);

 private:
  enum class NoticeKind { Start, Complete, End, Event };
  struct Notice {
    NoticeKind kind;
    std::shared_ptr<TrackEntry> entry;
    const Event* event;
  };
  std::shared_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop);
  std::shared_ptr<TrackEntry>& slot(int track);
  void setCurrent(int track, std::shared_ptr<TrackEntry> entry);
  void endEntry(const std::shared_ptr<TrackEntry>& e);
  void endQueue(std::shared_ptr<TrackEntry> first);
  void advance(const std::shared_ptr<TrackEntry>& e, float dt);
  void report(const std::shared_ptr<TrackEntry>& e);
  void applyEntry(const TrackEntry& e, Skeleton& skeleton, float weight);
  void notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& e, const Event* ev = nullptr);
  void drain();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<Notice> notices_;
  ListenerList<AnimationStateListener> listeners_;
  bool busy_ = false;
  // The pose before a track applied: five floats per bone, two colours per slot.
  std::vector<float> baseBones_;
  std::vector<Color> baseSlots_;
};

}  // namespace engine
