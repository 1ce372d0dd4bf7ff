#pragma once
// The part of a mixer group that the audio thread reads: a volume and a mute flag per group, linked to the
// parent group's. Voices hold it by shared_ptr so a group removed on the main thread stays readable until
// the last voice routed through it is gone.

#include <atomic>
#include <memory>

namespace engine {

struct GroupGain {
  std::atomic<float> volume{1.0f};  // linear, 0..1
  std::atomic<bool> muted{false};
  std::shared_ptr<const GroupGain> parent;  // set once at creation

  // The product of the volumes from this group up to the root; 0 when any of them is muted.
  float effective() const {
    float g = 1.0f;
    for (const GroupGain* n = this; n != nullptr; n = n->parent.get()) {
      if (n->muted.load(std::memory_order_relaxed)) return 0.0f;
      g *= n->volume.load(std::memory_order_relaxed);
    }
    return g;
  }
};

}  // namespace engine
