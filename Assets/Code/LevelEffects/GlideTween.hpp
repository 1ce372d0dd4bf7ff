#pragma once
// The tweening package for simple tweens of transforms and colours placed in the editor.
//
// A GlideTween moves a progress from 0 to 1 over `duration` seconds (repeating `loops` times, -1 for ever,
// back and forth with `yoyo`) and hands each eased value to its setter. It advances in the frame, or in the
// physics step once `updateInFixedUpdate` is set; `kill` stops it where it stands without completing it
// (killing a dead tween does nothing).
//
// GlideAnimation is the editor-authored tween component: one tween of its object's local position, local
// rotation, local scale or sprite colour towards `to`, made when the component is enabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector4.hpp"

namespace Assets::Code::LevelEffects {

class GlideTween {
 public:
  using Setter = std::function<void(float progress)>;
  static constexpr std::int32_t LOOPS_FOREVER = -1;

  GlideTween(float duration, std::int32_t loops, bool yoyo, Setter apply);

  bool updateInFixedUpdate = false;
  // Runs once when the last loop ends (never for a killed tween).
  std::function<void()> onComplete;

  bool isActive() const { return !killed_ && !complete_; }
  bool isComplete() const { return complete_; }
  bool isKilled() const { return killed_; }
  void kill() { killed_ = true; }
  // Seconds into the current loop.
  float elapsed() const { return elapsed_; }

  void advance(float dt);

 private:
  float duration_;
  std::int32_t loops_;
  bool yoyo_;
  Setter apply_;
  float elapsed_ = 0;
  std::int32_t loop_ = 0;
  bool killed_ = false;
  bool complete_ = false;
};

class GlideAnimation : public engine::Component {
 public:
  enum class Property : std::uint8_t {
    LocalPosition = 0,
    LocalEulerAngles = 1,
    LocalScale = 2,
    SpriteColor = 3
  };

  Property property = Property::LocalPosition;
  engine::Vector4 to;  // x, y, z for the transform properties; r, g, b, a for the colour
  float duration = 1;  // seconds
  std::int32_t loops = 1;
  bool yoyo = false;
  bool updateInFixedUpdate = false;
  bool autoplay = true;

  // The tween, once made (and not killed).
  com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<GlideTween>> tween() const;
  // Starts a tween from the current value (killing a running one).
  void play();

  void onEnable() override;
  void update() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<GlideTween> tween_;
};

std::span<const engine::EnumEntry> enumEntries(GlideAnimation::Property);

}  // namespace Assets::Code::LevelEffects
