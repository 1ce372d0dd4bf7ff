#pragma once
// Press effects of menu and HUD buttons: a press scale that clicks on release, one that eases to its
// scale instead of jumping (shrinking three times as fast as it grows), and a spin that ramps up while
// held and winds down after the release.

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/PointerDownUp.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code::LevelEffects {

class UIDownScaleWithSound : public com::quillbeam::WrenLib::Components::UIDownScale {
 public:
  engine::Handle<Assets::modules::module_sounds::SoundInfo> clickSound;  // optional

  // After the scale is restored: the click, at volume 1, playing on across scene changes.
  void onPointerUp() override;
  using UIDownScale::onPointerUp;
  void fields(engine::FieldVisitor& v) override;

 protected:
  void soundFields(engine::FieldVisitor& v);
};

class UIDownScaleAnimated : public UIDownScaleWithSound {
 public:
  static constexpr float SHRINK_FACTOR = 3;  // shrinking runs this many times as fast as growing

  float scaleSpeed = 1;
  engine::Vector3 targetScale{1, 1, 1};  // where the target's scale eases to

  void awake() override;
  void update() override;
  // The target's scale now; a set only moves where it eases to.
  engine::Vector3 targetLocalScale() const override;
  void setTargetLocalScale(engine::Vector3 s) override { targetScale = s; }
  void fields(engine::FieldVisitor& v) override;
};

class UIRotation : public com::quillbeam::WrenLib::Components::ui::PointerDownUp {
 public:
  float maxRotationSpeed = 1;                // turns per second
  float rampUpSpeed = 1;                     // turns per second per second
  engine::Handle<engine::Transform> target;  // default: its own
  bool rotate = false;
  float currentRotationSpeed = 0;

  void awake() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

 protected:
  void onPointerDownEvent(engine::PointerEventData& e) override;
  void onPointerUpEvent(engine::PointerEventData& e) override;
};

}  // namespace Assets::Code::LevelEffects
