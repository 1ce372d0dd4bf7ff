// UIDownScale: the press feedback of a button. While pressed, the target's local scale is its scale
// before the press times `scale`; a sine scale on the target's object is paused meanwhile. Only the
// primary button (or a touch) presses; a second finger while pressed changes nothing, and the first
// release restores the scale. Code may press and release without a pointer (pointerDown, pointerUp).
#pragma once

#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/PointerDownUp.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Components {

class UIDownScale : public ui::PointerDownUp {
 public:
  float scale = 1.1f;
  // Defaults to this component's own transform.
  engine::Handle<engine::Transform> target;

  void pointerDown();
  void pointerUp();
  bool isDown() const { return isDown_; }

  virtual engine::Vector3 targetLocalScale() const;
  virtual void setTargetLocalScale(engine::Vector3 s);
  void awake() override;
  // Called after a release has restored the scale; nothing here.
  virtual void onPointerUp() {}
  using ui::PointerDownUp::onPointerUp;

  void fields(engine::FieldVisitor& v) override;

 protected:
  void onPointerDownEvent(engine::PointerEventData& e) override;
  void onPointerUpEvent(engine::PointerEventData& e) override;

  engine::Vector3 previous;
  bool isDown_ = false;
  Functional::Option<engine::Handle<SinusoidScale>> animation;
};

}  // namespace com::quillbeam::WrenLib::Components
