// GyroOffset: one process-wide offset driven by the device's gyroscope, behind the parallax of menu
// backgrounds (GyroParallaxed). While enabled, each frame the unbiased rotation rate turns the offset
// ((r.y, -r.x) x the frame's scaled time), each axis is held within `axisLocks`, and `friction` of the
// offset is removed, so it drifts back to the centre when the device is held still.
//
// Made on first use, enabled (which turns the gyroscope on). Disabling zeroes the offset and stops the
// per-frame step; the gyroscope itself is left as it is.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"

namespace com::quillbeam::WrenLib::Components {

class GyroOffset {
 public:
  static GyroOffset& instance();
  // Stops the per-frame step and forgets the instance, so the next use makes a fresh one.
  static void resetForTests();

  engine::Vector2 offset{0, 0};
  // The largest absolute offset per axis.
  engine::Vector2 axisLocks{1, 1};
  // The share of the offset removed each frame.
  float friction = 0.01f;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // One frame's step; the per-frame routine calls it.
  void step();

  ~GyroOffset();
  GyroOffset(const GyroOffset&) = delete;
  GyroOffset& operator=(const GyroOffset&) = delete;

 private:
  GyroOffset() = default;
  Functional::Option<std::shared_ptr<Concurrent::Coroutine>> updateCoroutine;
  bool enabled_ = false;
};

// Places its object at (offset x -zValue, 0) in local space each frame.
class GyroParallaxed : public engine::Component {
 public:
  float zValue = 0;
  void update() override;
  void fields(engine::FieldVisitor& v) override { v.field("zValue", zValue); }
};

}  // namespace com::quillbeam::WrenLib::Components
