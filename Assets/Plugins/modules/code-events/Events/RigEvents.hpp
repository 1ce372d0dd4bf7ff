#pragma once
// Skeletal-animation code events (animation by name, random skins), the time-scale-by-speed companion and
// the two authored tweeners of a skeleton's colour and an animation's time scale.

#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::modules::code_events::Events {

class CodeEventRigAnimationName final : public CodeEvent {
 public:
  engine::Handle<engine::SkeletonAnimation> rigAnimation;
  std::string animationName;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Both skin events start a fresh skeleton of the same data (pose and attachments anew) and put one of the
// listed skins on it, drawn at random; an empty list does nothing. A name the rig lacks is logged.
class CodeEventRigAnimationRandomSkin final : public CodeEvent {
 public:
  struct SkinField {
    std::string name;
    void fields(engine::FieldVisitor& v) { v.field("name", name); }
  };
  engine::Handle<engine::SkeletonAnimation> rigAnimation;
  std::vector<SkinField> skins;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class RigCustomRandomSkin final : public CodeEvent {
 public:
  struct SkinName {
    std::string name;
    void fields(engine::FieldVisitor& v) { v.field("name", name); }
  };
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  std::vector<SkinName> skinNames;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Plays the animation faster the faster its object moves: time scale = speed x multiplier, clamped into
// the extremums. The first frame only records where the object is.
class RigTimeScaleBasedOnTransformSpeed final : public engine::Component {
 public:
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  com::quillbeam::WrenLib::Data::FRange timeScaleExtremums{0.5f, 2.0f};
  float timeScaleMultiplier = 1;
  com::quillbeam::WrenLib::Functional::Option<engine::Vector3> previousPosition;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

// Timeline tweeners of a skeletal animation: its skeleton's colour (from white) and its time scale (from
// 0). Relative tweens add to the current value.
class Rig_Color final : public com::quillbeam::WrenLib::Tween::fun_tween::SerializedTweener<
                            engine::Color, engine::Handle<engine::SkeletonAnimation>> {
 public:
  Rig_Color();
};

class Rig_TimeScale final : public com::quillbeam::WrenLib::Tween::fun_tween::SerializedTweener<
                                float, engine::Handle<engine::SkeletonAnimation>> {
 public:
  Rig_TimeScale();
};

}  // namespace Assets::modules::code_events::Events
