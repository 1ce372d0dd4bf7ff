#pragma once
// BackflipEffectBinding: the short text-and-icon flourish of a flip trick. The text pops in (scale 2.5 to
// 1 and a fade over 0.4 s), then the icon appears and plays its own tween; 2.5 s after the start both hide
// again. `runAnimations` restarts it from the beginning, cutting short a run in progress.

#include <memory>

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Graphic.hpp"

namespace Assets::Code::Screens {

class BackflipEffectBinding : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager> iconAnim;
  engine::Handle<engine::Graphic> textGraphic;

  void awake() override;
  void onDestroy() override;
  void runAnimations();
  void fields(engine::FieldVisitor& v) override {
    v.field("iconAnim", iconAnim);
    v.field("textGraphic", textGraphic);
  }

  // Built on creation, replayed by every trick.
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> textTween;

 private:
  void build();
};

}  // namespace Assets::Code::Screens
