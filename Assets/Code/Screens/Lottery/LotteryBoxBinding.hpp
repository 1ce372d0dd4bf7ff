// LotteryBoxBinding: one lottery box: its appear and shake animations, the flashes of its opening, the
// shine turning behind it, its glitter, the closed box picture and the car it hides.
#pragma once

#include "Assets/Code/Screens/Lottery/CarButtonLottery.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Screens::Lottery {

class LotteryBoxBinding : public engine::Component {
 public:
  using Animation = engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager>;
  Animation boxGlide, boxShake;
  engine::Handle<engine::ParticleSystem> openingFlash, openingFlashBang, glitter;
  engine::Handle<engine::Transform> spinningShine;
  engine::Handle<engine::SceneObject> box;
  engine::Handle<CarButtonLottery> carButton;
  // Run time: the box has been opened in this draw.
  bool opened = false;

  void fields(engine::FieldVisitor& v) override {
    v.field("boxGlide", boxGlide);
    v.field("boxShake", boxShake);
    v.field("openingFlash", openingFlash);
    v.field("openingFlashBang", openingFlashBang);
    v.field("spinningShine", spinningShine);
    v.field("glitter", glitter);
    v.field("box", box);
    v.field("carButton", carButton);
  }
};

}  // namespace Assets::Code::Screens::Lottery
