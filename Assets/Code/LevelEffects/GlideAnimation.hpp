#pragma once
// GlideAnimation: the editor-authored tween component. One tween of its object's local position, local
// rotation, local scale or sprite colour towards `to`, made on the library's tweens when the component is
// enabled: linear over `duration` seconds, `loops` passes (-1 for ever), back and forth with `yoyo`, in the
// frame or, with `updateInFixedUpdate`, in the physics step. The tween pauses while the component is
// disabled and stops when it is destroyed.

#include <cstdint>
#include <memory>
#include <span>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector4.hpp"

namespace Assets::Code::LevelEffects {

class GlideAnimation : public engine::Component {
 public:
  using Tween = com::quillbeam::WrenLib::Tween::fun_tween::TweenManager;
  static constexpr std::int32_t LOOPS_FOREVER = -1;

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

  // The tween, once made.
  com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<Tween>> tween() const;
  // Starts a tween from the current value (stopping a running one).
  void play();
  // Moves the tween, where it stands, into the physics step.
  void runTweenInPhysicsStep();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  bool running() const;

  std::shared_ptr<Tween> tween_;
  bool pausedByDisable_ = false;
};

std::span<const engine::EnumEntry> enumEntries(GlideAnimation::Property);

}  // namespace Assets::Code::LevelEffects
