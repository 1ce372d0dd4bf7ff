#pragma once
// VOXMascotWithAnimator: the edition's mascot drawn by an animation controller with named triggers; it
// blinks (the "eyes" trigger) at once and then every 8 seconds of real time while it lives.
// StageOptionTextWithColor: an editor-optional text with its colour.

#include <cstdint>
#include <string>

#include "Assets/Code/UI/Mascot.hpp"
#include "Assets/Code/UI/TextWithColor.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::LevelEffects {

class VOXMascotWithAnimator : public Screens::RateUs::Mascot {
 public:
  static constexpr const char* MASCOT_ANIM_TALK = "talk";
  static constexpr const char* MASCOT_ANIM_JUMP = "jump";
  static constexpr const char* MASCOT_ANIM_SCALE = "scale";
  static constexpr const char* MASCOT_ANIM_EYES = "eyes";
  static constexpr const char* MASCOT_ANIM_SAD = "sad";
  enum class MascotTriggers : std::uint8_t { talk = 0, jump = 1, scale = 2, eyes = 3, sad = 4 };
  static constexpr float BLINK_INTERVAL = 8;  // seconds of real time

  static const char* triggerName(MascotTriggers t);

  engine::Handle<engine::Animator> mascotAnimator;
  // The last trigger set through changeAnimation.
  Name lastTrigger;

  Name talkingAnimation() const override { return Name(std::string(MASCOT_ANIM_TALK)); }
  Name jumpingAnimation() const override { return Name(std::string(MASCOT_ANIM_JUMP)); }
  Name sadAnimation() const override { return Name(std::string(MASCOT_ANIM_SAD)); }
  Name thankYouAnimation() const override { return Name(std::string(MASCOT_ANIM_SCALE)); }
  Name movedInAnimation() const override { return lastTrigger; }
  Name movedOutAnimation() const override { return {}; }
  void changeAnimation(const std::string& name) override;

  void start() override;
  void fields(engine::FieldVisitor& v) override { v.field("mascotAnimator", mascotAnimator); }

 private:
  void setTrigger(const std::string& name);
};

class StageOptionTextWithColor final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<TextWithColor> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<TextWithColor>;

 public:
  using Base::Base;
};

}  // namespace Assets::Code::LevelEffects
